#pragma once
// The ads object and its start. `Ads` sits on the play scene and, once per run of the
// program, starts the analytics and makes the ads object from its template; the object is
// named "Ads" and outlives scene loads. On it, `AdManager` starts the ads service (banner
// once ready, an app-open ad on coming back to the foreground) and `AdsMessages` answers
// the messages the controller's ad buttons send it.
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/services/ads.h"

namespace rv::game {

class Ads : public ComponentT<Ads> {
public:
    Ref<Object> myAds;  // template of the ads object (inactive)

    void start() override;

    static void describe(TypeBuilder<Ads>& b);
};

class AdManager : public ComponentT<AdManager> {
public:
    AdManager() = default;
    // A copy subscribes on its own creation.
    AdManager(const AdManager& o) : ComponentT(o) {}

    void awake() override;
    void onDestroy() override;

    void OnInitialized();
    // May run outside the main thread: it only logs and hands the request to the
    // service's main-thread executor.
    void OnAppStateChanged(AppState state);

    static void describe(TypeBuilder<AdManager>& b);

private:
    SubscriptionHandle subscription_ = 0;
};

class AdsMessages : public ComponentT<AdsMessages> {
public:
    void Show_Interstitial_Ads();
    // A watched video pays like the main menu's watch-ad button.
    void Show_Video_Ads();

    static void describe(TypeBuilder<AdsMessages>& b);
};

}  // namespace rv::game
