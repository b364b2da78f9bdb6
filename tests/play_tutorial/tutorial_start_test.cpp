// Starting a game from the menu: the intro on a first start, straight into play later, the
// end of the tutorial with the whole HUD and the starting room's label.
#include <gtest/gtest.h>

#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_state.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

std::string childText(const Object& o, int i) {
    const Object* c = o.child(i);
    const Text* t = c ? c->getComponentInChildren<Text>(true) : nullptr;
    return t ? t->text : "<none>";
}

// Calls Tutorial() twice in one session. The first call opens the intro over the menu and leaves
// the stored value at 0; the second closes panel and menu, names House 1 and stores 1.
TEST(TutorialStart, FirstStartShowsTheIntroThenAnyLaterStartPlaysWithoutTheTutorial) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    ASSERT_TRUE(c.tutorialState().tutorialPanel);
    // The panel's child 0 carries the whole intro. Of its children, 0 and 2 mark the places where
    // 1 (the mascot) and 3 (the message card) come to rest, which is why the distances below are
    // taken between those pairs.
    Object& backdrop = *c.tutorialState().tutorialPanel->child(0);
    Image& backdropImage = *backdrop.getComponent<Image>();
    Object& card = *backdrop.child(3);

    c.Tutorial();
    EXPECT_TRUE(c.tutorialState().isTutorialLoaded);
    EXPECT_TRUE(c.tutorialState().tutorialPanel->activeInHierarchy());
    // The menu stays active beneath the intro, so hiding it is left to the second start.
    EXPECT_TRUE(c.panelState().MainMenu->activeSelf());
    EXPECT_FALSE(c.panelState().LoadingScreen->activeSelf());
    EXPECT_TRUE(backdropImage.raycastTarget);  // the intro keeps touches off the menu

    // Half a second in, the backdrop is still fading, with its alpha between 0.3 and 0.7, and the
    // card's child 2 has not begun to grow. That fixes the order: fade first, pop later.
    s.seconds(0.5f);
    EXPECT_GT(backdropImage.color.a, 0.3f);
    EXPECT_LT(backdropImage.color.a, 0.7f);
    EXPECT_EQ(card.child(2)->transform().localScale().x, 0.f);

    // Four seconds after the start everything has arrived. Positions get half a unit of tolerance,
    // while alpha and scale must have reached 1.
    s.seconds(3.5f);
    EXPECT_FLOAT_EQ(backdropImage.color.a, 1.f);
    EXPECT_NEAR(glm::distance(backdrop.child(1)->transform().position(), backdrop.child(0)->transform().position()),
                0.f, 0.5f);
    EXPECT_NEAR(glm::distance(card.transform().position(), backdrop.child(2)->transform().position()), 0.f, 0.5f);
    EXPECT_FLOAT_EQ(card.child(0)->getComponent<Text>()->color.a, 1.f);
    EXPECT_FLOAT_EQ(card.child(2)->transform().localScale().x, 1.f);
    // Watching the intro must not count as finishing it: the value turns to 1 further down, after
    // the second Tutorial().
    EXPECT_EQ(s.prefs().getInt(game::pref::kTutorial), 0);

    // The same start button now goes straight into play with the tutorial over.
    c.Tutorial();
    EXPECT_FALSE(c.tutorialState().tutorialPanel->activeSelf());
    EXPECT_FALSE(c.panelState().MainMenu->activeSelf());
    EXPECT_TRUE(c.tutorialState().isTutorialCompleted);
    EXPECT_EQ(c.mailState().HouseName, "House 1");
    EXPECT_EQ(s.prefs().getInt(game::pref::kTutorial), 1);
}

