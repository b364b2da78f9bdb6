/*
 * Passes both ad requests as messages to the object named "Ads", dropping them silently if none
 * exists; ads_Interstational does nothing.
 */
#include "game/core/ray_cast_sript.h"

#include "platform/scene/engine.h"

namespace rv::game {

void AdsCalling::GoogleInterstitialAds() {
    if (Object* ads = engine().findObject("Ads")) ads->sendMessage("Show_Interstitial_Ads");
}
void AdsCalling::GoogleVideoAd() {
    if (Object* ads = engine().findObject("Ads")) ads->sendMessage("Show_Video_Ads");
}

void rayCastSript::ads_Interstational() {}

}  // namespace rv::game
