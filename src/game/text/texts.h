#pragma once
// Every text the player sees comes from one table by key: English, a translation, or the
// pseudo-locale made from English (longer and accented, to find texts that overflow their box).
// Numbers and names go into a text through {0}, {1} ... so a translation can put them where
// its language wants them.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rv::game {

struct TextEntry {
    std::string_view key;
    std::string_view text;
};

// The text under `key` in the chosen locale (English where a translation lacks it); the key
// itself when no table has it, so a missing text shows on screen instead of nothing.
const std::string& tx(std::string_view key);

// The text under `key`, or `fallback` when no table has it (names that come from data files).
const std::string& txOr(std::string_view key, const std::string& fallback);
// A room's name as shown: its text under "room.NAME", else the name as the house file has it.
std::string roomText(const std::string& name);

// `pattern` with each {N} replaced by args[N]; "{{" and "}}" stand for braces. A placeholder
// without an argument stays as it is.
std::string formatText(std::string_view pattern, const std::vector<std::string>& args);

template <class T>
std::string textArg(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) return std::to_string(v);
    else return std::string(v);
}

// The text under `key`, filled in.
template <class... A>
std::string txf(std::string_view key, const A&... args) {
    return formatText(tx(key), {textArg(args)...});
}

// Chooses the table: "en" (or "") or "pseudo", or a translation's name. False for a name
// no table has (the choice stays as it was).
bool setLocale(std::string_view name);
const std::string& localeName();
// The names setLocale takes.
std::vector<std::string> localeNames();

// The pseudo-locale's form of an English text: letters accented, each line about a third
// longer and the whole in brackets; placeholders and line breaks kept.
std::string pseudoText(std::string_view english);

// The tables (texts_en.cpp; a translation adds its table to texts_locales.cpp).
const std::vector<TextEntry>& englishTexts();
struct Locale {
    std::string_view name;
    const std::vector<TextEntry>* table;
};
const std::vector<Locale>& translations();

}  // namespace rv::game