// The intro laid out for one window shape follows the window when it changes, both while it
// slides in and after it has arrived.
TEST(TutorialStart, TheIntroFollowsAResizeWhileAndAfterItSlidesIn) {
    // The two delays put the resize 1.4 s and 4.6 s after Tutorial(), once during the slide and
    // once after it. Each pass builds its own session, so the second does not inherit the first
    // one's window or intro.
    for (float slideFor : {0.3f, 3.5f}) {
        SCOPED_TRACE(slideFor);
        testing::PlaySession s;
        rayCastSript& c = *s.controller();
        // The first shape is set and given two frames before Tutorial(), so that the intro starts
        // from a layout made for 1280x720.
        s.engine().get<UiSystem>().setScreenSize(1280, 720);
        s.frames(2);
        Object& backdrop = *c.tutorialState().tutorialPanel->child(0);
        c.Tutorial();
        s.seconds(1.1f + slideFor);
        // Going from 16:9 to 4:3 moves the resting places. An intro that kept the coordinates it
        // had at the start would miss them by more than the tolerance.
        s.engine().get<UiSystem>().setScreenSize(1024, 768);
        s.seconds(1.5f);
        EXPECT_NEAR(glm::distance(backdrop.child(1)->transform().position(), backdrop.child(0)->transform().position()),
                    0.f, 0.5f)
            << "the mascot";
        EXPECT_NEAR(glm::distance(backdrop.child(3)->transform().position(), backdrop.child(2)->transform().position()),
                    0.f, 0.5f)
            << "the message";
    }
}

TEST(TutorialStart, AStoredTutorialStartsTheOwnHouseWithTheWholeHud) {
    // The callback fills the preferences before the controller starts, as the restart test below
    // also relies on.
    testing::PlaySession s(1, [](PrefsStore& p) { p.setInt(game::pref::kTutorial, 1); });
    rayCastSript& c = *s.controller();
    // The controller sits two levels below the player's body, and the body carries the walking
    // component.
    Object* body = c.object().parent()->parent();
    auto& walker = *body->getComponent<game::FirstPersonController>();
    // Moves the player 3 units off on x and z. Without this the position check after Tutorial()
    // could pass though nothing had put the player back.
    body->transform().setPosition(c.lookState().OrgPosChar + glm::vec3(3, 0, 3));

    c.Tutorial();
    EXPECT_FALSE(c.tutorialState().isTutorialLoaded);
    EXPECT_FALSE(c.tutorialState().tutorialPanel->activeSelf());
    EXPECT_FALSE(walker.enabled());  // until the house has loaded
    EXPECT_NEAR(glm::distance(body->transform().position(), c.lookState().OrgPosChar), 0.f, 1e-3f);
    EXPECT_EQ(c.mailState().HouseName, "House 1");
    EXPECT_TRUE(c.panelState().LoadingScreen->activeSelf());
    EXPECT_FALSE(c.panelState().MainMenu->activeSelf());
    EXPECT_FALSE(c.shopState().dailyReward->activeSelf());

    for (const Ref<Object>& o :
         {c.panelState().joyStickPanel, c.lookState().toolsPanel, c.panelState().touchFieldPanel,
          c.panelState().tabButton, c.taskState().scrollView, c.panelState().exitButton, c.panelState().roomName})
        EXPECT_TRUE(o->activeSelf()) << o->name();
    // Cash is the text component; the counter to be shown is the parent of its object.
    EXPECT_TRUE(c.shopState().Cash->object().parent()->activeSelf());
    // The prompt panel follows the player's action indicator setting, so it is compared with that
    // flag and not with true.
    EXPECT_EQ(c.lookState().actionCall_textPanel->activeSelf(), c.panelState().actionIndicator);
    EXPECT_TRUE(rayCastSript::is_Casting);
    EXPECT_FALSE(c.tutorialState().skip_Tutorial->activeSelf());
    EXPECT_FALSE(c.tutorialState().taskPointer->activeSelf());
    EXPECT_TRUE(c.tutorialState().isFirstTutorialShown && c.tutorialState().isJoystickTutorialDone &&
                c.tutorialState().isTutorialCompleted);
    EXPECT_EQ(childText(*c.panelState().roomName, 0), "Jrs Bedroom");
    EXPECT_EQ(childText(*c.panelState().roomName, 1), "20m");

    // Hands held, the tool bar folded to its hands button.
    EXPECT_TRUE(c.object().child(0)->activeSelf());
    EXPECT_FALSE(c.object().child(1)->activeSelf());
    EXPECT_FALSE(c.object().child(2)->activeSelf());
    // Child 1 of the tool bar is the hands button, so just that index may be active while the bar
    // is folded.
    for (int i = 0; i < c.lookState().toolsPanel->childCount(); ++i)
        EXPECT_EQ(c.lookState().toolsPanel->child(i)->activeSelf(), i == 1) << i;
    EXPECT_FALSE(c.lookState()._p1);

    // By now the house has loaded, and the walker that was held back above is released.
    s.seconds(1.5f);
    EXPECT_TRUE(walker.enabled());
    EXPECT_FALSE(c.tutorialState().skip_Tutorial->activeSelf());
}

