#include "game/ads/ads.h"

#include "game/core/global_values.h"
#include "game/core/ray_cast_sript.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

namespace {

// Only logs here and hands the request to the main thread: the system may report from
// another thread.
void appStateChanged(Log& log, rv::Ads& ads, AppState state) {
    log.info(std::string("App State is ") + appStateName(state));
    ads.mainThreadExecutor().post([&ads, state] {
        if (state == AppState::Foreground) ads.showAppOpen();
    });
}

}  // namespace

void Ads::start() {
    // Class-wide, so a second load of the play scene (a restart) finds it set.
    if (GlobalValues::adsActive) return;
    Services& s = engine().get<Services>();
    s.analytics().initialise();
    if (!myAds) throw NullReferenceError("Ads has no ads object template");
    Object& ads = engine().instantiate(*myAds);
    ads.setName("Ads");
    engine().dontDestroyOnLoad(ads);
    ads.setActive(true);
    GlobalValues::adsActive = true;
}

void Ads::describe(TypeBuilder<Ads>& b) { b.field("myAds", &Ads::myAds); }

void AdManager::awake() {
    Services& s = engine().get<Services>();
    Ref<AdManager> self(this);
    s.ads().initialise([self] {
        if (self) self->OnInitialized();
    });
    Log* log = &engine().log();
    rv::Ads* ads = &s.ads();
    // The handler uses only the services, which outlive every scene, never this component.
    subscription_ =
        s.ads().appStateNotifier().subscribe([log, ads](AppState state) { appStateChanged(*log, *ads, state); });
}

void AdManager::onDestroy() {
    if (!subscription_) return;
    if (Services* s = engine().find<Services>()) s->ads().appStateNotifier().unsubscribe(subscription_);
    subscription_ = 0;
}

void AdManager::OnInitialized() { engine().get<Services>().ads().showBanner(BannerPosition::Top, BannerSize::Smart); }

void AdManager::OnAppStateChanged(AppState state) {
    appStateChanged(engine().log(), engine().get<Services>().ads(), state);
}

void AdManager::describe(TypeBuilder<AdManager>& b) { b.op("OnInitialized", &AdManager::OnInitialized); }

void AdsMessages::Show_Interstitial_Ads() { engine().get<Services>().ads().showInterstitial(); }

void AdsMessages::Show_Video_Ads() {
    rv::Ads& ads = engine().get<Services>().ads();
    if (!ads.isRewardedVideoReady()) {
        engine().log().info("no rewarded ad ready");
        return;
    }
    Engine* e = &engine();
    ads.showRewardedVideo([e](bool earned) {
        // The controller of whatever play scene is up when the answer comes.
        if (rayCastSript* c = findController(*e)) c->AdsReward(earned);
    });
}

void AdsMessages::describe(TypeBuilder<AdsMessages>& b) {
    b.op("Show_Interstitial_Ads", &AdsMessages::Show_Interstitial_Ads)
        .op("Show_Video_Ads", &AdsMessages::Show_Video_Ads);
}

}  // namespace rv::game
