#include "platform/services/desktop_ads.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"

namespace rv {

void DesktopAds::initialise(Completion onInitialised) {
    ++initialiseCount_;
    log_.info("ads: initialised (desktop, no ad network)");
    if (onInitialised) mainThread_.post(std::move(onInitialised));
}

void DesktopAds::showBanner(BannerPosition position, BannerSize size) {
    noAdLoaded(AdRequest{AdKind::Banner, position, size});
}

void DesktopAds::showInterstitial() { noAdLoaded(AdRequest{AdKind::Interstitial}); }

void DesktopAds::showRewardedInterstitial(RewardCallback onDone) {
    noAdLoaded(AdRequest{AdKind::RewardedInterstitial});
    answerNoReward(std::move(onDone));
}

void DesktopAds::showRewardedVideo(RewardCallback onDone) {
    noAdLoaded(AdRequest{AdKind::Rewarded});
    answerNoReward(std::move(onDone));
}

void DesktopAds::showAppOpen() { noAdLoaded(AdRequest{AdKind::AppOpen}); }

void DesktopAds::noAdLoaded(AdRequest request) {
    requests_.push_back(request);
    log_.info(std::string("ads: no ") + adKindName(request.kind) + " ad loaded");
}

void DesktopAds::answerNoReward(RewardCallback onDone) {
    if (!onDone) return;
    mainThread_.post([cb = std::move(onDone)] { cb(false); });
}

}  // namespace rv
