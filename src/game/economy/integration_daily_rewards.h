#pragma once
// The daily gift on the main menu, through the daily-reward package: it sits on the reward
// box group, keeps the gift to one per local calendar day with a streak of days in a row
// ("DailyGiftDay", "DailyGiftStreak"), claims the streak's day from the package (whose prizes
// it adds up in "MY_REWARD_KEY") and shows either the box or "Come back tomorrow".
#include <vector>

#include <glm/vec3.hpp>

#include "game/economy/daily_gift.h"
#include "platform/scene/component.h"
#include "platform/services/notifier.h"

namespace rv::game {

class IntegrationDailyRewards : public ComponentT<IntegrationDailyRewards> {
public:
    IntegrationDailyRewards() = default;
    // A copy has no subscription of its own until it becomes active.
    IntegrationDailyRewards(const IntegrationDailyRewards& o) : ComponentT(o) {}

    void onEnable() override;
    void onDisable() override;
    // A menu left open past midnight offers the new day's gift.
    void update() override;
    void OnClaimPrizeDailyRewards(int day);

    // What today's gift would be, read from the store and the local clock.
    DailyGiftPlan plan() const;
    // Takes today's gift: records the day and the streak, claims it from the package and
    // returns its coins; 0 when today's gift was already taken (or one is opening).
    int TakeDailyGift();
    // The box when a gift is due, "Come back tomorrow" when not; an opening box is left alone.
    void refresh();
    // The opened box has thrown its coins and gone.
    void giftShown();
    bool opening() const { return opening_; }

    static void describe(TypeBuilder<IntegrationDailyRewards>& b);

private:
    void rememberHomes();
    void restoreBox();

    SubscriptionHandle subscription_ = 0;
    bool opening_ = false;
    bool shownDue_ = false;
    double nextLook_ = 0.0;
    bool homesKnown_ = false;
    glm::vec3 lidHome_{0.f};
    std::vector<glm::vec3> coinHomes_;
};

}  // namespace rv::game
