#include "game/ads/ad_state.h"
#include "game/core/ray_cast_sript.h"

namespace rv::game {

// The interstitial pacing, the ad calls and "More games": fields by name, operations by name.
void rayCastSript::describeAds(TypeBuilder<rayCastSript>& b) {
    b.field("ads_timer", &rayCastSript::adState, &AdState::ads_timer);
    b.field("moreGamesPanel", &rayCastSript::adState, &AdState::moreGamesPanel);
    b.op("ads_Interstational", &rayCastSript::ads_Interstational);
    b.op("MoreGames", &rayCastSript::MoreGames);
    b.op("GoogleInterstitialAds", &rayCastSript::GoogleInterstitialAds);
    b.op("GoogleVideoAd", &rayCastSript::GoogleVideoAd);
}

}  // namespace rv::game
