// A job taken and left half done: after the game starts again (or the main menu), PLAY goes on
// with it instead of the finished own house, and the inbox shows where each job stands.
#include <gtest/gtest.h>

#include <string>

#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/mail/tablet_layout.h"
#include "game/tasks/task_state.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

void tutorialDoneAndRated(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 1);
    p.setInt(game::pref::kRated, 1);
}

std::string rowProgress(game::rayCastSript& c, int row) {
    Object* r = c.mailState().emailScreen->child(row);
    return r->child(game::tablet_layout::kRowProgress)->getComponent<Text>()->text;
}
std::string rowButton(game::rayCastSript& c, int row) {
    Object* r = c.mailState().emailScreen->child(row);
    return r->child(game::tablet_layout::kRowOpen)->getComponentInChildren<Text>(true)->text;
}

// The own house finished, the job e-mail read and taken, one bag thrown away in House 2.
void takeTheJobAndWorkABit(testing::PlaySession& s) {
    game::rayCastSript& c = *s.controller();
    EXPECT_SCENARIO(s, "call Tutorial\nwait 1.2\n");
    while (c.taskState().taskDone < c.taskState().totalTasks) c.IncTasks();
    s.seconds(2.2f);
    EXPECT_SCENARIO(s, R"(
        press ReadNewJobEmail
        wait 0.6
        press ContinueButton
        wait 1.5
        expect ctl.CurrentHouse == "House 2"
        approach tag:"TRASH BAG"
        call setHandActive
        wait 0.2
        tap center
        wait 1.5
        expect ctl.taskDone == 1
    )");
}

TEST(JobInProgress, PlayAfterTheGameStartsAgainGoesOnWithTheJob) {
    int total = 0;
    {
        testing::PlaySession s(1, tutorialDoneAndRated, "-job");
        takeTheJobAndWorkABit(s);
        total = s.controller()->taskState().totalTasks;
        s.runtime().saveState();  // as leaving the game does
    }
    testing::PlaySession again(1, {}, "-job");
    EXPECT_SCENARIO(again, R"(
        frames 2
        press Tutorial
        wait 1.5
        expect ctl.CurrentHouse == "House 2"
        expect ctl.OpenedEmail == 0
        expect ctl.taskDone == 1
        expect ctl.toolsPanel.active
        expect ctl.roomName.child(0).text == "Living Area"
    )");
    game::rayCastSript& c = *again.controller();
    EXPECT_EQ(c.taskState().totalTasks, total);
    EXPECT_SCENARIO(again, "press tabBtn\nframes 1\npress openEmails\nframes 1\n");
    EXPECT_EQ(rowProgress(c, 0), "1 / " + std::to_string(total) + " done");
    EXPECT_EQ(rowButton(c, 0), "OPEN");
}

TEST(JobInProgress, TheMainMenuAndPlayAlsoGoOnWithTheJobAndTheOwnHouseStaysReachable) {
    testing::PlaySession s(1, tutorialDoneAndRated);
    takeTheJobAndWorkABit(s);
    EXPECT_SCENARIO(s, R"(
        call mainMenuButton
        frames 2
        press Tutorial
        wait 1.5
        expect ctl.CurrentHouse == "House 2"
        expect ctl.taskDone == 1
        press tabBtn
        frames 1
        press MyHouse
        wait 1.5
        expect ctl.CurrentHouse == "House 1"
        expect ctl.OpenedEmail == -1
    )");
}

TEST(JobInProgress, AFirstGameAndAnUnfinishedOwnHouseStartAtHome) {
    testing::PlaySession s(1, [](PrefsStore& p) {
        tutorialDoneAndRated(p);
        // A job offer read but the own house not finished (an old store).
        p.setInt("Email Sprite Index0", 0);
        p.setInt("Email House Index0", 1);
        p.setString("Email Body0", "Ann/A job/Please clean it.");
    });
    EXPECT_SCENARIO(s, "frames 2\npress Tutorial\nwait 1.5\nexpect ctl.CurrentHouse == \"House 1\"\n");
}

}  // namespace
}  // namespace rv
