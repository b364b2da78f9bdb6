// The "More games" panel: the cross-promotion carousel, opened from the main menu.
#include "game/ads/ad_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"

namespace rv::game {

void rayCastSript::MoreGames() {
    if (isActive(adState().moreGamesPanel)) {
        closePanel(adState().moreGamesPanel, {});
        return;
    }
    openPanel(adState().moreGamesPanel, true);
}

}  // namespace rv::game
