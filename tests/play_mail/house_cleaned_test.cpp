// A finished house: "House cleaned!" with what it paid, its button leading through the tablet
// to the new job e-mail, which goes on to the next house as ever.
#include <gtest/gtest.h>

#include <string>

#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

// The session is built for each test with the tutorial and the rating marked as done in the store
// before the game reads it, so neither gets in the way of the panel these tests wait for.
struct HouseCleaned : ::testing::Test {
    testing::PlaySession s{1, [](PrefsStore& p) {
                               p.setInt(game::pref::kTutorial, 1);
                               p.setInt(game::pref::kRated, 1);
                           }};
    // Bound from s, so it must stay declared below it: members are initialised in order of
    // declaration.
    game::rayCastSript& c = *s.controller();

    // Finishes the house by raising the task counter through IncTasks instead of doing the work.
    // The check for tasks matters: with a total of 0 the loop would not run once and nothing would
    // be finished. A failed ASSERT leaves only this helper, not the test that called it.
    void finishHouse() {
        EXPECT_SCENARIO(s, "call Tutorial\nwait 1.2\n");
        ASSERT_GT(c.taskState().totalTasks, 0);
        while (c.taskState().taskDone < c.taskState().totalTasks) c.IncTasks();
    }
    // False while the reference is empty, and also when the panel itself is on but a parent is
    // off.
    bool panelUp() { return c.mailState().houseCleanedPanel && c.mailState().houseCleanedPanel->activeInHierarchy(); }
};

TEST_F(HouseCleaned, ThePanelFollowsTheEmailAndLeadsToIt) {
    finishHouse();
    // Two frames are enough for the e-mail but not for the panel. The two checks around the later
    // wait pin down that order.
    s.frames(2);
    ASSERT_EQ(c.mailState().emails.size(), 1u);
    EXPECT_FALSE(panelUp()) << "the room banner goes first";
    s.seconds(2.f);
    ASSERT_TRUE(panelUp());
    EXPECT_FALSE(c.lookState().toolsPanel->activeSelf());
    // The pay is 10 coins a task, so a house of 12 tasks must read "+120 coins".
    EXPECT_EQ(c.mailState().houseCleanedPanel->child(1)->getComponent<Text>()->text,
              "+" + std::to_string(10 * c.taskState().totalTasks) + " coins");
    Object* pointer = c.panelState().topPanel[0]->child(0)->child(1);
    EXPECT_TRUE(pointer->activeSelf());

    // readEmail is an index, so 0 is the first and only e-mail. The waits leave time for the
    // panels and then for the change of house.
    EXPECT_SCENARIO(s, R"(
        press ReadNewJobEmail
        wait 0.6
        expect ctl.openedEmailPanel.active
        expect ctl.readEmail == 0
        expect not ctl.houseCleanedPanel.active
        press ContinueButton
        wait 1.5
        expect ctl.CurrentHouse == "House 2"
    )");
    // The inbox was opened on the way: the new-mail pointer rests.
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_EQ(s.prefs().getInt(game::pref::kInboxSeen), 1);
}

TEST_F(HouseCleaned, BackOrLaterReturnsToTheCleanHouse) {
    finishHouse();
    s.seconds(2.2f);
    ASSERT_TRUE(panelUp());
    EXPECT_SCENARIO(s, R"(
        key press Escape
        frames 2
        expect not ctl.houseCleanedPanel.active
        expect ctl.toolsPanel.active
        expect ctl.joyStickPanel.active
    )");
    // Escape has closed the panel, so it is opened again directly to try the second way out, its
    // own button.
    c.ShowHouseCleaned();
    s.seconds(0.6f);
    EXPECT_SCENARIO(
        s, "press HideHouseCleaned\nframes 2\nexpect not ctl.houseCleanedPanel.active\nexpect ctl.tabButton.active\n");
}

// Back on the main menu before it shows: nothing pops over the menu.
TEST_F(HouseCleaned, NotOverTheMainMenu) {
    finishHouse();
    s.frames(2);
    c.mainMenuButton();
    // As long as the wait after which the test above finds the panel up, so its absence here is
    // not just a matter of time.
    s.seconds(2.2f);
    EXPECT_FALSE(panelUp());
}

// The last house: its card comes too, without a job to read, and closing it brings "ALL
// DONE!" with the play screen put away (no tool, bucket or joystick beside it).
TEST(HouseCleanedLast, TheCardComesBeforeAllDoneAndAllDoneHidesThePlayScreen) {
    testing::PlaySession s{1, [](PrefsStore& p) {
                               p.setInt(game::pref::kTutorial, 1);
                               p.setInt(game::pref::kRated, 1);
                               // Three stored e-mails, pointing at houses 1, 2 and 3 by index,
                               // leave no further job to offer.
                               for (int i = 0; i < 3; ++i) {
                                   const std::string n = std::to_string(i);
                                   p.setInt("Email Sprite Index" + n, i);
                                   p.setInt("Email House Index" + n, i + 1);
                                   p.setString("Email Body" + n, "Ann/A job/Please clean it.");
                               }
                           }};
    game::rayCastSript& c = *s.controller();
    EXPECT_SCENARIO(s, "call Tutorial\nwait 1.2\n");
    // Set before the change of house, so that House 4 (index 3) is entered as the job of the third
    // e-mail, index 2.
    c.mailState().OpenedEmail = 2;
    c.ChangeHouse(c.mailState().houses[3]);
    s.seconds(1.5f);
    ASSERT_EQ(c.mailState().HouseName, "House 4");
    // Brings the bucket button up first; otherwise the later check that it is hidden would prove
    // nothing.
    EXPECT_SCENARIO(s, "call setHandActive\nframes 1\ncall setTrowlerActive\nframes 1\nexpect ctl.Bucket_btn.active");
    ASSERT_GT(c.taskState().totalTasks, 0);
    while (c.taskState().taskDone < c.taskState().totalTasks) c.IncTasks();
    s.frames(2);
    EXPECT_EQ(c.mailState().emails.size(), 3u) << "no fourth e-mail";
    EXPECT_FALSE(c.panelState().RestartPnl->activeSelf()) << "the card comes first";
    s.seconds(2.f);
    Object* card = c.mailState().houseCleanedPanel.get();
    ASSERT_TRUE(card->activeInHierarchy());
    EXPECT_EQ(card->child(1)->getComponent<Text>()->text,
              "+" + std::to_string(10 * c.taskState().totalTasks) + " coins");
    EXPECT_FALSE(c.panelState().RestartPnl->activeSelf());

    EXPECT_SCENARIO(s, R"(
        expect count.name("ReadJobButton") == 0
        expect obj(name:"KeepLookingButton").text == "GO ON"
        press HideHouseCleaned
        wait 0.6
        expect ctl.RestartPnl.active
        expect not ctl.houseCleanedPanel.active
        expect not ctl.toolsPanel.active
        expect not ctl.Bucket_btn.activeInHierarchy
        expect not ctl.joyStickPanel.active
        expect not ctl.touchFieldPanel.active
        press RestartLater
        frames 2
        expect not ctl.RestartPnl.active
        expect ctl.toolsPanel.active
        expect ctl.joyStickPanel.active
    )");
}

}  // namespace
}  // namespace rv
