/*
 * Opens a regular and a bold face, measures text from cached glyph advances and renders single
 * glyphs to RGBA bitmaps. Measuring scales the numbers of one reference size, while rasterize()
 * opens the face again at the pixel size asked for and keeps that handle. Without the regular
 * face, widths are estimated and no glyph is rendered; without only the bold one, the regular face
 * takes its place. The const measuring methods fill mutable caches, so they must not run on
 * several threads at once.
 */
#include "platform/render/font_library.h"

#include <SDL_ttf.h>

#include "platform/core/log.h"

namespace rv {

std::uint32_t nextCodePoint(std::string_view s, size_t& i) {
    // i must be inside s. At least this one byte is consumed even when the sequence is broken, so
    // a loop over the text ends.
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 for 1, 2 or 3 following bytes. E2 82 AC
    // starts with 2, becomes 0x82 and then 0x20AC, the euro sign.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so C3 41 gives U+FFFD and then the
        // letter A.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

std::string FontLibrary::defaultFontFile(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

FontLibrary::FontLibrary(Log& log) : log_(log) {
    if (TTF_Init() != 0) {
        log_.error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    open(regular_, defaultFontFile(false));
    open(bold_, defaultFontFile(true));
    // Taken from the regular face only, so bold and regular lines have the same height.
    if (regular_.reference) referenceLineSkip_ = static_cast<float>(TTF_FontLineSkip(regular_.reference));
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit() shuts the library down.
    close(regular_);
    close(bold_);
    TTF_Quit();
}

void FontLibrary::open(Face& f, const std::string& file) {
    f.file = file;
    f.reference = TTF_OpenFont(file.c_str(), kReferenceSize);
    if (!f.reference) {
        log_.warning("cannot open font " + file + ": " + TTF_GetError());
        return;
    }
    // Negative marks an advance not measured yet, since 0 is a valid advance.
    f.ascii.fill(-1.f);
}

void FontLibrary::close(Face& f) {
    for (auto& [size, font] : f.sized) TTF_CloseFont(font);
    f.sized.clear();
    if (f.reference) TTF_CloseFont(f.reference);
    f.reference = nullptr;
}

float FontLibrary::referenceAdvance(const Face& f, std::uint32_t cp) const {
    if (cp < 128 && f.ascii[cp] >= 0) return f.ascii[cp];
    if (cp >= 128)
        if (auto it = f.other.find(cp); it != f.other.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    float a = 0.55f * kReferenceSize;
    if (TTF_GlyphMetrics32(f.reference, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) a = static_cast<float>(adv);
    if (cp < 128) f.ascii[cp] = a;
    else f.other[cp] = a;
    return a;
}

float FontLibrary::advance(std::uint32_t cp, float fontSize, bool bold) const {
    if (!ok()) return 0.55f * fontSize;
    return referenceAdvance(face(bold), cp) * fontSize / kReferenceSize;
}

float FontLibrary::lineWidth(std::string_view line, float fontSize, bool bold) const {
    if (!ok()) return EstimateTextMeasurer::instance().lineWidth(line, fontSize, bold);
    const Face& f = face(bold);
    float sum = 0;
    // Sums plain advances without kerning, so the width equals that of glyphs placed one by one
    // with advance(). A sum of 320 at size 64 becomes 80 at size 16.
    for (size_t i = 0; i < line.size();) sum += referenceAdvance(f, nextCodePoint(line, i));
    return sum * fontSize / kReferenceSize;
}

float FontLibrary::lineHeight(float fontSize) const {
    if (!ok()) return EstimateTextMeasurer::instance().lineHeight(fontSize);
    return referenceLineSkip_ * fontSize / kReferenceSize;
}

TTF_Font* FontLibrary::atSize(Face& f, int px) {
    if (auto it = f.sized.find(px); it != f.sized.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(f.file.c_str(), px);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null, so a size that cannot be opened is not tried again for each
    // glyph.
    f.sized[px] = font;
    return font;
}

bool FontLibrary::rasterize(std::uint32_t cp, int pixelSize, bool bold, GlyphBitmap& out) {
    if (!ok() || pixelSize <= 0) return false;
    Face& f = face(bold);
    TTF_Font* font = atSize(f, pixelSize);
    if (!font) return false;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return false;
    if (maxx <= minx || maxy <= miny) return false;  // a space: nothing to draw
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    // The alpha is read below from the top byte of each pixel, which needs this format. argb may
    // be s itself, so it is freed separately only when it differs.
    SDL_Surface* argb =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(s);
        return false;
    }
    SDL_LockSurface(argb);
    out.width = argb->w;
    out.height = argb->h;
    out.offsetX = minx < 0 ? minx : 0;  // SDL_ttf starts the bitmap at the pen, or at a negative bearing
    // Filled with 255, so the loop has only the alpha bytes to write.
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    for (int y = 0; y < out.height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width times 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < out.width; ++x)
            out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + 3] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    if (argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace rv
