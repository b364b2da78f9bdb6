#pragma once
// Finding and loading the game's pictures and sounds by resource path ("UI/Coin",
// "Sounds/Click", "Greetings"): the path is looked up, with or without its extension, in the
// override folders first, then the generated assets, then the source assets. A missing
// resource is a logged warning and a null result, never a crash. Loads are cached by path.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/render/picture_loader.h"

namespace rv {

class Log;

class Resources {
public:
    // roots: the folders to search, first match wins; the default is the build's generated
    // assets, then the source tree's assets.
    explicit Resources(Log& log);
    Resources(Log& log, std::vector<std::filesystem::path> roots);

    static std::vector<std::filesystem::path> defaultRoots();
    // Folders searched before the others (tests, mods, a packaged build).
    void addOverride(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The file a resource path stands for, trying the given extensions when it has none; empty
    // when nothing matches.
    std::filesystem::path resolve(const std::string& path, const std::vector<std::string>& extensions) const;
    std::filesystem::path resolveFolder(const std::string& path) const;

    std::shared_ptr<Sprite> sprite(const std::string& path);
    // Every sprite directly in the folder, by file name order (Greeting1, Greeting2 ...).
    std::vector<std::shared_ptr<Sprite>> sprites(const std::string& folder);
    std::shared_ptr<Texture2D> texture(const std::string& path);
    std::shared_ptr<AudioClip> audioClip(const std::string& path);

    // A picture made from others (a grey copy, a tint), made once by make and kept under key.
    std::shared_ptr<Texture2D> derived(const std::string& key, const std::function<std::shared_ptr<Texture2D>()>& make);
    // Pictures read from files so far (each file is read once, whatever asks for it), on the
    // main thread or ahead of time.
    int picturesRead() const { return picturesRead_; }
    // Starts reading the pictures of these folders (and their subfolders) on a worker thread,
    // for the scene to come; a picture asked for later is taken from there.
    void readAhead(const std::vector<std::string>& folders);
    const PictureLoader& reader() const { return ahead_; }

    void clearCache();

private:
    // A fresh texture of the file's picture; the file is read at most once.
    std::shared_ptr<Texture2D> picture(const std::filesystem::path& file, const std::string& name);
    std::shared_ptr<Sprite> loadSprite(const std::string& name, const std::filesystem::path& file);
    void warnMissing(const char* kind, const std::string& path);

    Log& log_;
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::weak_ptr<const Texture2D>> read_;  // the first texture made of each file
    std::map<std::string, std::shared_ptr<Texture2D>> derived_;
    int picturesRead_ = 0;
    PictureLoader ahead_;  // last: its worker stops before the rest goes
};

// The play length of a WAV file in seconds, 0 when it cannot be told.
float wavDurationSeconds(const std::filesystem::path& file);

}  // namespace rv
