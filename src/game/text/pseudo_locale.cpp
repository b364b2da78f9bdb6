#include <array>

#include "game/text/texts.h"

namespace rv::game {
namespace {

// One accented look-alike per ASCII letter, all in DejaVu Sans.
constexpr std::array<std::string_view, 26> kLower = {"à", "ƀ", "ç", "ď", "é", "ƒ", "ğ", "ĥ", "í", "ĵ", "ķ", "ļ", "ɱ",
                                                     "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "ü", "ṽ", "ŵ", "ẋ", "ý", "ž"};
constexpr std::array<std::string_view, 26> kUpper = {"À", "Ɓ", "Ç", "Ď", "É", "Ƒ", "Ğ", "Ĥ", "Í", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                                     "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Ü", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
constexpr std::string_view kPad = "·";

// Pads a line by a third of its letters as the player sees them: a UTF-8 sequence counts as one
// letter, a placeholder as two (a number or a short name).
void padLine(std::string& out, size_t seen) {
    const size_t pad = (seen + 2) / 3;
    for (size_t i = 0; i < pad; ++i) out += kPad;
}

}  // namespace

std::string pseudoText(std::string_view english) {
    if (english.empty()) return {};
    std::string out = "[";
    size_t seen = 0;
    for (size_t i = 0; i < english.size(); ++i) {
        const char ch = english[i];
        if (ch == '{') {
            const size_t end = english.find('}', i);
            if (end != std::string_view::npos) {
                out.append(english.substr(i, end - i + 1));
                i = end;
                seen += 2;
                continue;
            }
        }
        if (ch == '\n') {
            padLine(out, seen);
            seen = 0;
            out += ch;
            continue;
        }
        if (ch >= 'a' && ch <= 'z') out += kLower[static_cast<size_t>(ch - 'a')];
        else if (ch >= 'A' && ch <= 'Z') out += kUpper[static_cast<size_t>(ch - 'A')];
        else out += ch;
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++seen;
    }
    padLine(out, seen);
    out += "]";
    return out;
}

}  // namespace rv::game
