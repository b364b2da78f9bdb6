#pragma once
// Breaking a text into lines in a rect. The renderer knows the real glyph widths and plugs
// them in through TextMeasurer; headless runs use a crude estimate so layouts still work.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace rv {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line (no newlines) at that font size, in the same units as the size.
    virtual float lineWidth(std::string_view line, float fontSize, bool bold) const = 0;
    // Distance from one line's top to the next line's top.
    virtual float lineHeight(float fontSize) const = 0;
};

// 0.55 * fontSize per character (code point), lines 1.15 * fontSize apart.
class EstimateTextMeasurer : public TextMeasurer {
public:
    float lineWidth(std::string_view line, float fontSize, bool bold) const override;
    float lineHeight(float fontSize) const override { return 1.15f * fontSize; }
    static const EstimateTextMeasurer& instance();
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Horizontal and vertical fractions of an anchor: left/bottom 0, center 0.5, right/top 1.
glm::vec2 anchorFractions(TextAnchor a);

struct TextSettings {
    float fontSize = 14;
    bool bold = false;
    float lineSpacing = 1;  // multiplies the measurer's line height
    bool wrap = true;       // break lines at the rect's width
    bool truncate = false;  // drop lines that do not fit the rect's height
    bool bestFit = false;   // the largest size in [minSize, maxSize] that fits the rect
    int minSize = 10;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// The result, in the rect's local units with the origin at the rect's lower-left corner.
struct TextLayout {
    float fontSize = 0;    // the size used (best fit may change it)
    float lineHeight = 0;  // distance between line tops
    std::vector<std::string> lines;
    std::vector<glm::vec2> lineOrigins;  // each line's left end and top
    std::vector<float> lineWidths;
    glm::vec2 size{0.f};  // width of the widest line, height of all lines
};

TextLayout layoutText(std::string_view text, const TextSettings& s, glm::vec2 rectSize, const TextMeasurer& m);
// Lines only (no placement), broken at maxWidth when wrap is on.
std::vector<std::string> breakLines(std::string_view text, float fontSize, bool bold, bool wrap, float maxWidth,
                                    const TextMeasurer& m);

}  // namespace rv
