/*
 * Breaks text into lines and places them in a rect. layoutText settles the font size, by search
 * when best fit is on; layoutAtSize then breaks and measures the lines, and the anchor fractions
 * share out the leftover space to give each line its origin. Width and height checks allow 0.01 of
 * slack, so float rounding does not push out text that fits exactly.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

namespace rv {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a code point, so counting the others counts code
// points: C3 A9 counts once.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the code point starting at i.
size_t codePointLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && isContinuationByte(s[i + n])) ++n;
    return n;
}

// Greedy word wrap of one paragraph (no newlines); a word longer than the width is split.
void wrapParagraph(std::string_view para, float fontSize, bool bold, float maxWidth, const TextMeasurer& m,
                   std::vector<std::string>& out) {
    std::string line;
    size_t i = 0;
    auto fits = [&](std::string_view s) { return m.lineWidth(s, fontSize, bold) <= maxWidth + 0.01f; };
    while (i < para.size()) {
        size_t wordEnd = para.find(' ', i);
        if (wordEnd == std::string_view::npos) wordEnd = para.size();
        std::string_view word = para.substr(i, wordEnd - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (fits(candidate)) {
            line = std::move(candidate);
        } else {
            // A word that fits a line of its own goes through the loop below unsplit and starts
            // the next line.
            if (!line.empty()) out.push_back(line);
            line.clear();
            // Split an overlong word by code points.
            size_t j = 0;
            while (j < word.size()) {
                const size_t n = codePointLength(word, j);
                std::string next = line + std::string(word.substr(j, n));
                // The empty check lets each line take at least one code point, so even a width of
                // 0 makes progress.
                if (!line.empty() && !fits(next)) {
                    out.push_back(line);
                    line = std::string(word.substr(j, n));
                } else {
                    line = std::move(next);
                }
                j += n;
            }
        }
        i = wordEnd + 1;
        // Runs of spaces: keep them inside the line when they fit.
        while (i < para.size() && para[i] == ' ') {
            // The run's first space was skipped above and returns as the joining space, so only
            // the extras are added: "a  b" grows as "a", "a ", "a  b".
            if (fits(line + " ")) line += ' ';
            ++i;
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    out.push_back(line);
}

}  // namespace

float EstimateTextMeasurer::lineWidth(std::string_view line, float fontSize, bool) const {
    size_t count = 0;
    for (char c : line)
        if (!isContinuationByte(c)) ++count;
    return 0.55f * fontSize * static_cast<float>(count);
}

const EstimateTextMeasurer& EstimateTextMeasurer::instance() {
    static const EstimateTextMeasurer m;
    return m;
}

glm::vec2 anchorFractions(TextAnchor a) {
    const int i = static_cast<int>(a);
    // Relies on the enum running row by row from the top: MiddleRight is 5, so column 2, row 1,
    // giving (1, 0.5).
    const int column = i % 3, row = i / 3;
    return {0.5f * static_cast<float>(column), 1.f - 0.5f * static_cast<float>(row)};
}

std::vector<std::string> breakLines(std::string_view text, float fontSize, bool bold, bool wrap, float maxWidth,
                                    const TextMeasurer& m) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrap) wrapParagraph(para, fontSize, bold, std::max(maxWidth, 0.f), m, lines);
        else lines.emplace_back(para);
        // The test comes after the push, so "a\n" gives "a" and an empty line, and empty text
        // gives one line.
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

namespace {

TextLayout layoutAtSize(std::string_view text, const TextSettings& s, float size, glm::vec2 rect,
                        const TextMeasurer& m) {
    TextLayout out;
    out.fontSize = size;
    out.lineHeight = m.lineHeight(size) * s.lineSpacing;
    out.lines = breakLines(text, size, s.bold, s.wrap, rect.x, m);
    if (s.truncate && out.lineHeight > 0) {
        const auto fit = static_cast<size_t>(std::max(0.f, (rect.y + 0.01f) / out.lineHeight));
        if (out.lines.size() > fit) out.lines.resize(fit);
    }
    for (const auto& l : out.lines) {
        out.lineWidths.push_back(m.lineWidth(l, size, s.bold));
        out.size.x = std::max(out.size.x, out.lineWidths.back());
    }
    out.size.y = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

// Whether every word fits the width whole: a size that would break a word in two ("150" over
// "%") is too big even when the pieces fit.
bool wordsFitWidth(std::string_view text, float size, bool bold, float width, const TextMeasurer& m) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", i), text.size());
        if (end > i && m.lineWidth(text.substr(i, end - i), size, bold) > width + 0.01f) return false;
        i = end + 1;
    }
    return true;
}

bool fitsRect(std::string_view text, const TextSettings& s, int size, glm::vec2 rect, const TextMeasurer& m) {
    TextSettings t = s;
    // Cut text would pass the height test at nearly any size, so the trial keeps all lines.
    t.truncate = false;
    TextLayout l = layoutAtSize(text, t, static_cast<float>(size), rect, m);
    if (s.wrap && !wordsFitWidth(text, static_cast<float>(size), s.bold, rect.x, m)) return false;
    return l.size.y <= rect.y + 0.01f && l.size.x <= rect.x + 0.01f;
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextSettings& s, glm::vec2 rect, const TextMeasurer& m) {
    float size = s.fontSize;
    if (s.bestFit) {
        int lo = std::min(s.minSize, s.maxSize), hi = std::max(s.minSize, s.maxSize);
        if (!fitsRect(text, s, lo, rect, m)) {
            hi = lo;
        } else {
            while (lo < hi) {  // the largest size that fits
                // Rounding up keeps the loop moving: with lo 10 and hi 11, mid is 11, so either
                // branch ends it. Throughout the loop, lo is a size that has passed the test.
                const int mid = (lo + hi + 1) / 2;
                if (fitsRect(text, s, mid, rect, m)) lo = mid;
                else hi = mid - 1;
            }
        }
        size = static_cast<float>(hi);
    }
    TextLayout out = layoutAtSize(text, s, size, rect, m);
    const glm::vec2 f = anchorFractions(s.alignment);
    // In a rect 100 high with 40 of text, top is 100, 70 or 40 for upper, middle or lower.
    const float top = rect.y - (rect.y - out.size.y) * (1.f - f.y);
    for (size_t i = 0; i < out.lines.size(); ++i) {
        const float x = (rect.x - out.lineWidths[i]) * f.x;
        out.lineOrigins.push_back({x, top - out.lineHeight * static_cast<float>(i)});
    }
    return out;
}

}  // namespace rv
