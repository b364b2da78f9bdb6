// The coin wallet: adding to the balance, the reward box, the watched-ad reward and the
// daily-reward glue, on the real play scene.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/pref_keys.h"
#include "game/economy/coins_animation.h"
#include "game/economy/integration_daily_rewards.h"
#include "game/economy/shop_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/services.h"
#include "play_panels/panel_fixture.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

TEST(Coins, AppAmountAddsToTheStoredBalance) {
    struct Case {
        bool stored;
        int before, reads, add, after;
    };
    constexpr int kMost = 999999999;
    const Case cases[] = {
        {false, 0, 0, 7, 7},                     // absent reads as 0
        {true, 20, 20, 10, 30},                  // a finished task
        {true, 30, 30, -30, 0},                  // spending it all
        {true, 5, 5, -8, 0},                     // never below nothing
        {true, kMost - 1, kMost - 1, 5, kMost},  // held at the most a counter holds
        {true, INT_MIN, 0, 5, 5},                // a stored balance out of range reads as held
        {true, INT_MAX, kMost, -1, kMost - 1},
    };
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.before) + " + " + std::to_string(k.add));
        if (k.stored) s.prefs().setInt(game::pref::kAmount, k.before);
        else s.prefs().deleteKey(game::pref::kAmount);
        EXPECT_EQ(c.AppAmount(), k.reads);
        c.AppAmount(k.add);
        EXPECT_EQ(s.prefs().getInt(game::pref::kAmount), k.after);
        EXPECT_EQ(c.AppAmount(), k.after);
    }
}

// A balance out of range in the store (edited or damaged) is shown held and stored repaired.
TEST(Coins, ABalanceOutOfRangeIsRepairedWhenShown) {
    testing::PlaySession s(1, [](PrefsStore& p) {
        p.setInt(game::pref::kAmount, INT_MIN);
        p.setInt(game::pref::kSetAmount, 1);
    });
    rayCastSript& c = *s.controller();
    c.showBalance();
    EXPECT_EQ(c.shopState().Cash->text, "0");
    EXPECT_EQ(s.prefs().getInt(game::pref::kAmount), 0);
}

// Runs frames until the balance stops changing for a while, noting every change on the way.
std::vector<int> balanceSteps(testing::PlaySession& s, rayCastSript& c, float seconds) {
    // The list opens with the balance before any frame, so three coins give four entries. The run
    // has a fixed length of 60 frames per second asked for.
    std::vector<int> seen{c.AppAmount()};
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        s.frames(1);
        // Two coins landing in the same frame would appear as one step of 2, so a list rising by
        // ones shows that they land separately.
        if (c.AppAmount() != seen.back()) seen.push_back(c.AppAmount());
        // Both labels must follow the balance in the very frame it changes, not just at the end.
        EXPECT_EQ(c.shopState().Cash->text, std::to_string(c.AppAmount()));
        EXPECT_EQ(c.shopState().coinCash->text, std::to_string(c.AppAmount()));
    }
    return seen;
}

// The daily gift pays its day's coins the moment it opens (and saves them); the counter then
// counts the flying coins in one at a time.
TEST(Coins, DailyGiftPaysAtOnceThenCountsEachCoinInAsItLandsThenHides) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    f.addCoins(f.boxCoins, 3);
    s.prefs().setInt(game::pref::kAmount, 100);
    c.showBalance();
    Object* box = c.shopState().dailyReward->child(0);
    const int prize = s.engine().get<Services>().dailyReward().rewardOf(1).amount;
    ASSERT_GE(prize, 3);

    c.GetReward();
    EXPECT_EQ(c.AppAmount(), 100 + prize);
    EXPECT_FALSE(s.prefs().hasUnsavedChanges());
    EXPECT_EQ(c.shopState().Cash->text, std::to_string(100 + prize - 3)) << "the flying coins are still to come";
    s.seconds(0.45f);  // the lid is still opening: nothing launched yet
    std::vector<std::string> shown{c.shopState().Cash->text};
    for (int i = 0; i < 60; ++i) {
        s.frames(1);
        if (c.shopState().Cash->text != shown.back()) shown.push_back(c.shopState().Cash->text);
        EXPECT_EQ(c.shopState().coinCash->text, c.shopState().Cash->text);
    }
    std::vector<std::string> expected;
    for (int k = 3; k >= 0; --k) expected.push_back(std::to_string(100 + prize - k));
    EXPECT_EQ(shown, expected) << "one coin at a time";
    for (int i = 0; i < 3; ++i) {
        Object* coin = f.boxCoins->child(i);
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_EQ(coin->getComponent<game::CoinsAnimation>()->DestPoint, f.coinIcon->transform().position());
    }
    EXPECT_TRUE(box->activeSelf());
    s.seconds(0.7f);  // 1.6 s after the lid opened
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(c.AppAmount(), 100 + prize);
}

