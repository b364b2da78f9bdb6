// The desktop's house ads on the real play scene: the "+50 Free coins" card pays after a
// watched card and nothing after an early close; interstitial cards close after 2 seconds;
// the game takes no input under a card; --ads none records requests only.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/core/pref_keys.h"
#include "platform/input/input.h"

namespace rv::testing {
namespace {

void houseAds(app::Options& o) { o.ads = app::AdsMode::House; }
// A player past the tutorial and the first minutes, to whom the house ads may show a card.
void seasonedPlayer(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 1);
    p.setInt(game::pref::kRated, 1);
    p.setInt(game::pref::kNewPlayerSeconds, 300);
}

TEST(HouseAds, AWatchedVideoPaysFiftyCoins) {
    AdsSession a(houseAds);
    EXPECT_SCENARIO(a.s, R"(
        let start coins
        press rewardedAdsReward
        frames 1
        expect count.name("HouseAdCanvas") == 1
        expect ads.count("rewarded") == 1
        expect obj("Countdown").text == "Reward in 5 s"
        press OpenStorePage
        expect urls.last == "market://details?id=com.renovara.carwash"
        wait 5.1
        expect obj("Countdown").text contains "Reward earned"
        expect coins == $start
        press Close
        frames 2
        expect count.name("HouseAdCanvas") == 0
        expect coins == $start + 50
        expect log.count("rewarded house ad watched") == 1
    )");
}

// Closing early pays nothing; the Escape that closed the card does not reach the game.
TEST(HouseAds, ClosingEarlyPaysNothingAndTheGameGetsNoInputUnderTheCard) {
    AdsSession a(houseAds);
    EXPECT_SCENARIO(a.s, R"(
        let start coins
        press rewardedAdsReward
        wait 1
        key press Escape
        frames 2
        expect count.name("HouseAdCanvas") == 0
        expect not ctl.ExitConfoPanel.active
        expect coins == $start
        expect log.count("rewarded house ad closed early") == 1
        key press Escape
        expect ctl.ExitConfoPanel.active
    )");
}

// An interstitial card can be closed after 2 seconds only; the next one needs a pause.
TEST(HouseAds, AnInterstitialCardClosesAfterTwoSeconds) {
    AdsSession a(houseAds, seasonedPlayer);
    EXPECT_SCENARIO(a.s, R"(
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 1
        expect obj("HouseAdCanvas").child(1).child(5).name == "CloseButton"
        expect not obj("HouseAdCanvas").child(1).child(5).active
        wait 1
        key press Escape
        expect count.name("HouseAdCanvas") == 1
        expect not ctl.ExitConfoPanel.active
        wait 1.1
        expect obj("HouseAdCanvas").child(1).child(5).active
        key press Escape
        frames 1
        expect count.name("HouseAdCanvas") == 0
        expect not ctl.ExitConfoPanel.active
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 0
        expect ads.count("interstitial") == 2
    )");
}

// A card that comes up under a finger: the press that was already down, and every press and
// Escape in the card's first half second, do nothing; a tap after that opens the store page.
TEST(HouseAds, ACardIgnoresPressesFromBeforeItAndInItsFirstHalfSecond) {
    AdsSession a(houseAds, seasonedPlayer);
    EXPECT_SCENARIO(a.s, R"(
        call Tutorial
        wait 1.5
        touch down 0 640 300
        frames 2
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 1
        tap @"Picture"
        frames 2
        wait 0.3
        tap @"Picture"
        frames 2
        expect urls.count == 0
        wait 0.3
        touch up 0 640 300
        frames 2
        expect urls.count == 0
        expect ctl.click == false
        expect count.name("HouseAdCanvas") == 1
        tap @"Picture"
        frames 2
        expect urls.count == 1
    )");
    EXPECT_SCENARIO(a.s, R"(
        wait 2
        press Close
        frames 2
        call rewardedAdsReward
        frames 1
        tap @"CloseButton"
        frames 1
        key press Escape
        frames 2
        expect count.name("HouseAdCanvas") == 1
        wait 0.5
        tap @"CloseButton"
        frames 2
        expect count.name("HouseAdCanvas") == 0
        expect log.count("rewarded house ad closed early") == 1
    )");
}

// Any card that comes up by itself is quiet at first too: the rate prompt.
TEST(HouseAds, TheRatePromptIgnoresPressesInItsFirstHalfSecond) {
    AdsSession a(houseAds, [](PrefsStore& p) { p.setInt(game::pref::kTutorial, 1); });
    EXPECT_SCENARIO(a.s, R"(
        call OpanRatePanel
        wait 0.3
        tap @"RateButton"
        frames 2
        expect urls.count == 0
        wait 0.5
        tap @"RateButton"
        frames 2
        expect urls.count == 1
    )");
}

// The card lies over a scene load and still closes; the new scene gets the input back.
TEST(HouseAds, ACardOutlivesARestart) {
    AdsSession a(houseAds);
    EXPECT_SCENARIO(a.s, "press rewardedAdsReward\nframes 1");
    a.s.controller()->Restart();
    a.s.frames(3);
    EXPECT_SCENARIO(a.s, R"(
        expect count.name("HouseAdCanvas") == 1
        press Close
        frames 2
        expect count.name("HouseAdCanvas") == 0
    )");
    EXPECT_FALSE(a.s.engine().get<Input>().blocked());
}

TEST(HouseAds, WithAdsNoneRequestsAreOnlyRecorded) {
    AdsSession a([](app::Options& o) { o.ads = app::AdsMode::None; });
    EXPECT_SCENARIO(a.s, R"(
        let start coins
        call ads_Interstational
        press rewardedAdsReward
        frames 2
        expect count.name("HouseAdCanvas") == 0
        expect ads.count("interstitial") >= 1
        expect coins == $start
        expect log.count("no rewarded ad ready") == 1
    )");
}

}  // namespace
}  // namespace rv::testing
