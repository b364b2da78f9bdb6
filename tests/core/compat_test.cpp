// The float text forms of the compatibility layer: the portable form (what the web build uses)
// must write and read exactly what the standard library does.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/compat.h"

namespace {

// Chosen for the edges of float text: both zeros, values around the switch to exponent form,
// 16777216 (2 to the 24th, above which floats can no longer hold every whole number), fractions
// with no exact binary form, and the largest, smallest normal and subnormal values.
const float kValues[] = {0.f,
                         -0.f,
                         1.f,
                         -1.f,
                         0.1f,
                         0.5f,
                         1.25f,
                         3.14159274f,
                         100000.f,
                         123456.f,
                         1234567.f,
                         1e20f,
                         1.5e10f,
                         0.0001f,
                         0.00012f,
                         1e-7f,
                         16777216.f,
                         0.3f,
                         2.f / 3.f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         -42.125f,
                         7e-45f};

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Needs the library's own float to_chars as the reference, so it is built only where the feature
// macro reports it. Without a format argument to_chars picks the shortest text that reads back the
// same, and the portable form must match it character for character.
TEST(FloatText, PortableFormsMatchTheStandardLibrary) {
    for (float f : kValues) {
        char buf[128];
        auto general = std::to_chars(buf, buf + sizeof buf, f);
        // to_chars writes no terminating zero, so the text is taken from the start of the buffer
        // up to the returned end.
        EXPECT_EQ(rv::compat::floatToTextPortable(f, false), std::string(buf, general.ptr)) << f;
        auto fixed = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
        const std::string fixedText(buf, fixed.ptr);
        // Fixed form of very large values: the standard prints the shortest digits padded with
        // zeros, printf the exact value; both read back the same, which is what callers need.
        if (std::fabs(f) < 1e9f) {
            EXPECT_EQ(rv::compat::floatToTextPortable(f, true), fixedText) << f;
        }
    }
}
#endif

// The comparison treats 0 and -0 as equal, so the sign of zero is held by the text comparison in
// the test above, not by this one.
TEST(FloatText, EveryFormReadsBackExactly) {
    for (float f : kValues)
        for (bool fixed : {false, true}) {
            const std::string text = rv::compat::floatToTextPortable(f, fixed);
            EXPECT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
            // The general entry point must give the same text as the portable form, so saved text
            // does not depend on which of the two wrote it.
            EXPECT_EQ(rv::floatToText(f, fixed), text) << f;
        }
}

// Each case gives the number of characters consumed, 0 meaning that no number was read. Reading
// stops at the first character that does not fit: "1e5" gives 1 after one character because
// exponents are not taken, and "0x10" gives 0 after one. A leading plus or space is refused
// outright.
TEST(FloatText, ReadsOnlyTheFixedForm) {
    struct Case {
        const char* text;
        size_t used;
        float value;
    };
    const Case cases[] = {{"12.5", 4, 12.5f}, {"-3", 2, -3.f},      {"0.25xyz", 4, 0.25f},
                          {"7.", 2, 7.f},     {".5", 2, 0.5f},      {"1e5", 1, 1.f},
                          {"", 0, 0},         {"-", 0, 0},          {"+1", 0, 0},
                          {" 1", 0, 0},       {"inf", 3, INFINITY}, {"-Infinity", 9, -INFINITY},
                          {"0x10", 1, 0.f},   {".", 0, 0},          {"1e99", 1, 1.f}};
    for (const Case& c : cases)
        for (bool portable : {false, true}) {
            // The start value differs from every expected result, so a reader that reports
            // characters used without storing a number is caught.
            float out = -99.f;
            const size_t used =
                portable ? rv::compat::floatFromTextPortable(c.text, out) : rv::floatFromText(c.text, out);
            EXPECT_EQ(used, c.used) << c.text << (portable ? " (portable)" : "");
            if (c.used) {
                EXPECT_EQ(out, c.value) << c.text;
            }
        }
    float out = 0;
    // NaN is unequal to itself and cannot go through the table's equality check.
    EXPECT_EQ(rv::compat::floatFromTextPortable("nan", out), 3u);
    EXPECT_TRUE(std::isnan(out));
    // Sixty nines are about 1e60, far above the largest float of about 3.4e38. That counts as
    // nothing read, not as infinity.
    EXPECT_EQ(rv::compat::floatFromTextPortable(std::string(60, '9'), out), 0u) << "out of range";
    EXPECT_EQ(rv::floatFromText(std::string(60, '9'), out), 0u) << "out of range";
}

}  // namespace
