#pragma once
// Assets shared by several engine folders: pictures (textures and sprites) and sound clips.
// They live outside the scene (shared_ptr); the renderer and the mixer keep their own device
// copies and refresh them when `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rv {

// RGBA8 pixels, row 0 at the bottom (the screen's convention), editable at run time.
struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    std::uint64_t version = 1;         // bump after changing pixels ("apply")
    bool repeat = true;                // wrap mode for surfaces; false clamps (UI)
    bool filter = true;                // linear filtering

    static std::shared_ptr<Texture2D> make(std::string name, int w, int h, std::uint32_t rgba = 0);
    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    void apply() { ++version; }
};

// A picture for the UI: a texture, the part of it to show, and a nine-slice border.
struct Sprite {
    std::string name;  // resource path such as "UI/Coin"
    std::shared_ptr<Texture2D> texture;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // pixels, 0 = no slicing
    float width() const { return texture ? static_cast<float>(texture->width) : 0.f; }
    float height() const { return texture ? static_cast<float>(texture->height) : 0.f; }
    bool sliced() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

// A sound by resource path; the audio backend loads and caches the samples.
struct AudioClip {
    std::string name;  // resource path such as "Sounds/Click"
    std::string file;  // the file on disk
    float length = 0;  // seconds, when known
};

inline std::shared_ptr<Texture2D> Texture2D::make(std::string name, int w, int h, std::uint32_t rgba) {
    auto t = std::make_shared<Texture2D>();
    t->name = std::move(name);
    t->width = w;
    t->height = h;
    t->pixels.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < t->pixels.size(); i += 4) {
        t->pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        t->pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        t->pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        t->pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return t;
}

}  // namespace rv
