/*
 * Converts floats to their shortest round-trip text and back, through the standard library where
 * it supports floats and through hand-written equivalents elsewhere. Writing tries growing
 * precision until the text reads back equal; reading measures the number's extent first, then
 * converts just that part.
 */
#include "platform/core/compat.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace rv {

// libstdc++ and newer libc++ announce float to_chars/from_chars with this macro.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define RV_FLOAT_CHARCONV 1
#endif

namespace compat {

std::string floatToTextPortable(float f, bool fixed) {
    // The fewest significant digits that read back as the same float (printf is locale-free
    // here since the game never changes the C locale).
    char buf[64];
    if (fixed) {
        // Whole floats finish at 0 decimals, and the smallest positive float, about 1.4e-45, reads
        // back at 45. Sixty decimals with a sign, "0." and the terminator fill the 64 bytes
        // exactly.
        for (int decimals = 0; decimals <= 60; ++decimals) {
            std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(f));
            if (std::strtof(buf, nullptr) == f) break;
        }
        return buf;
    }
    int precision = 0;
    // The last try, precision 8, has nine significant digits, which is enough to identify any
    // finite float.
    for (; precision < 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    // buf is "[-]d.ddde[+-]XX": write those digits in plain and in exponent form, keep the
    // shorter (plain on a tie), as to_chars does.
    const std::string sci(buf);
    const size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    // Parses the signed exponent after the 'e'; "1.25e+01" gives digits "125" and exponent 1.
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa.append(1, '.').append(digits, 1);
    char expText[16];
    std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string shortForm(negative ? "-" : "");
    shortForm.append(mantissa).append(expText);
    std::string plain(negative ? "-" : "");
    const int n = static_cast<int>(digits.size());
    // The digits end at or before the units place: 120 has digits "12" and exponent 2, so 2 - 1 =
    // 1 zero is added.
    if (exponent >= n - 1) {
        plain.append(digits).append(static_cast<size_t>(exponent - (n - 1)), '0');
    } else if (exponent >= 0) {
        // The point falls inside the digits: "125" with exponent 1 splits after two, giving
        // "12.5".
        const auto point = static_cast<size_t>(exponent) + 1;
        plain.append(digits, 0, point).append(1, '.').append(digits, point);
    } else {
        // Below one, zeros fill the gap after the point: 0.05 has exponent -2, so one zero
        // precedes the "5".
        plain.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    }
    // 100 stays "100" because "1e+02" is longer, while 0.0005 becomes "5e-04", five characters
    // against six.
    return shortForm.size() < plain.size() ? shortForm : plain;
}

// Returns how many characters were used and leaves out untouched when it returns 0. "-12.5abc"
// uses 5, and "1e5" uses 1 because exponents are not read.
size_t floatFromTextPortable(std::string_view text, float& out) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // Like from_chars: "inf", "infinity" and "nan" in any case are numbers too.
    auto word = [&](std::string_view w) {
        if (text.size() - i < w.size()) return false;
        // Setting bit 0x20 lower-cases ASCII letters, so w must be given in lower case.
        for (size_t k = 0; k < w.size(); ++k)
            if ((text[i + k] | 0x20) != w[k]) return false;
        return true;
    };
    const float sign = i ? -1.f : 1.f;
    if (word("infinity") || word("inf")) {
        out = sign * std::numeric_limits<float>::infinity();
        // The longer word is tested first, since "infinity" also begins with "inf" and would
        // otherwise leave "inity" unread.
        return i + (word("infinity") ? 8 : 3);
    }
    if (word("nan")) {
        out = std::copysign(std::numeric_limits<float>::quiet_NaN(), sign);
        return i + 3;
    }
    const size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    size_t digits = i - intStart;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        digits += i - fracStart;
    }
    // A lone "-" or "." has no digits and is not a number.
    if (digits == 0) return 0;
    // A string_view need not end in a null character, and strtof would also read a following
    // exponent; the copy stops it at i.
    const std::string copy(text.substr(0, i));
    errno = 0;
    const float v = std::strtof(copy.c_str(), nullptr);
    // Overflow is refused, but underflow, which may also set ERANGE, keeps its tiny or zero
    // result.
    if (errno == ERANGE && std::isinf(v)) return 0;
    out = v;
    return i;
}

}  // namespace compat

std::string floatToText(float f, bool fixed) {
#ifdef RV_FLOAT_CHARCONV
    char buf[64];
    auto [end, ec] = fixed ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, f);
    if (ec == std::errc{}) return std::string(buf, end);
#endif
    return compat::floatToTextPortable(f, fixed);
}

size_t floatFromText(std::string_view text, float& out) {
#ifdef RV_FLOAT_CHARCONV
    // Parsing into a local keeps out unchanged on failure.
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (ec != std::errc{}) return 0;
    out = v;
    return static_cast<size_t>(p - text.data());
#else
    return compat::floatFromTextPortable(text, out);
#endif
}

}  // namespace rv