TEST(Coins, DailyGiftWithNoCoinObjectsStillPaysAndHides) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    s.prefs().setInt(game::pref::kAmount, 40);
    const int prize = s.engine().get<Services>().dailyReward().rewardOf(1).amount;

    c.GetReward();
    EXPECT_EQ(c.shopState().Cash->text, std::to_string(40 + prize));
    s.seconds(2.f);  // 0.5 s opening, then 1.6 s
    EXPECT_TRUE(c.shopState().dailyReward->child(0)->activeSelf());
    s.seconds(0.2f);
    EXPECT_FALSE(c.shopState().dailyReward->child(0)->activeSelf());
    EXPECT_EQ(c.AppAmount(), 40 + prize);
}

TEST(Coins, WatchedAdPaysFiftyAtOnceThenOnePerCoin) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    f.addCoins(c.shopState().watchAdShop->child(0), 3);
    s.prefs().setInt(game::pref::kAmount, 10);

    c.AdsReward(false);  // closed early
    s.seconds(1.f);
    EXPECT_EQ(c.AppAmount(), 10);
    EXPECT_TRUE(c.shopState().watchAdShop->child(0)->child(0)->activeSelf());

    c.AdsReward(true);
    EXPECT_EQ(c.AppAmount(), 60);
    EXPECT_EQ(c.shopState().Cash->text, "60");
    EXPECT_EQ(balanceSteps(s, c, 1.f), (std::vector<int>{60, 61, 62, 63}));

    c.AdsReward(true);  // the coins have landed and do not pay twice
    s.seconds(1.f);
    EXPECT_EQ(c.AppAmount(), 113);
}

TEST(Coins, NoRewardedAdMeansAToastAndNoPay) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    f.addCoins(c.shopState().watchAdShop->child(0), 2);
    s.prefs().setInt(game::pref::kAmount, 10);

    c.rewardedAdsReward();
    s.seconds(0.9f);
    EXPECT_TRUE(c.shopState().purchasingPanel->child(4)->activeSelf());
    s.seconds(0.2f);
    EXPECT_FALSE(c.shopState().purchasingPanel->child(4)->activeSelf());
    EXPECT_EQ(c.AppAmount(), 10);
    EXPECT_EQ(s.engine().get<Services>().ads().requestCount(AdKind::Rewarded), 0);
}

TEST(Coins, DailyPrizeGoesToItsOwnKeyNotTheWallet) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    s.prefs().setInt(game::pref::kAmount, 25);
    s.prefs().setInt(game::pref::kRewardTotal, 5);
    Object& glue = *c.shopState().dailyReward;
    DailyReward& daily = s.engine().get<Services>().dailyReward();
    const int prize = daily.rewardOf(3).amount;
    ASSERT_GT(prize, 0);

    daily.claim(3);
    EXPECT_EQ(s.prefs().getInt(game::pref::kRewardTotal), 5 + prize);
    EXPECT_EQ(c.AppAmount(), 25);
    EXPECT_FALSE(s.prefs().hasUnsavedChanges());

    glue.setActive(false);  // unsubscribed while inactive
    daily.claim(3);
    EXPECT_EQ(s.prefs().getInt(game::pref::kRewardTotal), 5 + prize);
}

}  // namespace
}  // namespace rv
