// The main menu's first-run defaults, entrance animation and social link.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "game/core/game_facts.h"
#include "game/core/pref_keys.h"
#include "game/ui/main_manu.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"

namespace rv::game {
namespace {

// Brings up a main menu on a bare engine and watches what its activation does. SetUp provides the
// services, the preferences and the tween system before a menu exists; buildMenu then returns the
// menu still inactive, so the test picks the moment it is switched on. That moment writes the
// first tool selection and starts the entrance, which run plays at 60 ticks a second. The two
// piece pointers follow the menu built last.
struct MenuFixture : ::testing::Test {
    Engine engine;
    PrefsStore prefs;
    std::unique_ptr<Services> services;
    Object* titlePiece = nullptr;
    Object* barPiece = nullptr;

    void SetUp() override {
        engine.log().setEcho(false);
        registerGameFacts();  // as the game does at start-up
        // The process id keeps test programs running side by side out of each other's directory.
        const auto dir = std::filesystem::temp_directory_path() / ("renovara-menu-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        services = std::make_unique<Services>(engine.log(), dir.string(), engine.mainThread(), true);
        engine.provide<Services>(services.get());
        engine.provide<PrefsStore>(&prefs);
        engine.adopt(Tween::install(engine));
    }

    MainManu& buildMenu() {
        Object& menu = engine.createObject("MainMenu", nullptr, false);
        auto place = [&](const char* name, glm::vec3 p) {
            Object& o = engine.createObject(name, &menu);
            o.transform().setPosition(p);
            return &o;
        };
        MainManu& m = menu.addComponent<MainManu>();
        titlePiece = place("Title", {960, 700, 0});
        m.title = {titlePiece, place("TitleOn", {960, 800, 0}), place("TitleOff", {960, 1400, 0})};
        barPiece = place("LowerBar", {960, 150, 0});
        m.lowerBar = {barPiece, place("BarOn", {960, 150, 0}), place("BarOff", {960, -300, 0})};
        return m;
    }
    void run(float seconds) {
        // The small margin stops rounding from adding a tick: run(0.3f) makes 18 ticks, not 19.
        for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) engine.tick(1.f / 60);
    }
};

TEST_F(MenuFixture, FirstRunWritesTheToolSelectionOnce) {
    MainManu& m = buildMenu();
    m.object().setActive(true);
    EXPECT_EQ(prefs.getInt(game::pref::kIsToolSelected), 1);
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(prefs.getInt("0", -1), 0);
    EXPECT_EQ(prefs.getInt("1"), 4);
    EXPECT_EQ(prefs.getInt("2"), 8);

    prefs.setInt("1", 6);  // chosen in the shop later
    // The second menu shares the preferences, where the selected flag is already 1, so activating
    // it must leave the 6 alone.
    MainManu& again = buildMenu();
    again.object().setActive(true);
    EXPECT_EQ(prefs.getInt("1"), 6);
}

TEST_F(MenuFixture, EntranceSlidesTheTitleThenTheBarFromOffScreen) {
    MainManu& m = buildMenu();
    m.object().setActive(true);
    EXPECT_FLOAT_EQ(titlePiece->transform().position().y, 1400);
    EXPECT_FLOAT_EQ(barPiece->transform().position().y, -300);
    run(0.3f);
    EXPECT_LT(titlePiece->transform().position().y, 1400);
    EXPECT_FLOAT_EQ(barPiece->transform().position().y, -300);  // waits 0.4 s
    // Starts above the title's highest place, 1400, so the first sample replaces it.
    float lowest = 2000;
    // Sampled at each tick, because the overshoot is over by the time the title rests.
    for (int i = 0; i < 60; ++i) {
        engine.tick(1.f / 60);
        lowest = std::min(lowest, titlePiece->transform().position().y);
    }
    EXPECT_LT(lowest, 800);  // the spring overshoots its place
    run(0.5f);
    EXPECT_NEAR(titlePiece->transform().position().y, 800, 0.01);
    EXPECT_NEAR(barPiece->transform().position().y, 150, 0.01);

    // Every activation replays it from off screen.
    m.object().setActive(false);
    m.object().setActive(true);
    // Read before a tick has run: activation itself must put the title back.
    EXPECT_FLOAT_EQ(titlePiece->transform().position().y, 1400);
}

TEST_F(MenuFixture, LikeUsOpensTheWebPageWhenTheAppIsNotThere) {
    MainManu& m = buildMenu();
    m.object().setActive(true);
    m.LikeUs();
    EXPECT_EQ(engine.log().count("Exception catch"), 1);
    EXPECT_EQ(services->urls().last(), "https://www.facebook.com/renovara3d");
    ASSERT_EQ(services->analytics().events().size(), 1u);
    // The version is read from the services, so a new one does not break the test.
    EXPECT_EQ(services->analytics().events()[0], "Renovara 3D:" + services->appInfo().version() + ":Social:LikeUs");
}

}  // namespace
}  // namespace rv::game
