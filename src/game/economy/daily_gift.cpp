/*
 * Decides from the last gift's day and streak whether today's gift is due and what streak it
 * makes.
 */
#include "game/economy/daily_gift.h"

#include <algorithm>

#include "platform/services/local_time.h"

namespace rv::game {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
long daysFromCivil(int y, int m, int d) {
    // Counting years from March puts the leap day last, so January and February join the year
    // before.
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long civilOf(int day) { return daysFromCivil(day / 10000, day / 100 % 100, day % 100); }

}  // namespace

int dailyGiftDay(const DateTime& t) { return t.year * 10000 + t.month * 100 + t.day; }

int daysFromTo(int fromDay, int toDay) { return static_cast<int>(civilOf(toDay) - civilOf(fromDay)); }

DailyGiftPlan planDailyGift(int lastDay, int lastStreak, int today) {
    const int kept = std::clamp(lastStreak, 0, kDailyGiftLongestStreak);
    if (lastDay <= 0) return {true, 1};
    // Counted through the calendar: 20270201 minus 20270131 is 70, yet the gap is 1 day.
    const int gap = daysFromTo(lastDay, today);
    if (gap <= 0) return {false, kept};
    // From 7, the next day gives 7 again.
    if (gap == 1) return {true, std::min(kept + 1, kDailyGiftLongestStreak)};
    return {true, 1};
}

}  // namespace rv::game
