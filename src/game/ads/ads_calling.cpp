#include "game/core/ray_cast_sript.h"

#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

void AdsCalling::GoogleInterstitialAds() {
    if (Object* ads = engine().findObject("Ads")) ads->sendMessage("Show_Interstitial_Ads");
}
void AdsCalling::GoogleVideoAd() {
    if (Object* ads = engine().findObject("Ads")) ads->sendMessage("Show_Video_Ads");
}

void rayCastSript::ads_Interstational() {
    // Every interstitial the game asks for restarts the 90-second pause before the next.
    ads_timer = 90.f;
    if (Services* s = engine().find<Services>()) s->ads().showInterstitial();
}

}  // namespace rv::game
