/*
 * Measures text and turns it into coverage masks with stb_truetype, then paints them in layers.
 * The constructor loads the font; if that fails, widths are 0 and masks are blank. fit and mask
 * both rely on width, so its advance and kerning sums must match the pen steps in mask or text
 * drifts off centre. Each byte counts as one code point, so multi-byte UTF-8 characters are not
 * joined.
 */
#include "text.h"

#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace ag {

// stb_truetype keeps a pointer into data_, so the buffer must stay unchanged as long as info_ is
// used. A missing file leaves it empty and ok_ false.
Font::Font(const std::string& path) : info_(new stbtt_fontinfo) {
    std::ifstream in(path, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ok_ = !data_.empty() && stbtt_InitFont(info_, data_.data(), 0) != 0;
}

Font::~Font() { delete info_; }

float Font::width(std::string_view text, float px) const {
    if (!ok_) return 0;
    float scale = stbtt_ScaleForPixelHeight(info_, px);
    float w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(info_, (unsigned char)text[i], &adv, &lsb);
        w += adv * scale;
        if (i + 1 < text.size())
            w += stbtt_GetCodepointKernAdvance(info_, (unsigned char)text[i], (unsigned char)text[i + 1]) * scale;
    }
    return w;
}

float Font::fit(std::string_view text, float maxWidth, float maxPx) const {
    float w = width(text, maxPx);
    // Width grows in proportion to size: 200 px wide at size 40 with a limit of 150 gives 30. Zero
    // width returns maxPx and avoids dividing by zero.
    return w <= maxWidth || w <= 0 ? maxPx : maxPx * maxWidth / w;
}

Mask Font::mask(std::string_view text, float px, float cx, float cy) const {
    if (!ok_) return Mask(0, 0, 1, 1);
    float scale = stbtt_ScaleForPixelHeight(info_, px);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBox(info_, 'H', &x0, &y0, &x1, &y1);
    float capH = y1 * scale;
    float w = width(text, px);
    float penX = cx - w * 0.5f;
    // Puts the baseline half a capital H below cy.
    float baseY = cy + capH * 0.5f;
    int asc, desc, gap;
    stbtt_GetFontVMetrics(info_, &asc, &desc, &gap);
    int mx = int(std::floor(penX)) - 4, my = int(std::floor(baseY - asc * scale)) - 4;
    Mask m(mx, my, int(std::ceil(w)) + 8, int(std::ceil((asc - desc) * scale)) + 8);
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < text.size(); ++i) {
        int cp = (unsigned char)text[i];
        // The fraction of the pen position goes to the rasteriser, and the whole part is added
        // back in ox and oy.
        float shiftX = penX - std::floor(penX), shiftY = baseY - std::floor(baseY);
        int gx0, gy0, gx1, gy1;
        stbtt_GetCodepointBitmapBoxSubpixel(info_, cp, scale, scale, shiftX, shiftY, &gx0, &gy0, &gx1, &gy1);
        int gw = gx1 - gx0, gh = gy1 - gy0;
        if (gw > 0 && gh > 0) {
            glyph.assign(size_t(gw) * gh, 0);
            stbtt_MakeCodepointBitmapSubpixel(info_, glyph.data(), gw, gh, gw, scale, scale, shiftX, shiftY, cp);
            int ox = int(std::floor(penX)) + gx0 - mx, oy = int(std::floor(baseY)) + gy0 - my;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    int lx = ox + x, ly = oy + y;
                    if (lx < 0 || ly < 0 || lx >= m.width() || ly >= m.height()) continue;
                    float v = glyph[size_t(y) * gw + x] / 255.0f;
                    float& cell = m.cell(lx, ly);
                    // Keeps the larger coverage so overlapping glyph boxes don't erase each other.
                    cell = std::min(1.0f, std::max(cell, v));
                }
        }
        int adv, lsb;
        stbtt_GetCodepointHMetrics(info_, cp, &adv, &lsb);
        penX += adv * scale;
        if (i + 1 < text.size()) penX += stbtt_GetCodepointKernAdvance(info_, cp, (unsigned char)text[i + 1]) * scale;
    }
    return m;
}

void drawText(Canvas& c, const Font& f, std::string_view text, float cx, float cy, const TextStyle& st) {
    Mask m = f.mask(text, st.px, cx, cy);
    // The shadow is cast from the outlined shape. The rim is painted whole and the fill then
    // covers its middle.
    Mask outer = st.rimWidth > 0 ? m.dilated(st.rimWidth) : m;
    if (st.shadow.a > 0) {
        Mask s = outer.shifted(0, int(std::lround(st.shadowDrop)));
        c.fillMask(s, st.shadow);
    }
    if (st.rimWidth > 0 && st.rim.a > 0) c.fillMask(outer, st.rim);
    c.fillMask(m, st.fill);
}

}  // namespace ag
