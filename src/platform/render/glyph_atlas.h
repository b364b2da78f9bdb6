#pragma once
// Rasterised glyphs packed into GL textures, kept for the life of the renderer: a text drawn
// every frame costs one lookup per glyph and no rasterising.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/font_library.h"
#include "platform/render/gl.h"
#include "platform/render/gl_objects.h"

namespace rv {

struct AtlasGlyph {
    GLuint texture = 0;  // 0: nothing to draw (space)
    glm::vec4 uv{0.f};   // u0, v0 (top), u1, v1 (bottom)
    int width = 0, height = 0, offsetX = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(FontLibrary& fonts) : fonts_(fonts) {}
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& glyph(std::uint32_t codePoint, int pixelSize, bool bold);
    FontLibrary& fonts() { return fonts_; }

private:
    struct Page {
        GlTexture texture;
        int x = 0, y = 0, rowHeight = 0;
    };
    bool place(int w, int h, Page*& page, int& x, int& y);

    FontLibrary& fonts_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    GlyphBitmap scratch_;
};

}  // namespace rv
