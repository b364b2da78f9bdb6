// The "More games" panel: the cross-promotion carousel, opened from the main menu.
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"

namespace rv::game {

void rayCastSript::MoreGames() {
    if (isActive(moreGamesPanel)) {
        closePanel(moreGamesPanel, {});
        return;
    }
    openPanel(moreGamesPanel, true);
}

void rayCastSript::describe_ads(TypeBuilder<rayCastSript>& b) {
    b.field("moreGamesPanel", &rayCastSript::moreGamesPanel);
    b.op("MoreGames", &rayCastSript::MoreGames);
    b.op("GoogleInterstitialAds", &rayCastSript::GoogleInterstitialAds);
    b.op("GoogleVideoAd", &rayCastSript::GoogleVideoAd);
}

}  // namespace rv::game
