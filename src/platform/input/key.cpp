/*
 * Converts between keys and their text names using one table indexed by the enum's value. The
 * table must therefore list names in exactly the order of Key; a swapped pair would rename both
 * keys in both directions.
 */
#include "platform/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace rv {
namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Escape", "Return", "Space", "Tab", "Backspace", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, so a char that may be signed goes
    // through unsigned char first.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Values outside the table, Key::Count included, read as "Unknown".
std::string_view keyName(Key k) {
    const auto i = static_cast<size_t>(k);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

// Tries full names, then aliases, then single digits. Letters need no special case because their
// full names are one character long.
Key keyFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (sameLetters(name, kNames[i])) return static_cast<Key>(i);
    struct Alias {
        std::string_view name;
        Key key;
    };
    static constexpr Alias aliases[] = {
        {"Back", Key::Escape},     {"Esc", Key::Escape},       {"Enter", Key::Return},
        {"Shift", Key::LeftShift}, {"Up", Key::UpArrow},       {"Down", Key::DownArrow},
        {"Left", Key::LeftArrow},  {"Right", Key::RightArrow}, {"Ctrl", Key::LeftControl},
    };
    for (const auto& a : aliases)
        if (sameLetters(name, a.name)) return a.key;
    // The Alpha keys are consecutive in the enum, so '7' gives Alpha0 + 7, which is Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    return Key::Unknown;
}

}  // namespace rv
