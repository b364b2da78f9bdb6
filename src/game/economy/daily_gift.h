#pragma once
// The daily gift's calendar: one gift per local calendar day, and a streak of days in a row
// that grows to seven and starts again at one after a day without the gift.
#include "platform/services/fwd.h"

namespace rv::game {

inline constexpr int kDailyGiftLongestStreak = 7;

// The local day as a readable number: 2027-01-03 is 20270103.
int dailyGiftDay(const DateTime& t);
// Whole days from one such day number to another (negative when `to` lies before `from`).
int daysFromTo(int fromDay, int toDay);

struct DailyGiftPlan {
    bool due = false;  // today's gift may be taken
    int streak = 0;    // the streak it makes (1..7); when not due, the streak kept so far
};

// lastDay: the day of the last gift taken (0: never); lastStreak: the streak it made.
// A day at or after today was already paid (a clock turned back must not pay twice).
DailyGiftPlan planDailyGift(int lastDay, int lastStreak, int today);

}  // namespace rv::game
