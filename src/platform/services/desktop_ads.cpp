/*
 * Answers the game's ad requests where no network exists: each one is recorded and logged, then
 * either a presenter card comes up or the request counts as not loaded. Rewarded results go back
 * through the main-thread queue, so a caller's callback does not run inside its own show call.
 */
#include "platform/services/desktop_ads.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"

namespace rv {

void DesktopAds::initialise(Completion onInitialised) {
    ++initialiseCount_;
    log_.info(houseAds() ? "ads: initialised (desktop, house ads)" : "ads: initialised (desktop, no ad network)");
    if (onInitialised) mainThread_.post(std::move(onInitialised));
}

void DesktopAds::showBanner(BannerPosition position, BannerSize size) {
    // No strip over the HUD on the desktop, house ads or not.
    noAdLoaded(AdRequest{AdKind::Banner, position, size});
}

void DesktopAds::showInterstitial() { showClosable(AdKind::Interstitial); }

void DesktopAds::showRewardedInterstitial(RewardCallback onDone) {
    noAdLoaded(AdRequest{AdKind::RewardedInterstitial});
    answerNoReward(std::move(onDone));
}

bool DesktopAds::isRewardedVideoReady() const { return presenter_ && !presenter_->showing(); }

void DesktopAds::showRewardedVideo(RewardCallback onDone) {
    if (!isRewardedVideoReady()) {
        noAdLoaded(AdRequest{AdKind::Rewarded});
        answerNoReward(std::move(onDone));
        return;
    }
    requests_.push_back(AdRequest{AdKind::Rewarded});
    log_.info("ads: house ad shown (rewarded)");
    // The lambda holds this, so the object must outlive the open card.
    presenter_->present(AdKind::Rewarded, [this, cb = std::move(onDone)](bool watched) {
        log_.info(watched ? "ads: rewarded house ad watched" : "ads: rewarded house ad closed early");
        if (cb) mainThread_.post([cb, watched] { cb(watched); });
    });
}

void DesktopAds::showAppOpen() { showClosable(AdKind::AppOpen); }

void DesktopAds::showClosable(AdKind kind) {
    // The policy comes last, so it is asked only when a card could otherwise show. Interstitials
    // and app-open cards share one gap: after either closes at 100 s, both wait until 130 s. The
    // start value of -1e9 lets the first card through.
    const bool can = presenter_ && !presenter_->showing() && presenter_->now() - lastClosableEnd_ >= kHouseAdGap &&
                     (!policy_ || policy_->mayFill(kind));
    if (!can) {
        noAdLoaded(AdRequest{kind});
        return;
    }
    requests_.push_back(AdRequest{kind});
    log_.info(std::string("ads: house ad shown (") + adKindName(kind) + ")");
    if (policy_) policy_->filled(kind);
    // The gap counts from closing, not opening; rewarded cards leave it alone.
    presenter_->present(kind, [this](bool) { lastClosableEnd_ = presenter_ ? presenter_->now() : 0.0; });
}

void DesktopAds::noAdLoaded(AdRequest request) {
    requests_.push_back(request);
    log_.info(std::string("ads: no ") + adKindName(request.kind) + " ad loaded");
}

void DesktopAds::answerNoReward(RewardCallback onDone) {
    // Calling an empty std::function from the queue would throw.
    if (!onDone) return;
    mainThread_.post([cb = std::move(onDone)] { cb(false); });
}

}  // namespace rv
