/*
 * Checks date formatting with a clock handed in as a function, so the results do not depend on the
 * real time. The table covers the pattern letters, and the last test shows that format() asks the
 * clock anew on each call.
 */
#include "platform/services/local_time.h"

#include <gtest/gtest.h>
#include "support/case_name.h"

namespace {

using rv::DateTime;
using rv::LocalTime;

struct FormatCase {
    DateTime at;
    const char* pattern;
    const char* expected;
};

class LocalTimeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LocalTimeFormat, FormatsTheInjectedMoment) {
    const FormatCase& c = GetParam();
    LocalTime time([at = c.at] { return at; });
    EXPECT_EQ(time.format(c.pattern), c.expected);
}

// Letters that form no known field are copied through: yyyyy is read as a four-letter year plus a
// spare y, giving 2000y, and the single h in "HH h" stays. An empty pattern gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LocalTimeFormat,
    ::testing::Values(FormatCase{{2026, 12, 22, 23, 5, 9}, "dd-MM-yyyy_HH:mm:ss", "22-12-2026_23:05:09"},
                      FormatCase{{2025, 3, 3, 14, 5, 9}, "dd-MM-yyyy_HH:mm:ss", "03-03-2025_14:05:09"},
                      // Month and minute differ only by letter case.
                      FormatCase{{2024, 7, 1, 8, 30, 0}, "MM/mm", "07/30"},
                      FormatCase{{2009, 1, 2, 0, 0, 0}, "yy.yyyy", "09.2009"},
                      FormatCase{{2000, 1, 1, 0, 0, 0}, "yyyyy", "2000y"},
                      FormatCase{{2024, 2, 29, 1, 2, 3}, "at HH h, d=dd, T", "at 01 h, d=29, T"},
                      FormatCase{{2024, 2, 29, 1, 2, 3}, "", ""}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.pattern); });

TEST(LocalTime, ReplacedClockIsReadOnEveryCall) {
    int second = 0;
    // The increment returns the old value, so the first call sees second 0 and the next one second
    // 1.
    LocalTime time([&second] { return DateTime{2024, 1, 1, 0, 0, second++}; });
    EXPECT_EQ(time.format("ss"), "00");
    EXPECT_EQ(time.format("ss"), "01");
}

}  // namespace
