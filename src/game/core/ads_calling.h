#pragma once
// Base of the play controller: two ad requests that buttons on the scene may be bound to.
#include "platform/scene/component.h"

namespace rv::game {

class AdsCalling : public Component {
public:
    // Ask the object named "Ads" to show an interstitial / a rewarded video.
    void GoogleInterstitialAds();
    void GoogleVideoAd();
};

}  // namespace rv::game
