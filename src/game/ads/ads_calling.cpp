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
    ads_timer = 90.f;
    engine().get<Services>().ads().showInterstitial();
}

}  // namespace rv::game
