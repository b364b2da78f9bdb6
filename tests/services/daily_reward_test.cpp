/*
 * Checks the desktop daily reward: claim() passes the day to the current subscribers, and
 * rewardOf() looks up the prize for a day. Subscribing returns a handle, which works for one
 * unsubscribe and is refused the second time.
 */
#include "platform/services/desktop_daily_reward.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace {

class DailyRewardTest : public ::testing::Test {
protected:
    DailyRewardTest() { log.setEcho(false); }
    rv::Log log;
    rv::DesktopDailyReward reward{log};
};

TEST_F(DailyRewardTest, ClaimNotifiesSubscribersWithTheDayUntilUnsubscribed) {
    std::vector<int> first, second;
    auto a = reward.subscribePrizeClaimed([&](int day) { first.push_back(day); });
    auto b = reward.subscribePrizeClaimed([&](int day) { second.push_back(day); });

    reward.claim(3);
    EXPECT_TRUE(reward.unsubscribePrizeClaimed(a));
    reward.claim(6);

    EXPECT_EQ(first, std::vector<int>{3});
    EXPECT_EQ(second, (std::vector<int>{3, 6}));
    EXPECT_FALSE(reward.unsubscribePrizeClaimed(a));
    EXPECT_TRUE(reward.unsubscribePrizeClaimed(b));
}

TEST_F(DailyRewardTest, HandlerMayUnsubscribeAnotherWhileBeingCalled) {
    int laterCalls = 0;
    rv::SubscriptionHandle later = 0;
    // Captures later by reference because the second handle does not exist yet. By the time
    // claim() runs it is set, so the first handler removes the second before its turn, and the
    // count stays 0.
    reward.subscribePrizeClaimed([&](int) { reward.unsubscribePrizeClaimed(later); });
    later = reward.subscribePrizeClaimed([&](int) { ++laterCalls; });
    reward.claim(1);
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(DailyRewardTest, PrizeTableByDay) {
    // Days 1 to 7 pay; the days just outside, 0 and 8, and a negative day give amount 0 but still
    // carry the unit.
    const std::pair<int, int> table[] = {{1, 10},  {2, 20},  {3, 30}, {4, 50}, {5, 70},
                                         {6, 100}, {7, 150}, {0, 0},  {8, 0},  {-1, 0}};
    for (auto [day, amount] : table) {
        auto prize = reward.rewardOf(day);
        EXPECT_EQ(prize.amount, amount) << "day " << day;
        EXPECT_EQ(prize.unit, "coins");
    }
}

}  // namespace
