/*
 * Finds a glyph by code point, pixel size and weight, and on the first request rasterises it and
 * copies it into a page texture. place() packs bitmaps left to right in shelves on the last page
 * and opens another page when that one is full. Glyphs with nothing to draw are cached too, with
 * texture 0, so they are not tried again.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace rv {

bool GlyphAtlas::place(int w, int h, Page*& page, int& x, int& y) {
    if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
    auto fits = [&](Page& p) {
        // At x 1000 a glyph 30 wide would reach 1031 of 1024, so it starts a new shelf below the
        // tallest glyph of this one.
        if (p.x + w + 1 > kPageSize) {  // next shelf
            p.x = 0;
            p.y += p.rowHeight + 1;
            p.rowHeight = 0;
        }
        return p.y + h + 1 <= kPageSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        Page p;
        glBindTexture(GL_TEXTURE_2D, p.texture.create());
        std::vector<std::uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pages_.push_back(std::move(p));
        if (!fits(pages_.back())) return false;
    }
    page = &pages_.back();
    // The one-pixel gap keeps linear filtering from picking up a neighbour's edge.
    x = page->x + 1;
    y = page->y + 1;
    page->x += w + 1;
    page->rowHeight = std::max(page->rowHeight, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::glyph(std::uint32_t cp, int px, bool bold) {
    // Code point in the low 32 bits, size from bit 32, bold at bit 48; sizes must stay below 65536
    // to keep clear of the bold bit.
    const std::uint64_t key = static_cast<std::uint64_t>(cp) | (static_cast<std::uint64_t>(px) << 32) |
                              (static_cast<std::uint64_t>(bold ? 1 : 0) << 48);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    AtlasGlyph g;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (fonts_.rasterize(cp, px, bold, scratch_) && place(scratch_.width, scratch_.height, page, x, y)) {
        glBindTexture(GL_TEXTURE_2D, page->texture.id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Bitmap rows run top down; the atlas keeps them so and flips v instead.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, scratch_.width, scratch_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        scratch_.rgba.data());
        const float s = 1.f / kPageSize;
        g.texture = page->texture.id();
        g.uv = {x * s, y * s, (x + scratch_.width) * s, (y + scratch_.height) * s};
        g.width = scratch_.width;
        g.height = scratch_.height;
        g.offsetX = scratch_.offsetX;
    }
    // References into an unordered_map survive later inserts, so the result stays valid as more
    // glyphs arrive.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace rv
