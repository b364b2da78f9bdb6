#pragma once
// Words drawn into pictures with stb_truetype from the DejaVu fonts.
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

struct stbtt_fontinfo;

namespace ag {

class Font {
public:
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return ok_; }
    float width(std::string_view text, float px) const;
    // Coverage of the text with its centre at (cx, cy); cy is the middle of the capitals.
    Mask mask(std::string_view text, float px, float cx, float cy) const;
    // Largest size not above maxPx at which the text fits in maxWidth.
    float fit(std::string_view text, float maxWidth, float maxPx) const;

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo* info_ = nullptr;
    bool ok_ = false;
};

struct Fonts {
    Font regular{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    Font bold{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
};

struct TextStyle {
    float px = 40;
    Paint fill = solid({1, 1, 1, 1});
    Color rim{0, 0, 0, 0};  // outline colour; none when transparent
    float rimWidth = 0;
    Color shadow{0, 0, 0, 0};
    float shadowDrop = 0;
};

// Text with optional outline and drop shadow, centred on (cx, cy).
void drawText(Canvas& c, const Font& f, std::string_view text, float cx, float cy, const TextStyle& st);

}  // namespace ag
