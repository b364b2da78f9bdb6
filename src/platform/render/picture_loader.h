#pragma once
// Reads pictures ahead on a worker thread: the scene on screen asks for what it shows, and the
// pictures the next scene will want are read meanwhile, so the main thread finds them ready
// instead of reading them itself. A picture asked for before the worker got to it is left to
// the asker; one the worker is reading is waited for. Only reading happens off the main
// thread: the textures go to GL where they are drawn, as any other.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/assets.h"

namespace rv {

class PictureLoader {
public:
    PictureLoader() = default;
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Files to read ahead, in this order (files queued already are left as they are).
    void queue(const std::vector<std::filesystem::path>& files);
    // What the worker read of the file (waiting while it reads it); null when the file was not
    // queued, is not started yet (it is then dropped from the queue) or could not be read.
    std::shared_ptr<Texture2D> take(const std::filesystem::path& file);
    // Files queued and not yet taken.
    int waiting() const;

    // The unpacked copy beside a PNG when it is good and as new as the PNG, else the PNG.
    static std::shared_ptr<Texture2D> read(const std::filesystem::path& file);

private:
    enum class State { Queued, Reading, Done };
    struct Item {
        State state = State::Queued;
        std::shared_ptr<Texture2D> picture;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::map<std::string, Item> items_;
    std::deque<std::string> order_;
    std::thread worker_;
    bool running_ = false;
    bool stop_ = false;
};

}  // namespace rv
