// A finished house: "House cleaned!" with what it paid, its button leading through the tablet
// to the new job e-mail, which goes on to the next house as ever.
#include <gtest/gtest.h>

#include "game/core/look_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

struct HouseCleaned : ::testing::Test {
    testing::PlaySession s{1, [](PrefsStore& p) {
                               p.setInt("Tutorial", 1);
                               p.setInt("Rated", 1);
                           }};
    game::rayCastSript& c = *s.controller();

    void finishHouse() {
        EXPECT_SCENARIO(s, "call Tutorial\nwait 1.2\n");
        ASSERT_GT(c.taskState().totalTasks, 0);
        while (c.taskState().taskDone < c.taskState().totalTasks) c.IncTasks();
    }
    bool panelUp() { return c.mailState().houseCleanedPanel && c.mailState().houseCleanedPanel->activeInHierarchy(); }
};

TEST_F(HouseCleaned, ThePanelFollowsTheEmailAndLeadsToIt) {
    finishHouse();
    s.frames(2);
    ASSERT_EQ(c.mailState().emails.size(), 1u);
    EXPECT_FALSE(panelUp()) << "the room banner goes first";
    s.seconds(2.f);
    ASSERT_TRUE(panelUp());
    EXPECT_FALSE(c.lookState().toolsPanel->activeSelf());
    EXPECT_EQ(c.mailState().houseCleanedPanel->child(1)->getComponent<Text>()->text,
              "+" + std::to_string(10 * c.taskState().totalTasks) + " coins");
    Object* pointer = c.panelState().topPanel[0]->child(0)->child(1);
    EXPECT_TRUE(pointer->activeSelf());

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
    EXPECT_EQ(s.prefs().getInt("InboxSeen"), 1);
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
    s.seconds(2.2f);
    EXPECT_FALSE(panelUp());
}

}  // namespace
}  // namespace rv
