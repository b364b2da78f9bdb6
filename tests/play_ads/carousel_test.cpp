// The "More games" carousel: the stored rotation order, the holders and their taps, opened
// from the main menu's button on the real play scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads_fixture.h"
#include "game/core/pref_keys.h"

namespace rv::testing {
namespace {

std::string order(std::initializer_list<int> first, int from, int to) {
    std::string s;
    for (int i : first) s += std::to_string(i) + "/";
    for (int i = from; i < to; ++i) s += std::to_string(i) + "/";
    return s;
}

TEST(Carousel, AFreshInstallShowsTheFirstSixAppsAndATapRotatesTheTappedOne) {
    AdsSession a;
    EXPECT_SCENARIO(a.s, R"(
        press MoreGames
        frames 2
        expect ctl.moreGamesPanel.active
        expect pref.int("LatestAds1") == 1
        expect pref.int("AdsIndex0") == 0 and pref.int("AdsIndex37") == 37
        expect type(CustomAds).currentAdIndex == 6
        expect type(CustomAds).Ad_Holder1.name == "0"
        expect type(CustomAds).Ad_Holder1.sprite == "Promos/0Ad"
        expect type(CustomAds).Ad_Holder6.name == "5"
        expect type(CustomAds).Ad_Holder6.sprite == "Promos/5Ad"
        expect type(CustomAds).Ad_Holder3.text == "Love Match"
        expect urls.count == 0
        wait 0.6
        tap @"2"
        frames 1
        expect urls.last == "market://details?id=com.renovara.lovematch"
        expect type(CustomAds).Ad_Holder3.name == "6"
        expect type(CustomAds).Ad_Holder3.sprite == "Promos/6Ad"
        expect type(CustomAds).currentAdIndex == 6
        expect pref.int("AdsIndex2") == 3 and pref.int("AdsIndex36") == 37 and pref.int("AdsIndex37") == 2
    )");
    EXPECT_SCENARIO(a.s, "expect type(CustomAds).AdsSequence == \"" + order({0, 1}, 3, 38) + "2/\"");
    // Every further tap keeps the cursor: the holders show the first six of the stored order
    // (now 1, 3, 4, 5, 6, 7: app 0 went to the back and 7 takes its holder).
    EXPECT_SCENARIO(a.s, R"(
        tap @"0"
        frames 1
        expect type(CustomAds).currentAdIndex == 6
        expect type(CustomAds).Ad_Holder1.name == "7"
        expect urls.count == 2
    )");
}

// The back key and the close button both close the panel and give the menu back.
TEST(Carousel, TheBackKeyAndTheCloseButtonCloseThePanel) {
    AdsSession a;
    EXPECT_SCENARIO(a.s, R"(
        press MoreGames
        wait 0.6
        key press Escape
        expect not ctl.moreGamesPanel.active
        expect ctl.MainMenu.active and ctl.MainMenu.child(1).active
        expect not ctl.ExitConfoPanel.active
        press MoreGames
        wait 0.6
        press MoreGames
        expect not ctl.moreGamesPanel.active
        expect not ctl.BackgroundOverlay.active
    )");
}

// An order stored for a list of 30 apps: the new apps 30 to 37 read their defaults.
TEST(Carousel, AnOrderStoredForThirtyAppsIsReadWithThirtyEight) {
    AdsSession a({}, [](PrefsStore& p) {
        p.setInt(game::pref::kLatestAds, 1);
        for (int i = 0; i < 30; ++i) p.setInt("AdsIndex" + std::to_string(i), 29 - i);
    });
    EXPECT_SCENARIO(a.s, R"(
        call MoreGames
        frames 2
        expect type(CustomAds).Ad_Holder1.name == "29"
        expect type(CustomAds).Ad_Holder6.name == "24"
    )");
    std::string expected;
    for (int i = 29; i >= 0; --i) expected += std::to_string(i) + "/";
    EXPECT_SCENARIO(a.s, "expect type(CustomAds).AdsSequence == \"" + expected + order({}, 30, 38) + "\"");
}

// The order stored after a tap comes back with the next start of the program: the same six
// apps (0, 1, 2, 3, 5, 6) in the order's own places.
TEST(Carousel, TheStoredOrderSurvivesARestartOfTheProgram) {
    std::string folder;
    {
        AdsSession a;
        EXPECT_SCENARIO(a.s, "call MoreGames\nframes 2\nwait 0.6\ntap @\"4\"\nframes 1");
        a.s.runtime().saveState();
        folder = a.s.dataDir();
    }
    // The second session takes the folder the first one left (same test, same tag).
    const size_t pid = folder.rfind('-');
    const std::string again = folder.substr(0, pid) + "-again" + folder.substr(pid);
    std::filesystem::remove_all(again);
    std::filesystem::rename(folder, again);
    AdsSession b({}, {}, "-again");
    ASSERT_EQ(b.s.dataDir(), again);
    EXPECT_SCENARIO(b.s, R"(
        call MoreGames
        frames 2
        expect type(CustomAds).Ad_Holder1.name == "0"
        expect type(CustomAds).Ad_Holder5.name == "5"
        expect type(CustomAds).Ad_Holder6.name == "6"
        expect pref.int("AdsIndex37") == 4
    )");
    std::filesystem::remove_all(b.s.dataDir());
}

}  // namespace
}  // namespace rv::testing
