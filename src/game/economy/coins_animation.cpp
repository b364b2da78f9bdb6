#include "game/economy/coins_animation.h"

namespace rv::game {

void CoinsAnimation::PopUpCoins(glm::vec3 pos) { DestPoint = pos; }
void CoinsAnimation::MoveTowardPos() {}
void CoinsAnimation::AddCoin() {}
void CoinsAnimation::describe(TypeBuilder<CoinsAnimation>& b) {
    b.op("MoveTowardPos", &CoinsAnimation::MoveTowardPos).op("AddCoin", &CoinsAnimation::AddCoin);
    b.field("DestPoint", &CoinsAnimation::DestPoint);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int) {}
void IntegrationDailyRewards::describe(TypeBuilder<IntegrationDailyRewards>& b) {
    b.op("OnClaimPrizeDailyRewards", &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

}  // namespace rv::game
