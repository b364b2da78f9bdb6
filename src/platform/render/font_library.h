#pragma once
// Fonts through SDL2_ttf: DejaVu Sans and its bold face. Measures text for the UI layout (as
// its TextMeasurer) and rasterises glyphs for the glyph atlas. Needs no window or GL, so
// headless runs lay text out exactly as drawn runs do.
//
// Widths come from the advances at a reference size scaled linearly to the size asked for, and
// the drawing places glyphs by the same numbers, so what the layout measured is what shows.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/text_layout.h"

// SDL_ttf's own declaration, so this header does not need SDL_ttf's.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace rv {

class Log;

struct GlyphBitmap {
    int width = 0, height = 0;       // pixels; height is the font's line height at that size
    int offsetX = 0;                 // from the pen position to the bitmap's left edge
    std::vector<std::uint8_t> rgba;  // white, coverage in alpha, row 0 at the top
};

class FontLibrary : public TextMeasurer {
public:
    static constexpr int kReferenceSize = 64;

    explicit FontLibrary(Log& log);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when not even the regular face could be opened (then widths are estimated).
    bool ok() const { return regular_.reference != nullptr; }

    float lineWidth(std::string_view line, float fontSize, bool bold) const override;
    float lineHeight(float fontSize) const override;
    // Advance of one code point at fontSize.
    float advance(std::uint32_t codePoint, float fontSize, bool bold) const;

    // The glyph drawn at a whole pixel size; false when there is nothing to draw.
    bool rasterize(std::uint32_t codePoint, int pixelSize, bool bold, GlyphBitmap& out);

    static std::string defaultFontFile(bool bold);

private:
    struct Face {
        std::string file;
        TTF_Font* reference = nullptr;  // at kReferenceSize, for measuring
        std::map<int, TTF_Font*> sized;
        mutable std::array<float, 128> ascii{};
        mutable std::unordered_map<std::uint32_t, float> other;
    };
    const Face& face(bool bold) const { return bold && bold_.reference ? bold_ : regular_; }
    Face& face(bool bold) { return bold && bold_.reference ? bold_ : regular_; }
    float referenceAdvance(const Face& f, std::uint32_t cp) const;
    TTF_Font* atSize(Face& f, int pixelSize);
    void open(Face& f, const std::string& file);
    void close(Face& f);

    Log& log_;
    Face regular_, bold_;
    float referenceLineSkip_ = 0;
};

// Decodes one UTF-8 code point at i and moves i past it (U+FFFD for a broken sequence).
std::uint32_t nextCodePoint(std::string_view s, size_t& i);

}  // namespace rv
