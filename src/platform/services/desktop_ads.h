#pragma once
// Ads on the desktop: there is no ad network here, so every request is recorded. In the
// record-only mode every request is answered as "no ad loaded". In the house-ads mode a
// presenter shows the maker's own cards instead: a rewarded video is a card with a countdown
// that pays when watched to the end, and interstitials and app-open ads are cards the player
// can close after a moment. Answers go through the main-thread queue, exactly as a real
// network's would, so the game's callback paths are exercised.
#include <functional>

#include "platform/services/ads.h"

namespace rv {

class Log;

// Shows one full-screen house ad at a time.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual bool showing() const = 0;
    // Shows a card for an ad of this kind; done(watched) is called once, when it closes.
    // Rewarded: watched means it ran to the end.
    virtual void present(AdKind kind, std::function<void(bool watched)> done) = 0;
    // Seconds of real time, the clock of the pause between cards.
    virtual double now() const = 0;
};

class DesktopAds final : public Ads {
public:
    // A house ad that is not rewarded shows at most once in this many seconds (a network
    // needs time to load the next one).
    static constexpr double kHouseAdGap = 30.0;

    DesktopAds(Log& log, MainThreadQueue& mainThread) : log_(log), mainThread_(mainThread) {}

    // Null: record-only. The presenter must outlive its use here.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    bool houseAds() const { return presenter_ != nullptr; }

    void initialise(Completion onInitialised) override;
    void showBanner(BannerPosition position, BannerSize size) override;
    void showInterstitial() override;
    bool isRewardedInterstitialReady() const override { return false; }
    void showRewardedInterstitial(RewardCallback onDone) override;
    bool isRewardedVideoReady() const override;
    void showRewardedVideo(RewardCallback onDone) override;
    void showAppOpen() override;
    void setFillPolicy(AdFillPolicy* policy) override { policy_ = policy; }
    AdFillPolicy* fillPolicy() const override { return policy_; }

    AppStateNotifier& appStateNotifier() override { return appState_; }
    MainThreadQueue& mainThreadExecutor() override { return mainThread_; }
    const std::vector<AdRequest>& requests() const override { return requests_; }

    int initialiseCount() const { return initialiseCount_; }

private:
    void noAdLoaded(AdRequest request);
    void answerNoReward(RewardCallback onDone);
    // Interstitials and app-open ads: a card when one may show, else "no ad loaded".
    void showClosable(AdKind kind);

    Log& log_;
    MainThreadQueue& mainThread_;
    AdPresenter* presenter_ = nullptr;
    AdFillPolicy* policy_ = nullptr;
    AppStateNotifier appState_;
    std::vector<AdRequest> requests_;
    int initialiseCount_ = 0;
    double lastClosableEnd_ = -1e9;
};

}  // namespace rv
