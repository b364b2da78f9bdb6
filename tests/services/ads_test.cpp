/*
 * Checks that the desktop ad service answers through a queue instead of on the spot. The fixture
 * puts the service over a log and a main-thread queue, and the tests read its behaviour from the
 * callbacks, the recorded requests and the log lines. A callback runs during drain(), so a test
 * that expects one has to drain first. The last test adds a second thread, where the app-state
 * handler runs while the ad it asks for waits in the queue.
 */
#include "platform/services/desktop_ads.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "support/platform_marks.h"

namespace {

class DesktopAdsTest : public ::testing::Test {
protected:
    DesktopAdsTest() { log.setEcho(false); }
    rv::Log log;
    rv::MainThreadQueue queue;
    // Refers to the two members above, so it is declared after them: they are built before it and
    // destroyed after it.
    rv::DesktopAds ads{log, queue};
};

TEST_F(DesktopAdsTest, CallbacksArriveOnlyWhenTheQueueIsDrained) {
    bool initialised = false;
    std::vector<bool> rewards;

    ads.initialise([&] { initialised = true; });
    ads.showRewardedVideo([&](bool earned) { rewards.push_back(earned); });
    ads.showRewardedInterstitial([&](bool earned) { rewards.push_back(earned); });

    EXPECT_FALSE(initialised);
    EXPECT_TRUE(rewards.empty());
    queue.drain();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(rewards, (std::vector<bool>{false, false}));
}

TEST_F(DesktopAdsTest, EveryShowIsRecordedAndAnsweredNoAdLoaded) {
    EXPECT_FALSE(ads.isRewardedVideoReady());
    EXPECT_FALSE(ads.isRewardedInterstitialReady());

    ads.showBanner(rv::BannerPosition::Top, rv::BannerSize::Smart);
    ads.showInterstitial();
    ads.showInterstitial();
    // A null callback is accepted: the show is still recorded, and nothing is queued for it, which
    // the empty-queue check at the end relies on.
    ads.showRewardedVideo(nullptr);
    ads.showRewardedInterstitial(nullptr);
    ads.showAppOpen();

    std::vector<rv::AdKind> kinds;
    for (const auto& r : ads.requests()) kinds.push_back(r.kind);
    using K = rv::AdKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Banner, K::Interstitial, K::Interstitial, K::Rewarded, K::RewardedInterstitial,
                                     K::AppOpen}));
    // Scenarios count by these names.
    const std::pair<const char*, int> counts[] = {
        {"banner", 1}, {"interstitial", 2}, {"rewarded", 1}, {"rewardedInterstitial", 1}, {"appOpen", 1}};
    for (auto [name, n] : counts) {
        ASSERT_TRUE(rv::adKindFromName(name).has_value()) << name;
        EXPECT_EQ(ads.requestCount(*rv::adKindFromName(name)), n) << name;
        // The words on both sides of the name keep the counts apart: the line for
        // rewardedInterstitial does not contain "no rewarded ad loaded".
        EXPECT_EQ(log.count(std::string("ads: no ") + name + " ad loaded"), n) << name;
    }
    EXPECT_FALSE(rv::adKindFromName("native").has_value());
    EXPECT_TRUE(queue.empty());
}

// The SDK reports app state on its own thread; handlers run there and hand work to the
// executor, which is the engine's main-thread queue.
TEST_F(DesktopAdsTest, AppStateIsRaisedOnTheReportingThreadAndWorkRunsAtDrain) {
    RV_NEEDS_THREADS();
    std::thread::id handlerThread;
    auto handle = ads.appStateNotifier().subscribe([&](rv::AppState state) {
        handlerThread = std::this_thread::get_id();
        if (state == rv::AppState::Foreground) ads.mainThreadExecutor().post([&] { ads.showAppOpen(); });
    });

    std::thread sdk([&] { ads.appStateNotifier().raise(rv::AppState::Foreground); });
    // Taken before join(), because a joined thread object no longer holds its id. The join also
    // makes the handler's write to handlerThread visible to the check below.
    std::thread::id sdkThread = sdk.get_id();
    sdk.join();

    EXPECT_EQ(handlerThread, sdkThread);
    EXPECT_EQ(ads.requestCount(rv::AdKind::AppOpen), 0);
    EXPECT_EQ(&ads.mainThreadExecutor(), &queue);
    queue.drain();
    EXPECT_EQ(ads.requestCount(rv::AdKind::AppOpen), 1);

    EXPECT_TRUE(ads.appStateNotifier().unsubscribe(handle));
    ads.appStateNotifier().raise(rv::AppState::Foreground);
    queue.drain();
    EXPECT_EQ(ads.requestCount(rv::AdKind::AppOpen), 1);
}

}  // namespace
