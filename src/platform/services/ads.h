#pragma once
// The advertising package as the game sees it, plus the mobile-ads SDK's app-state
// notifier and main-thread executor. Ad callbacks arrive on the main thread; the app-state
// notification is the one exception (see AppStateNotifier).
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/main_thread.h"
#include "platform/services/notifier.h"

namespace rv {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class BannerPosition { Top };
enum class BannerSize { Smart };
enum class AppState { Background, Foreground };

// "banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen" (scenario names).
const char* adKindName(AdKind kind);
std::optional<AdKind> adKindFromName(std::string_view name);
// "Background" or "Foreground".
const char* appStateName(AppState state);

// Raised from whatever thread the system reports on; handlers run on that thread.
using AppStateNotifier = Notifier<AppState>;

struct AdRequest {
    AdKind kind = AdKind::Banner;
    BannerPosition position = BannerPosition::Top;  // banners only
    BannerSize size = BannerSize::Smart;            // banners only
};

// What the game knows of the moment and an ad network's fill does not: asked before a card the
// player did not ask for comes up (interstitial, app-open), and told when one does. The
// requests themselves are made and recorded all the same.
class AdFillPolicy {
public:
    virtual ~AdFillPolicy() = default;
    virtual bool mayFill(AdKind kind) = 0;
    virtual void filled(AdKind kind) = 0;
};

class Ads {
public:
    using Completion = std::function<void()>;
    using RewardCallback = std::function<void(bool earned)>;

    virtual ~Ads() = default;

    virtual void initialise(Completion onInitialised) = 0;
    virtual void showBanner(BannerPosition position, BannerSize size) = 0;
    virtual void showInterstitial() = 0;
    virtual bool isRewardedInterstitialReady() const = 0;
    virtual void showRewardedInterstitial(RewardCallback onDone) = 0;
    virtual bool isRewardedVideoReady() const = 0;
    virtual void showRewardedVideo(RewardCallback onDone) = 0;
    virtual void showAppOpen() = 0;

    // Null: none. A network that paces its own fill may ignore it; the house ads follow it.
    virtual void setFillPolicy(AdFillPolicy* policy) { (void)policy; }
    virtual AdFillPolicy* fillPolicy() const { return nullptr; }

    virtual AppStateNotifier& appStateNotifier() = 0;
    // The SDK's main-thread executor: work posted here runs during the next frame.
    virtual MainThreadQueue& mainThreadExecutor() = 0;

    // Every show request so far, in order (availability checks are not requests).
    virtual const std::vector<AdRequest>& requests() const = 0;
    int requestCount(AdKind kind) const;
};

}  // namespace rv
