// The ads object and its start, the app-state handling and the interstitial pacing, on the
// real play scene.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/ad_state.h"
#include "game/ads/ads_testing.h"
#include "game/core/ray_cast_sript.h"
#include "platform/render/line_renderer.h"
#include "platform/services/desktop_ads.h"
#include "platform/services/desktop_analytics.h"

namespace rv::testing {
namespace {

int objectsNamed(Engine& e, const char* name) {
    int n = 0;
    e.visit([&](Object& o) {
        if (o.name() == name) ++n;
        return true;
    });
    return n;
}

TEST(AdsStart, OneAdsObjectAndOneAnalyticsStartAcrossARestart) {
    AdsSession a;
    auto& ads = dynamic_cast<DesktopAds&>(a.services().ads());
    auto& analytics = dynamic_cast<DesktopAnalytics&>(a.services().analytics());
    EXPECT_TRUE(analytics.initialised());
    EXPECT_EQ(objectsNamed(a.s.engine(), "Ads"), 1);
    EXPECT_EQ(ads.initialiseCount(), 1);
    EXPECT_EQ(a.ads(AdKind::Banner), 1);  // asked for once the service is ready
    // The debug view's line goes through its six points and is never drawn.
    auto* line = a.s.engine().findObjectOfType<game::AdsTesting>()->graphLine.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 6);
    EXPECT_FLOAT_EQ(line->points[5].x - line->points[0].x, 1.f);
    EXPECT_FALSE(line->enabled());

    a.s.controller()->Restart();
    a.s.frames(4);
    ASSERT_NE(a.s.controller(), nullptr);
    EXPECT_EQ(objectsNamed(a.s.engine(), "Ads"), 1);
    EXPECT_EQ(ads.initialiseCount(), 1);
    EXPECT_EQ(a.logCount("analytics: initialised"), 1);
    EXPECT_EQ(a.ads(AdKind::Banner), 1);
}

TEST(AdsStart, TheAdsObjectAnswersTheAdButtonsAndTheirAbsenceIsLogged) {
    AdsSession a;
    EXPECT_SCENARIO(a.s, R"(
        call GoogleInterstitialAds
        expect ads.count("interstitial") == 1
        call GoogleVideoAd
        expect log.count("has no receiver") == 0
        expect log.count("No Ad Object Found") == 0
    )");
    a.s.engine().destroy(*a.s.engine().findObject("Ads"));
    a.s.frames(1);
    EXPECT_SCENARIO(a.s, R"(
        call GoogleInterstitialAds
        call GoogleVideoAd
        expect log.count("No Ad Object Found") == 2
        expect ads.count("interstitial") == 1
        frames 2
        expect ctl.MainMenu.active
    )");
}

TEST(AppState, BackgroundThenForegroundAsksForOneAppOpenAdOnTheNextFrame) {
    AdsSession a;
    auto& host = a.s.host();
    ASSERT_TRUE(host.focus(false).ok());
    ASSERT_TRUE(host.focus(true).ok());
    EXPECT_EQ(a.logCount("App State is Background"), 1);
    EXPECT_EQ(a.logCount("App State is Foreground"), 1);
    EXPECT_EQ(a.ads(AdKind::AppOpen), 0);  // the request waits for the main thread's turn
    a.s.frames(1);
    EXPECT_EQ(a.ads(AdKind::AppOpen), 1);
    // The window reports changes only: a second "gained" is no new return.
    ASSERT_TRUE(host.focus(true).ok());
    a.s.frames(2);
    EXPECT_EQ(a.ads(AdKind::AppOpen), 1);
}

// A scene value of 30 s: the first interstitial 30 s in, then every 90 s; a request made by an
// event (here a job e-mail 10 s after the first) starts the 90 s again.
TEST(Pacing, FirstInterstitialAtTheSceneValueThenEveryNinetySeconds) {
    AdsSession a([](app::Options& o) { o.fps = 10; });
    auto& c = *a.s.controller();
    c.adState().ads_timer = 30.f;
    c.play();
    const int before = a.ads(AdKind::Interstitial);
    a.s.seconds(29.5f);
    EXPECT_EQ(a.ads(AdKind::Interstitial), before);
    a.s.seconds(1.f);
    EXPECT_EQ(a.ads(AdKind::Interstitial), before + 1);
    a.s.seconds(9.5f);  // 40 s in
    c.GenrateEmail();
    EXPECT_EQ(a.ads(AdKind::Interstitial), before + 2);
    a.s.seconds(89.5f);
    EXPECT_EQ(a.ads(AdKind::Interstitial), before + 2);
    a.s.seconds(1.f);
    EXPECT_EQ(a.ads(AdKind::Interstitial), before + 3);
}

TEST(AdsStart, ANormalRunSendsNoEventBeforeTheAnalyticsStart) {
    AdsSession a;
    EXPECT_SCENARIO(a.s, R"(
        press LikeUs
        call YesGoingForRate
        call play
        wait 1.5
        call GenrateEmail
        call pauseResumeButton
        frames 2
        press ShareScreenshotWithText
        until shares.count == 1 3
        expect events.count(":Social:LikeUs") == 1
        expect events.count(":Social:Rate") == 1
        expect events.count(":Emailsgenerated:GenerateEmail") == 1
        expect events.count(":Social:Share") == 1
        expect log.count("event before initialise") == 0
    )");
}

}  // namespace
}  // namespace rv::testing
