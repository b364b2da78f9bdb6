// How often the desktop's house ads come up by themselves: every request of the game is still
// made and recorded, but a card shows at most once per 3 minutes of play, never in the
// tutorial, in a player's first 5 minutes, within 5 s of a finished item or over a reward
// card, and an app-open card only after 30 minutes away.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/house_ad_pacing.h"
#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"

namespace rv::testing {
namespace {

using game::houseAdMayFill;
using game::HouseAdMoment;

// The pacing rules are checked first as a plain function, houseAdMayFill, on a table of moments,
// and then through whole sessions of the play scene with house ads switched on. Those sessions run
// scripts that let time pass, ask for an ad and count the HouseAdCanvas objects to see whether a
// card came up. Request counts and log lines are read beside it, so a request that was held back
// can be told from one that was never made.
TEST(HouseAdPacing, RulesForACardNobodyAskedFor) {
    HouseAdMoment seasoned;
    // 300 is the first value that passes, as the case with 299 shows. The other fields keep their
    // defaults, and the first case proves that none of those holds a card back.
    seasoned.playedSeconds = 300;
    struct Case {
        const char* what;
        AdKind kind;
        HouseAdMoment m;
        bool fills;
    };
    // Each change works on a fresh copy, so no case sees the fields another one set.
    auto with = [&](auto change) {
        HouseAdMoment m = seasoned;
        change(m);
        return m;
    };
    // Pairs such as 179 and 180 or 1799 and 1800 pin the limits as inclusive: the full time is
    // enough. The time after a finished item is tried at 4 and 6 only, so exactly 5 is left open.
    // A rewarded video fills even with no time played.
    const Case cases[] = {
        {"a seasoned player in play", AdKind::Interstitial, seasoned, true},
        {"a new player's fourth minute", AdKind::Interstitial, with([](auto& m) { m.playedSeconds = 299; }), false},
        {"in the tutorial", AdKind::Interstitial, with([](auto& m) { m.tutorial = true; }), false},
        {"2 min 59 s after the last card", AdKind::Interstitial, with([](auto& m) { m.sinceLastCard = 179; }), false},
        {"3 minutes after the last card", AdKind::Interstitial, with([](auto& m) { m.sinceLastCard = 180; }), true},
        {"4 s after a finished item", AdKind::Interstitial, with([](auto& m) { m.sinceCompletion = 4; }), false},
        {"6 s after a finished item", AdKind::Interstitial, with([](auto& m) { m.sinceCompletion = 6; }), true},
        {"over the reward card", AdKind::Interstitial, with([](auto& m) { m.rewardCardUp = true; }), false},
        {"while the game is in the background", AdKind::Interstitial, with([](auto& m) { m.away = true; }), false},
        {"back after a minute", AdKind::AppOpen, with([](auto& m) { m.awaySeconds = 60; }), false},
        {"back after 29 minutes", AdKind::AppOpen, with([](auto& m) { m.awaySeconds = 1799; }), false},
        {"back after half an hour", AdKind::AppOpen, with([](auto& m) { m.awaySeconds = 1800; }), true},
        {"back after half an hour, in the tutorial", AdKind::AppOpen,
         with([](auto& m) { m.awaySeconds = 4000, m.tutorial = true; }), false},
        {"a rewarded video is asked for", AdKind::Rewarded, with([](auto& m) { m.playedSeconds = 0; }), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(houseAdMayFill(k.kind, k.m), k.fills);
    }
}

void houseAds(app::Options& o) {
    o.ads = app::AdsMode::House;
    o.fps = 20;  // minutes of play, quickly
}
// With 300 seconds already stored the player starts right at the new player limit, so the first
// request of a session can bring up a card.
void seasonedPlayer(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 1);
    p.setInt(game::pref::kRated, 1);
    p.setInt(game::pref::kNewPlayerSeconds, 300);
}

// In play the game asks for an interstitial every 90 s; a card comes up for every second ask.
TEST(HouseAdPacing, OneCardPerThreeMinutesOfPlayWhileEveryRequestIsMade) {
    // The card is about 172 s old at the first check, still under 180, and about 272 s old at the
    // second, which leaves room for one more card but not two. Comparing with $shown keeps the
    // test independent of how many cards came before.
    AdsSession a(houseAds, seasonedPlayer);
    EXPECT_SCENARIO(a.s, R"SCN(
        call Tutorial
        wait 1.5
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 1
        wait 2.1
        press Close
        frames 1
        let shown log.count("house ad shown (interstitial)")
        wait 170
        expect log.count("house ad shown (interstitial)") == $shown
        expect ads.count("interstitial") >= 2
        wait 100
        expect log.count("house ad shown (interstitial)") == $shown + 1
    )SCN");
}

TEST(HouseAdPacing, NoCardInANewPlayersFirstFiveMinutesWhichAreKept) {
    // No played time is stored here, so counting starts from nothing. The first request comes
    // about 241 s in and is held back; 61 s later some 302 s have passed and the card shows. The
    // stored value must then read exactly 300, as it stops at the limit.
    AdsSession a(houseAds, [](PrefsStore& p) {
        p.setInt(game::pref::kTutorial, 1);
        p.setInt(game::pref::kRated, 1);
    });
    EXPECT_SCENARIO(a.s, R"SCN(
        call Tutorial
        wait 1.5
        wait 240
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 0
        expect log.count("house ad held back (interstitial)") >= 1
        expect pref.int("NewPlayerSeconds") >= 235
        wait 61
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 1
        expect pref.int("NewPlayerSeconds") == 300
    )SCN");
}

TEST(HouseAdPacing, NoCardJustAfterAFinishedItemOrOverTheRewardCard) {
    AdsSession a(houseAds, seasonedPlayer);
    game::rayCastSript& c = *a.s.controller();
    EXPECT_SCENARIO(a.s, "call Tutorial\nwait 1.5\n");
    // This finishes an item directly, without playing one through. The request follows a little
    // over 4 s later, still inside the 5 s pause.
    c.IncTasks();
    EXPECT_SCENARIO(a.s, R"SCN(
        frames 1
        wait 4
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 0
    )SCN");
    // The further 2 s take the time since the item past 6 s, so only the open panel can still hold
    // the card back.
    c.mailState().houseCleanedPanel->setActive(true);
    EXPECT_SCENARIO(a.s, R"SCN(
        wait 2
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 0
    )SCN");
    // The same request now succeeds without any further wait, which also shows that the two held
    // back before did not count as cards shown.
    c.mailState().houseCleanedPanel->setActive(false);
    EXPECT_SCENARIO(a.s, R"SCN(
        call ads_Interstational
        frames 1
        expect count.name("HouseAdCanvas") == 1
    )SCN");
}

TEST(HouseAdPacing, AnAppOpenCardOnlyAfterHalfAnHourAway) {
    AdsSession a(
        [](app::Options& o) {
            o.ads = app::AdsMode::House;
            // The long absence makes a low rate worthwhile: 1801 s are 7204 frames at 4 a second,
            // against 36020 at the 20 used by houseAds.
            o.fps = 4;
        },
        seasonedPlayer);
    // Both returns must raise the request count, but only the second, 1 s past the half hour, may
    // show a card. The two frames after each return leave time for the request, which is not made
    // at the moment focus comes back.
    EXPECT_SCENARIO(a.s, R"SCN(
        call Tutorial
        wait 1.5
        focus lost
        wait 120
        focus gained
        frames 2
        expect ads.count("appOpen") == 1
        expect count.name("HouseAdCanvas") == 0
        focus lost
        wait 1801
        focus gained
        frames 2
        expect ads.count("appOpen") == 2
        expect count.name("HouseAdCanvas") == 1
    )SCN");
}

}  // namespace
}  // namespace rv::testing
