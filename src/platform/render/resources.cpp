/*
 * Turns resource paths into shared textures, sprites and audio clips, searching an ordered list of
 * root folders. A request first looks in its own cache under the path without its extension, then
 * resolves the path to a file and loads it. Textures and sprites both get their pixels through
 * picture(), which remembers files already read and takes pictures queued by readAhead() before
 * reading from disk itself. Failed lookups are logged and not cached, so a file that appears later
 * is found by the next request.
 */
#include "platform/render/resources.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/asset_roots.h"
#include "platform/core/log.h"
#include "platform/render/image_codec.h"

namespace rv {
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kImageExtensions = {".png", ".jpg", ".jpeg", ".bmp"};
const std::vector<std::string> kSoundExtensions = {".wav", ".ogg", ".mp3", ".flac"};

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Strips one known extension, matching case exactly: "ui/a.png" gives "ui/a", while "ui/a.PNG" and
// a bare ".png" come back whole.
std::string withoutExtension(const std::string& path, const std::vector<std::string>& exts) {
    for (const auto& e : exts)
        if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0)
            return path.substr(0, path.size() - e.size());
    return path;
}

// "left bottom right top" in pixels; zeros when the sidecar is missing or unreadable.
void readBorder(const fs::path& pictureFile, Sprite& s) {
    fs::path side = pictureFile;
    // Replaces the picture's own extension: "panel.png" looks for "panel.9.txt".
    side.replace_extension(".9.txt");
    std::ifstream in(side);
    if (!in) return;
    int l = 0, b = 0, r = 0, t = 0;
    // All four numbers must parse before any is stored, so a half-written sidecar leaves the
    // sprite's borders untouched. Negative values become 0.
    if (in >> l >> b >> r >> t) {
        s.borderLeft = std::max(0, l);
        s.borderBottom = std::max(0, b);
        s.borderRight = std::max(0, r);
        s.borderTop = std::max(0, t);
    }
}

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned before shifting, since 128 or more shifted by 24 would
    // not fit a signed int. Bytes 44 AC 00 00 (hex) give 44100.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Walks the RIFF chunks and divides the data chunk's size by the byte rate from the fmt chunk,
// without reading samples: 352800 bytes at 176400 per second is 2 seconds. Gives 0 for a file that
// is not a WAV, is cut short, or has no fmt chunk before its data.
float wavDurationSeconds(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0;
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::uint32_t size = le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = le32(fmt + 8);
            // Skips what is left of a longer fmt chunk. Chunks are padded to an even length and
            // the pad byte is not counted in size, hence the added low bit; without it the next
            // header would be read one byte off.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

Resources::Resources(Log& log) : Resources(log, defaultRoots()) {}

Resources::Resources(Log& log, std::vector<fs::path> roots) : log_(log), roots_(std::move(roots)) {}

std::vector<fs::path> Resources::defaultRoots() { return assetRoots(); }

// Goes in front, so the latest override wins over earlier ones and the default roots. What is
// already cached keeps its old file until clearCache().
void Resources::addOverride(fs::path folder) { roots_.insert(roots_.begin(), std::move(folder)); }

// Each root is tried completely, first the path as given and then with each extension in order,
// before the next root. An override's "a.bmp" therefore beats a later root's "a.png". Absolute
// paths must name the file exactly. An empty result means not found.
fs::path Resources::resolve(const std::string& path, const std::vector<std::string>& extensions) const {
    if (path.empty()) return {};
    const fs::path asGiven(path);
    if (asGiven.is_absolute()) return isRegularFile(asGiven) ? asGiven : fs::path{};
    for (const auto& root : roots_) {
        fs::path base = root / asGiven;
        if (isRegularFile(base)) return base;
        for (const auto& ext : extensions) {
            fs::path p = base;
            // Appends instead of replacing, so a name with a dot in it survives: "v1.2" becomes
            // "v1.2.png".
            p += ext;
            if (isRegularFile(p)) return p;
        }
    }
    return {};
}

fs::path Resources::resolveFolder(const std::string& path) const {
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path p = root / path;
        if (fs::is_directory(p, ec)) return p;
    }
    return {};
}

void Resources::warnMissing(const char* kind, const std::string& path) {
    log_.warning(std::string("resource not found: ") + kind + " '" + path + "'");
}

std::shared_ptr<Texture2D> Resources::picture(const fs::path& file, const std::string& name) {
    const std::string key = file.string();
    // A file asked for again (as a texture and as a sprite) is copied from its first texture
    // while that is alive and unchanged.
    if (auto it = read_.find(key); it != read_.end())
        if (auto first = it->second.lock(); first && first->version == 1) {
            // A separate object, so the name given here does not rename the first texture.
            auto tex = std::make_shared<Texture2D>(*first);
            tex->name = name;
            return tex;
        }
    std::shared_ptr<Texture2D> t = ahead_.take(file);
    if (!t) t = PictureLoader::read(file);
    // Counts attempts, including failed ones, but not the copies made above.
    ++picturesRead_;
    if (!t) return nullptr;
    t->name = name;
    // The entry does not keep the texture alive; once its owners let go, lock() fails and the file
    // is read again.
    read_[key] = t;
    return t;
}