// A restart stores 2: the next start of the play scene lands in the house with the tutorial
// over, the starting room labelled although no house had been named yet.
TEST(TutorialStart, AfterARestartTheTutorialIsOverAtOnce) {
    // The flag is static and must be set before the session is built, because the controller
    // consumes it while starting. The check that it is false again also shows that it does not
    // carry over into later sessions.
    game::GlobalValues::isGameRestart = true;
    testing::PlaySession s(1, [](PrefsStore& p) { p.setInt(game::pref::kTutorial, 2); });
    rayCastSript& c = *s.controller();
    EXPECT_FALSE(game::GlobalValues::isGameRestart);
    EXPECT_TRUE(c.tutorialState().isTutorialCompleted);
    // The 2 has been replaced by 1 without any call to Tutorial(): building the session was
    // enough.
    EXPECT_EQ(s.prefs().getInt(game::pref::kTutorial), 1);
    EXPECT_FALSE(c.panelState().MainMenu->activeSelf());
    EXPECT_EQ(childText(*c.panelState().roomName, 0), "Jrs Bedroom");
    s.seconds(1.5f);
    EXPECT_FALSE(c.tutorialState().skip_Tutorial->activeSelf());
    EXPECT_TRUE(c.panelState().joyStickPanel->activeSelf());
}

// The label names the starting room of each house; that room exists in the house.
TEST(TutorialStart, TheRoomLabelNamesTheStartingRoomOfEachHouse) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    const std::pair<const char*, const char*> rooms[] = {
        {"Jrs Bedroom", "20m"}, {"Living Area", "20m"}, {"Drawing Room", "23m"}, {"Hall", "30m"}};
    // The loop indexes houses and rooms side by side, so another house count must stop the test
    // here.
    ASSERT_EQ(c.mailState().houses.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // TutorialSkipped() picks the label by HouseName, so setting the name is enough to try a
        // house without loading it.
        c.mailState().HouseName = c.mailState().houses[i]->name();
        c.TutorialSkipped();
        EXPECT_EQ(childText(*c.panelState().roomName, 0), rooms[i].first) << c.mailState().HouseName;
        EXPECT_EQ(childText(*c.panelState().roomName, 1), rooms[i].second) << c.mailState().HouseName;
        // Room objects are named by label and size joined with a comma, for example "Jrs
        // Bedroom,20m". Looking that name up ties the label to a room that is really in the house.
        const std::string room = std::string(rooms[i].first) + "," + rooms[i].second;
        const Object* start = c.mailState().houses[i]->findChild(room);
        ASSERT_NE(start, nullptr) << c.mailState().HouseName << " has no room " << room;
    }

    // Any other house keeps what the label shows.
    c.mailState().HouseName = "Beach Hut";
    // The last pass of the loop left "Hall" and "30m" on the label; an unknown name must leave
    // both in place and still show the label.
    c.TutorialSkipped();
    EXPECT_EQ(childText(*c.panelState().roomName, 0), "Hall");
    EXPECT_EQ(childText(*c.panelState().roomName, 1), "30m");
    EXPECT_TRUE(c.panelState().roomName->activeSelf());
}

// The scenario waits four seconds for the intro to arrive before pressing. Two presses take the
// stored value from 0 to 1 and back, with the tick image following each time.
TEST(TutorialStart, TheDoNotShowAgainTickFlipsAndStoresTheChoice) {
    testing::PlaySession s;
    EXPECT_SCENARIO(s, R"(
        call Tutorial
        wait 4
        press DontShowAgain
        expect pref.int("Tutorial") == 1
        expect obj("DontShowAgain").child(1).child(0).active
        press DontShowAgain
        expect pref.int("Tutorial") == 0
        expect not obj("DontShowAgain").child(1).child(0).active
    )");

    // With nothing pressed there is no tick to flip.
    s.engine().find<EventSystem>()->setSelectedObject(nullptr);
    // The scenario ended with 0 stored. Starting from 1 makes an unwanted flip visible, as it
    // would leave 0.
    s.prefs().setInt(game::pref::kTutorial, 1);
    s.controller()->DontShowAgain();
    EXPECT_EQ(s.prefs().getInt(game::pref::kTutorial), 1);
}

}  // namespace
}  // namespace rv
