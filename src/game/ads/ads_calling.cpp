#include "game/core/ray_cast_sript.h"

#include "game/ads/ad_state.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

namespace {

void sendToAdsObject(Engine& engine, const char* message) {
    Object* ads = engine.findObject("Ads");
    if (!ads) {
        engine.log().info("No Ad Object Found");
        return;
    }
    ads->sendMessage(message);
}

}  // namespace

void AdsCalling::GoogleInterstitialAds() { sendToAdsObject(engine(), "Show_Interstitial_Ads"); }
void AdsCalling::GoogleVideoAd() { sendToAdsObject(engine(), "Show_Video_Ads"); }

void rayCastSript::ads_Interstational() {
    // Every interstitial the game asks for restarts the 90-second pause before the next.
    adState().ads_timer = 90.f;
    if (Services* s = engine().find<Services>()) s->ads().showInterstitial();
}

}  // namespace rv::game