void Resources::readAhead(const std::vector<std::string>& folders) {
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        const fs::path dir = resolveFolder(folder);
        if (dir.empty()) continue;
        std::error_code ec;
        std::vector<fs::path> here;
        // An error while walking ends this folder's walk but keeps the files found so far.
        // Pictures that picture() has already read are left out.
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".png" && !read_.count(it->path().string()))
                here.push_back(it->path());
        // Sorted within a folder, while the folders keep the caller's order, so the queue does not
        // depend on how the file system lists them.
        std::sort(here.begin(), here.end());
        files.insert(files.end(), here.begin(), here.end());
    }
    ahead_.queue(files);
}

std::shared_ptr<Texture2D> Resources::derived(const std::string& key,
                                              const std::function<std::shared_ptr<Texture2D>()>& make) {
    if (auto it = derived_.find(key); it != derived_.end()) return it->second;
    // make() runs before the entry is created, so it may itself ask for other derived textures. A
    // null result is stored too and is returned from then on without another try.
    return derived_[key] = make();
}

std::shared_ptr<Texture2D> Resources::texture(const std::string& path) {
    // With the extension dropped, "ui/a" and "ui/a.png" share one entry.
    const std::string key = withoutExtension(path, kImageExtensions);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    const fs::path file = resolve(path, kImageExtensions);
    std::shared_ptr<Texture2D> tex = file.empty() ? nullptr : picture(file, key);
    if (!tex) {
        if (file.empty()) warnMissing("texture", path);
        else log_.warning("resource unreadable: texture '" + file.string() + "'");
        return nullptr;
    }
    textures_[key] = tex;
    return tex;
}

std::shared_ptr<Sprite> Resources::loadSprite(const std::string& name, const fs::path& file) {
    std::shared_ptr<Texture2D> tex = picture(file, name);
    if (!tex) {
        log_.warning("resource unreadable: sprite '" + file.string() + "'");
        return nullptr;
    }
    tex->repeat = false;  // UI pictures clamp at their edges
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = std::move(tex);
    readBorder(file, *s);
    sprites_[name] = s;
    return s;
}

std::shared_ptr<Sprite> Resources::sprite(const std::string& path) {
    const std::string key = withoutExtension(path, kImageExtensions);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    const fs::path file = resolve(path, kImageExtensions);
    if (file.empty()) {
        warnMissing("sprite", path);
        return nullptr;
    }
    return loadSprite(key, file);
}

// Lists only the first root that has the folder; roots are not merged, and subfolders are not
// entered. Unreadable pictures are left out of the result.
std::vector<std::shared_ptr<Sprite>> Resources::sprites(const std::string& folder) {
    std::vector<std::shared_ptr<Sprite>> out;
    const fs::path dir = resolveFolder(folder);
    if (dir.empty()) {
        warnMissing("sprite folder", folder);
        return out;
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string ext = entry.path().extension().string();
        if (std::find(kImageExtensions.begin(), kImageExtensions.end(), ext) != kImageExtensions.end())
            files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting by file name gives callers a stable one.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::string prefix = folder;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    for (const auto& f : files) {
        // Built in the form sprite() uses for its keys, so both share cached sprites. That is why
        // trailing slashes are cut: "icons/" and "icons" both give "icons/a".
        const std::string name = prefix + "/" + f.stem().string();
        auto it = sprites_.find(name);
        std::shared_ptr<Sprite> s = it != sprites_.end() ? it->second : loadSprite(name, f);
        if (s) out.push_back(std::move(s));
    }
    return out;
}

std::shared_ptr<AudioClip> Resources::audioClip(const std::string& path) {
    const std::string key = withoutExtension(path, kSoundExtensions);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    const fs::path file = resolve(path, kSoundExtensions);
    if (file.empty()) {
        warnMissing("audio clip", path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = key;
    clip->file = file.string();
    // Only WAV headers are understood, so clips in the other formats get a length of 0.
    clip->length = wavDurationSeconds(file);
    clips_[key] = clip;
    return clip;
}

// Objects that callers still hold stay alive, but the next request builds new ones, so old and new
// pointers differ.
void Resources::clearCache() {
    textures_.clear();
    sprites_.clear();
    clips_.clear();
    // Must go as well, or a texture still held somewhere would be copied instead of its file being
    // read again.
    read_.clear();
    derived_.clear();
}

}  // namespace rv
