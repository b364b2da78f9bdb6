/*
 * Hands out texts by key from one table for the current locale and fills numbered placeholders.
 * The table is built from the English entries at first use, and setLocale replaces it as a whole,
 * so references from tx last only until the next switch. In tx, a key without a text comes back as
 * itself.
 */
#include "game/text/texts.h"

#include <string>
#include <unordered_map>

namespace rv::game {
namespace {

// Together with std::equal_to<> this lets find take a string_view without building a std::string;
// the standard makes both types hash alike for equal text.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

struct Current {
    std::string name = "en";
    Table texts;
    Table missing;  // keys no table has, kept so tx can hand out a reference
};

Table fromEnglish(bool pseudo) {
    Table t;
    for (const TextEntry& e : englishTexts()) t.emplace(e.key, pseudo ? pseudoText(e.text) : std::string(e.text));
    return t;
}

Current& current() {
    static Current c{"en", fromEnglish(false), {}};
    return c;
}

}  // namespace

const std::string& tx(std::string_view key) {
    Current& c = current();
    if (auto it = c.texts.find(key); it != c.texts.end()) return it->second;
    auto it = c.missing.find(key);
    if (it == c.missing.end()) it = c.missing.emplace(std::string(key), std::string(key)).first;
    return it->second;
}

// Unlike in tx, a miss is not stored: the caller's own fallback is returned by reference and must
// outlive its use.
const std::string& txOr(std::string_view key, const std::string& fallback) {
    const Current& c = current();
    if (auto it = c.texts.find(key); it != c.texts.end()) return it->second;
    return fallback;
}

std::string roomText(const std::string& name) { return txOr("room." + name, name); }

// Doubled braces become one, and {n} becomes args[n]: "{0} / {1}" with 3 and 8 gives "3 / 8". An
// index without an argument stays as written, and inserted arguments are not scanned again.
std::string formatText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if ((ch == '{' || ch == '}') && i + 1 < pattern.size() && pattern[i + 1] == ch) {
            out += ch;
            ++i;
            continue;
        }
        if (ch == '{') {
            size_t j = i + 1, n = 0;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 3)
                n = n * 10 + static_cast<size_t>(pattern[j++] - '0');
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
                out += args[n];
                i = j;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

bool setLocale(std::string_view name) {
    Current& c = current();
    if (name.empty() || name == "en") {
        c = {"en", fromEnglish(false), {}};
        return true;
    }
    if (name == "pseudo") {
        c = {"pseudo", fromEnglish(true), {}};
        return true;
    }
    for (const Locale& l : translations()) {
        if (l.name != name) continue;
        // Starts from English so that keys the translation lacks still have a text.
        Table t = fromEnglish(false);
        for (const TextEntry& e : *l.table) t.insert_or_assign(std::string(e.key), std::string(e.text));
        c = {std::string(name), std::move(t), {}};
        return true;
    }
    // An unknown name leaves the current locale in place.
    return false;
}

const std::string& localeName() { return current().name; }

std::vector<std::string> localeNames() {
    std::vector<std::string> out{"en", "pseudo"};
    for (const Locale& l : translations()) out.emplace_back(l.name);
    return out;
}

}  // namespace rv::game
