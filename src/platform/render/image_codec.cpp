/*
 * Moves pictures between files and Texture2D, whose row 0 is the bottom. The decoder flips
 * stb_image's top-down rows after loading, the raw loader reads rows already in order, and the
 * encoder walks the rows backwards instead of copying them. writePngFile() encodes first, then
 * fills a temporary file and renames it over the target, so a failure before the rename leaves the
 * old picture in place.
 */
#include "platform/render/image_codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace rv {
namespace {

void flipRows(std::uint8_t* pixels, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps pairs inwards: with height 5, rows 0 and 4, then 1 and 3, change places and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = pixels + static_cast<size_t>(y) * row;
        std::uint8_t* b = pixels + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

// However many pieces stb hands over, each goes at the end of the vector.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

std::shared_ptr<Texture2D> decodeImage(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so w x h x 4 bytes come back.
    std::uint8_t* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return nullptr;
    auto tex = std::make_shared<Texture2D>();
    tex->name = std::move(name);
    tex->width = w;
    tex->height = h;
    tex->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    flipRows(tex->pixels.data(), w, h);
    return tex;
}

std::shared_ptr<Texture2D> loadImageFile(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImage(bytes, std::move(name));
}

std::shared_ptr<Texture2D> loadRawImageFile(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[16];
    // Eight bytes are compared: the seven characters and the literal's closing zero.
    if (!in || !in.read(reinterpret_cast<char*>(head), 16) || std::memcmp(head, "RVRGBA1", 8) != 0) return nullptr;
    auto u32 = [](const unsigned char* p) {
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    };
    const std::uint32_t w = u32(head + 8), h = u32(head + 12);
    // The limit keeps a bad header from asking for more than 16384 x 16384 x 4 bytes, 1 GiB.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return nullptr;
    auto tex = std::make_shared<Texture2D>();
    tex->name = std::move(name);
    tex->width = static_cast<int>(w);
    tex->height = static_cast<int>(h);
    tex->pixels.resize(static_cast<size_t>(w) * h * 4);
    if (!in.read(reinterpret_cast<char*>(tex->pixels.data()), static_cast<std::streamsize>(tex->pixels.size())))
        return nullptr;
    return tex;
}

std::vector<std::uint8_t> encodePng(const Texture2D& t) {
    std::vector<std::uint8_t> out;
    // Has to come before the pointer to the last row, which needs a height of at least 1.
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<size_t>(t.width) * t.height * 4) return out;
    // Row 0 is the bottom: hand stb the top row first by starting at the last row with a
    // negative stride.
    const int stride = t.width * 4;
    const std::uint8_t* last = t.pixels.data() + static_cast<size_t>(t.height - 1) * stride;
    stbi_write_png_to_func(appendBytes, &out, t.width, t.height, 4, last, -stride);
    return out;
}

bool writePngFile(const std::string& path, const Texture2D& texture) {
    const std::vector<std::uint8_t> bytes = encodePng(texture);
    if (bytes.empty()) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // A failure here shows up below, when mkstemp() finds no directory.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A new file of our own, made exclusively beside the target: whatever stands under a fixed
    // name there (a planted link, say) is never opened, and the rename replaces the name only.
    std::string name = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    const fs::path tmp(name);
    // umask can only be read by setting it, so it is set and put back. mkstemp() makes the file
    // private to its owner; with mask 022, fchmod() opens it to 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    // write() may take only part of the data, so at moves on by what it took. An interrupted call
    // is retried, and 0 counts as failure so the loop cannot spin.
    for (size_t at = 0; ok && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<size_t>(n);
    }
    // close() stands first so it runs even after a failure; its own error counts too, since a
    // delayed write error can show there.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace rv
