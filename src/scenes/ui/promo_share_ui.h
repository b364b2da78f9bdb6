#pragma once
// The play scene's cross-promotion, sharing and ads pieces, each built after the HUD and the
// menus they hang on.
#include "platform/scene/engine.h"

namespace rv::game {
class PlayParts;
}

namespace rv::scenes {

// The "More games" panel (`moreGamesPanel`) with the carousel (`CustomAds`) and its six
// holders, on a canvas over the panels' dim layer, and its button on the main menu.
void buildMoreGames(Engine& engine, const game::PlayParts& c);
// The share component (`Test`) and its buttons: Share on the pause panel and the tablet,
// "Save a picture" and "Delete saved pictures" on the settings panel.
void buildShareButtons(Engine& engine, const game::PlayParts& c);
// The ads start (`Ads`) with the ads object's template, and the hidden ads debug view.
void buildAdsObjects(Engine& engine);

}  // namespace rv::scenes
