#include "game/core/ray_cast_sript.h"

namespace rv::game {

int rayCastSript::AppAmount() const { return 0; }
void rayCastSript::AppAmount([[maybe_unused]] int add) {}
void rayCastSript::AddReward() {}
void rayCastSript::GetReward() {}
void rayCastSript::CoinsAnimation() {}
void rayCastSript::DeavtiveRewardBox() {}
void rayCastSript::rewardedAdsReward() {}
void rayCastSript::AdsReward([[maybe_unused]] bool a) {}
void rayCastSript::CoinsAnimationOnWatchAd() {}

}  // namespace rv::game
