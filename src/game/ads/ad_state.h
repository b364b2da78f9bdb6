#pragma once
// What the play controller keeps of the ads: the interstitial's pacing timer and the
// "More games" panel with the cross-promotion carousel.
#include "platform/core/ref.h"

namespace rv {
class Object;
}

namespace rv::game {

struct AdState {
    float ads_timer = 90.f;
    Ref<Object> moreGamesPanel;
};

}  // namespace rv::game
