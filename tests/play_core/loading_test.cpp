// Loading a house behind the loading screen, and the loading bar's text.
#include <gtest/gtest.h>

#include <string>

#include "core_session.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "game/ui/panel_state.h"

namespace rv {
namespace {

using testing::CoreSession;

TEST(Loading, InitCopiesTheHouseStandsThePlayerOnItsSpawnAndOpensPlay) {
    CoreSession cs;
    cs.standIns();
    cs.firstFrame();
    game::rayCastSript& c = cs.ctl();
    Object* body = c.playerBody();
    // Walker off and body far from the house: its later position and the enabled walker can then
    // only come from Init.
    body->getComponent<game::FirstPersonController>()->setEnabled(false);
    body->transform().setPosition({40.f, 5.f, 40.f});
    c.panelState().LoadingScreen->setActive(true);
    // The checks that follow run before any further frame, so Init must make the copy and place
    // the player before it first waits.
    c.startRoutine(c.Init(c.mailState().houses.at(0)));

    // The copy exists at once, before the screen closes.
    ASSERT_TRUE(c.mailState().currHouse);
    EXPECT_EQ(c.mailState().currHouse->name(), "House 1(Clone)");
    EXPECT_TRUE(c.mailState().currHouse->activeInHierarchy());
    const Transform& spawn = c.mailState().currHouse->child(0)->transform();
    EXPECT_NEAR(body->transform().position().x, spawn.position().x, 1e-4f);
    EXPECT_NEAR(body->transform().position().z, spawn.position().z, 1e-4f);
    EXPECT_GT(body->transform().position().y, spawn.position().y + 0.5f);

    // The percentage climbs while the screen shows and stops short of a hundred.
    std::string lastShown;
    int frames = 0;
    // The text is read before each frame, so lastShown ends as the last one seen with the screen
    // open. The 120 frames only keep a stuck screen from hanging the test.
    while (c.panelState().LoadingScreen->activeSelf() && frames++ < 120) {
        lastShown = c.panelState().loaderTxtInChildren->text;
        cs.s.frames(1);
    }
    ASSERT_FALSE(c.panelState().LoadingScreen->activeSelf());
    ASSERT_FALSE(lastShown.empty());
    EXPECT_EQ(lastShown.back(), '%');
    // stoi stops at the percent sign, so "93%" is read as 93.
    const int shown = std::stoi(lastShown);
    EXPECT_GE(shown, 88);
    EXPECT_LE(shown, 95);
    // At 60 frames a second this allows 56 to 58 frames.
    EXPECT_NEAR(frames / 60.f, 0.95f, 0.03f);

    EXPECT_TRUE(body->getComponent<game::FirstPersonController>()->enabled());
    if (c.panelState().touchFieldPanel) {
        EXPECT_TRUE(c.panelState().touchFieldPanel->activeSelf());
    }
    if (c.panelState().MainMenu) {
        EXPECT_FALSE(c.panelState().MainMenu->activeSelf());
    }
    cs.s.seconds(1.f);
    EXPECT_LT(c.panelState().loaderFill, 1.f);
    EXPECT_EQ(c.engine().findObject("House 1(Clone)"), c.mailState().currHouse.get());
}

TEST(Loading, TextRoundsHalvesToEvenAndTheBarFollows) {
    CoreSession cs;
    cs.standIns();
    cs.firstFrame();
    game::rayCastSript& c = cs.ctl();
    c.panelState().loader = c.panelState().LoadingScreen->child(1);
    c.panelState().loaderTxtInChildren = c.panelState().loader->getComponentInChildren<Text>(true);
    struct Case {
        float value;
        const char* text;
    };
    // Only the text is rounded: 92.5 shows "92%" and 93.5 shows "94%", while the bar gets 0.925
    // and 0.935.
    for (Case k : {Case{0.4f, "0%"}, Case{92.5f, "92%"}, Case{93.5f, "94%"}, Case{94.05f, "94%"}, Case{99.f, "99%"}}) {
        EXPECT_TRUE(c.call("loadingTxtUpdate", k.value));
        EXPECT_EQ(c.panelState().loaderTxtInChildren->text, k.text) << k.value;
        EXPECT_FLOAT_EQ(c.panelState().loaderFill, k.value / 100.f);
        EXPECT_FLOAT_EQ(c.panelState().loader->getComponent<Scrollbar>()->size(), k.value / 100.f);
    }
}

}  // namespace
}  // namespace rv
