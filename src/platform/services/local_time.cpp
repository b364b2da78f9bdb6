/*
 * Turns a date and time into text in one left-to-right pass over a pattern, and reads the system
 * clock as local calendar fields.
 */
#include "platform/services/local_time.h"

#include <chrono>
#include <ctime>

namespace rv {

namespace {

// Pads with zeros up to digits but never cuts: 7 in two digits gives "07". The sign is not
// counted, so -5 in four digits gives "-0005".
void appendNumber(std::string& out, int value, int digits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(s.size()) < digits) out.append(digits - s.size(), '0');
    out += s;
}

}  // namespace

std::string formatDateTime(const DateTime& t, std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() + 4);
    std::size_t i = 0;
    // Longest token first, so "yyyy" is never read as two "yy".
    auto take = [&](std::string_view token) {
        // Near the end substr returns a shorter piece, which cannot match, so a lone trailing "y"
        // is copied as it stands.
        if (pattern.substr(i, token.size()) != token) return false;
        i += token.size();
        return true;
    };
    while (i < pattern.size()) {
        if (take("yyyy")) appendNumber(out, t.year, 4);
        else if (take("yy")) appendNumber(out, ((t.year % 100) + 100) % 100, 2);
        else if (take("MM")) appendNumber(out, t.month, 2);
        else if (take("dd")) appendNumber(out, t.day, 2);
        else if (take("HH")) appendNumber(out, t.hour, 2);
        else if (take("mm")) appendNumber(out, t.minute, 2);
        else if (take("ss")) appendNumber(out, t.second, 2);
        else out += pattern[i++];
    }
    return out;
}

DateTime systemLocalNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace rv
