#pragma once
// A reward coin: pops up, flies to the coin counter and pays one coin when it arrives.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/services/notifier.h"

namespace rv::game {

class CoinsAnimation : public ComponentT<CoinsAnimation> {
public:
    glm::vec3 DestPoint{0.f};

    void PopUpCoins(glm::vec3 pos);
    void MoveTowardPos();
    void AddCoin();

    static void describe(TypeBuilder<CoinsAnimation>& b);
};

// Glue of the daily-reward package: adds a claimed day's prize to "MY_REWARD_KEY".
class IntegrationDailyRewards : public ComponentT<IntegrationDailyRewards> {
public:
    IntegrationDailyRewards() = default;
    // A copy has no subscription of its own until it becomes active.
    IntegrationDailyRewards(const IntegrationDailyRewards& o) : ComponentT(o) {}

    void onEnable() override;
    void onDisable() override;
    void OnClaimPrizeDailyRewards(int day);

    static void describe(TypeBuilder<IntegrationDailyRewards>& b);

private:
    SubscriptionHandle subscription_ = 0;
};

}  // namespace rv::game
