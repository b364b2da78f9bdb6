#pragma once
// Daily prizes on the desktop come from a fixed seven-day table; claims are counted.
#include "platform/services/daily_reward.h"

namespace rv {

class Log;

class DesktopDailyReward final : public DailyReward {
public:
    static constexpr int kDays = 7;

    explicit DesktopDailyReward(Log& log) : log_(log) {}

    // Days 1..7; any other day carries no prize (amount 0).
    DailyPrize rewardOf(int day) const override;
    void claim(int day) override;

    int claimCount() const { return claims_; }

private:
    Log& log_;
    int claims_ = 0;
};

}  // namespace rv
