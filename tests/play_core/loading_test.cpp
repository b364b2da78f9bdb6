// Loading a house behind the loading screen, and the loading bar's text.
#include <gtest/gtest.h>

#include <string>

#include "core_session.h"
#include "game/player/first_person_controller.h"

namespace rv {
namespace {

using testing::CoreSession;

TEST(Loading, InitCopiesTheHouseStandsThePlayerOnItsSpawnAndOpensPlay) {
    CoreSession cs;
    cs.standIns();
    cs.firstFrame();
    game::rayCastSript& c = cs.ctl();
    Object* body = c.playerBody();
    body->getComponent<game::FirstPersonController>()->setEnabled(false);
    body->transform().setPosition({40.f, 5.f, 40.f});
    c.LoadingScreen->setActive(true);
    c.startRoutine(c.Init(c.houses.at(0)));

    // The copy exists at once, before the screen closes.
    ASSERT_TRUE(c.currHouse);
    EXPECT_EQ(c.currHouse->name(), "House 1(Clone)");
    EXPECT_TRUE(c.currHouse->activeInHierarchy());
    const Transform& spawn = c.currHouse->child(0)->transform();
    EXPECT_NEAR(body->transform().position().x, spawn.position().x, 1e-4f);
    EXPECT_NEAR(body->transform().position().z, spawn.position().z, 1e-4f);
    EXPECT_GT(body->transform().position().y, spawn.position().y + 0.5f);

    // The percentage climbs while the screen shows and stops short of a hundred.
    std::string lastShown;
    int frames = 0;
    while (c.LoadingScreen->activeSelf() && frames++ < 120) {
        lastShown = c.loaderTxtInChildren->text;
        cs.s.frames(1);
    }
    ASSERT_FALSE(c.LoadingScreen->activeSelf());
    ASSERT_FALSE(lastShown.empty());
    EXPECT_EQ(lastShown.back(), '%');
    const int shown = std::stoi(lastShown);
    EXPECT_GE(shown, 88);
    EXPECT_LE(shown, 95);
    EXPECT_NEAR(frames / 60.f, 0.95f, 0.03f);

    EXPECT_TRUE(body->getComponent<game::FirstPersonController>()->enabled());
    if (c.touchFieldPanel) {
        EXPECT_TRUE(c.touchFieldPanel->activeSelf());
    }
    if (c.MainMenu) {
        EXPECT_FALSE(c.MainMenu->activeSelf());
    }
    cs.s.seconds(1.f);
    EXPECT_LT(c.loaderFill, 1.f);
    EXPECT_EQ(c.engine().findObject("House 1(Clone)"), c.currHouse.get());
}

TEST(Loading, TextRoundsHalvesToEvenAndTheBarFollows) {
    CoreSession cs;
    cs.standIns();
    cs.firstFrame();
    game::rayCastSript& c = cs.ctl();
    c.loader = c.LoadingScreen->child(1);
    c.loaderTxtInChildren = c.loader->getComponentInChildren<Text>(true);
    struct Case {
        float value;
        const char* text;
    };
    for (Case k : {Case{0.4f, "0%"}, Case{92.5f, "92%"}, Case{93.5f, "94%"}, Case{94.05f, "94%"}, Case{99.f, "99%"}}) {
        EXPECT_TRUE(c.call("loadingTxtUpdate", k.value));
        EXPECT_EQ(c.loaderTxtInChildren->text, k.text) << k.value;
        EXPECT_FLOAT_EQ(c.loaderFill, k.value / 100.f);
        EXPECT_FLOAT_EQ(c.loader->getComponent<Scrollbar>()->size(), k.value / 100.f);
    }
}

}  // namespace
}  // namespace rv
