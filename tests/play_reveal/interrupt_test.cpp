// The new panels interrupted: the back key, a change of house and the way to the main menu while
// the room card or the map is open; the player always gets back to play.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ui/panel_state.h"
#include "reveal_steps.h"

namespace rv {
namespace {

// One panel and how to get it open. The test compares the name as a string to pick out "Card" and
// "MapFromTablet", so renaming an entry also changes which steps run.
struct Opened {
    const char* name;
    std::function<void(testing::PlaySession&)> open;
    std::function<bool(testing::PlaySession&)> isOpen;
};

// Case keeps plain pointers into this array, so it has to stay at namespace scope and outlive the
// cases.
const Opened kPanels[] = {
    {"Card",
     [](testing::PlaySession& s) {
         // No count is passed, so all open items of the current room are finished, which is what
         // brings the card up.
         testing::finishItems(s, testing::reveal(s).currentRoom);
         s.seconds(2.f);
     },
     [](testing::PlaySession& s) { return testing::reveal(s).cardOpen(); }},
    {"Map", [](testing::PlaySession& s) { s.run("press OpenHouseMap\nwait 0.6\n"); },
     [](testing::PlaySession& s) { return testing::houseMap(s).mapOpen(); }},
    {"MapFromTablet",
     [](testing::PlaySession& s) { s.run("press tabBtn\nwait 0.6\npress OpenMapFromTablet\nwait 0.6\n"); },
     [](testing::PlaySession& s) { return testing::houseMap(s).mapOpen(); }},
};

// The wait for the loading screen comes first, because a change of house or a return from the menu
// may still be loading when the checks start.
const char* const kBackInPlay =
    "until ctl.LoadingScreen.active == false 8\nwait 0.5\n"
    "expect ctl.touchFieldPanel.active\nexpect ctl.joyStickPanel.active\n"
    "expect ctl.toolsPanel.active\nexpect ctl.is_Casting\n";

struct Case {
    const Opened* panel;
    const char* how;
};

class Interrupted : public ::testing::TestWithParam<Case> {};

// Opens the panel, interrupts it in one of three ways, then asks for the same end state each time:
// panel closed, overlay gone, controls back.
TEST_P(Interrupted, ThePlayerGetsBackToPlay) {
    const Case k = GetParam();
    // The seeded e-mail is the job that the "house" case opens and accepts; without it there would
    // be nothing to press.
    testing::PlaySession s(1, [](PrefsStore& p) {
        testing::tutorialDoneAndRated(p);
        p.setInt("Email Sprite Index0", 0);
        p.setInt("Email House Index0", 1);
        p.setString("Email Body0", "Mrs Vale/My flat/Please clean it.");
    });
    const game::PlayParts c = *s.parts();
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    s.frames(8);
    k.panel->open(s);
    ASSERT_TRUE(k.panel->isOpen(s));
    const std::string how = k.how;
    if (how == "back") {
        EXPECT_SCENARIO(s, "key press Escape\nframes 2\n");
        // Here the tablet was opened before the map, so a second back press follows the first.
        if (std::string(k.panel->name) == "MapFromTablet") EXPECT_SCENARIO(s, "key press Escape\nwait 0.6\n");
    } else if (how == "house") {
        // A job taken on the tablet, opened over the panel.
        EXPECT_SCENARIO(s,
                        "call tabBtn\nwait 0.6\npress openEmails\nwait 0.3\npress openEmail\nwait 0.3\n"
                        "press ContinueButton\nwait 1.5\n");
        // The house index in the seeded e-mail counts from zero, so 1 is "House 2".
        EXPECT_EQ(c.mailState().HouseName, "House 2");
    } else {
        EXPECT_SCENARIO(s, "call mainMenuButton\nwait 1\n");
        // Checked while still in the menu, so the panel must close on the way out and not only
        // when play starts again.
        EXPECT_FALSE(k.panel->isOpen(s));
        EXPECT_SCENARIO(s, "press Tutorial\nwait 1.5\n");
    }
    EXPECT_FALSE(k.panel->isOpen(s));
    EXPECT_FALSE(c.panelState().BackgroundOverlay->activeSelf());
    EXPECT_SCENARIO(s, kBackInPlay);
    // And it opens again as before.
    if (std::string(k.panel->name) != "Card") {
        // The card is left out because its opener uses up a room's open items, while the map can
        // be opened repeatedly.
        k.panel->open(s);
        EXPECT_TRUE(k.panel->isOpen(s));
    }
}

// Pairs each panel with each interruption, three by three, giving nine cases.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Opened& p : kPanels)
        for (const char* how : {"back", "house", "menu"}) out.push_back({&p, how});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Panels, Interrupted, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // Gives names such as "Map_back"; gtest wants them unique and made of
                             // letters, digits and underscores.
                             return std::string(i.param.panel->name) + "_" + i.param.how;
                         });

}  // namespace
}  // namespace rv
