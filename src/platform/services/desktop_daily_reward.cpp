#include "platform/services/desktop_daily_reward.h"

#include <string>

#include "platform/core/log.h"

namespace rv {

namespace {
// Rising prizes reward coming back every day of the week.
constexpr int kPrizes[DesktopDailyReward::kDays] = {10, 20, 30, 50, 70, 100, 150};
}  // namespace

DailyPrize DesktopDailyReward::rewardOf(int day) const {
    if (day < 1 || day > kDays) return DailyPrize{"coins", 0};
    return DailyPrize{"coins", kPrizes[day - 1]};
}

void DesktopDailyReward::claim(int day) {
    ++claims_;
    log_.info("daily reward: day " + std::to_string(day) + " claimed");
    prizeClaimed_.raise(day);
}

}  // namespace rv
