#pragma once
// Ads on the desktop: there is no ad network here, so every request is recorded and
// answered as "no ad loaded". Answers still go through the main-thread queue, exactly as
// a real network's would, so the game's callback paths are exercised.
#include "platform/services/ads.h"

namespace rv {

class Log;

class DesktopAds final : public Ads {
public:
    DesktopAds(Log& log, MainThreadQueue& mainThread) : log_(log), mainThread_(mainThread) {}

    void initialise(Completion onInitialised) override;
    void showBanner(BannerPosition position, BannerSize size) override;
    void showInterstitial() override;
    bool isRewardedInterstitialReady() const override { return false; }
    void showRewardedInterstitial(RewardCallback onDone) override;
    bool isRewardedVideoReady() const override { return false; }
    void showRewardedVideo(RewardCallback onDone) override;
    void showAppOpen() override;

    AppStateNotifier& appStateNotifier() override { return appState_; }
    MainThreadQueue& mainThreadExecutor() override { return mainThread_; }
    const std::vector<AdRequest>& requests() const override { return requests_; }

    int initialiseCount() const { return initialiseCount_; }

private:
    void noAdLoaded(AdRequest request);
    void answerNoReward(RewardCallback onDone);

    Log& log_;
    MainThreadQueue& mainThread_;
    AppStateNotifier appState_;
    std::vector<AdRequest> requests_;
    int initialiseCount_ = 0;
};

}  // namespace rv
