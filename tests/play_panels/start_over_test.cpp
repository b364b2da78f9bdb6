// A fresh start from the real play scene, as the player makes it: the settings and what was
// bought come through it as they were, shown as they act, and the panel says what starts over.
#include <gtest/gtest.h>

#include <string>

#include "game/core/global_values.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_layout.h"
#include "game/economy/shop_state.h"
#include "game/ui/panel_state.h"
#include "game/ui/settings_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

void tutorialDoneAndRated(PrefsStore& p) {
    p.setInt("Tutorial", 1);
    p.setInt("Rated", 1);
}

Toggle* soundToggle(rayCastSript& c) {
    return c.panelState().settingsPanel->child(game::settings_layout::kSound)->getComponent<Toggle>();
}

// Restarts as the tablet's "START OVER", then "YES", would, and lets the scene load and play start.
rayCastSript& restart(testing::PlaySession& s) {
    s.controller()->Restart();
    s.seconds(1.5f);
    game::GlobalValues::isGameRestart = false;
    rayCastSript* c = s.controller();
    if (!c) throw std::runtime_error("no controller after the restart");
    return *c;
}

int clicks(testing::PlaySession& s) {
    s.run("print sounds.count(\"Sounds/Click\")");
    return std::stoi(s.lastOutput());
}

TEST(StartOver, SoundSwitchedOffStaysOffAndSilent) {
    testing::PlaySession s(1, tutorialDoneAndRated);
    EXPECT_SCENARIO(s,
                    "frames 2\ncall settingsBtn\nframes 1\npress Toggle_Sound\nframes 1\ncall settingsBtn\nframes 1");
    ASSERT_FALSE(soundToggle(*s.controller())->isOn());
    ASSERT_EQ(s.prefs().getInt("Sound", -1), 0);

    rayCastSript& c = restart(s);
    EXPECT_FALSE(soundToggle(c)->isOn()) << "the setting shown";
    EXPECT_FALSE(c.panelState().Sound);
    EXPECT_EQ(s.prefs().getInt("Sound", -1), 0) << "the setting that acts";
    const int before = clicks(s);
    EXPECT_SCENARIO(s, "press pauseResumeButton\nframes 1\npress pauseResumeButton\nframes 1");
    EXPECT_EQ(clicks(s), before) << "buttons click with the sound off";
}

TEST(StartOver, AFirstStartStillHasTheSoundOnAndShowsIt) {
    testing::PlaySession s;
    EXPECT_EQ(s.prefs().getInt("Sound", -1), 1);
    EXPECT_TRUE(soundToggle(*s.controller())->isOn());
    EXPECT_TRUE(s.controller()->panelState().Sound);
}

TEST(StartOver, BoughtLooksAndSettingsStayAndThePanelSaysWhatStartsOver) {
    testing::PlaySession s(1, [](PrefsStore& p) {
        tutorialDoneAndRated(p);
        p.setInt("Amount", 500);
    });
    EXPECT_SCENARIO(s, "frames 2\ncall Tutorial\nwait 1.5\n");
    rayCastSript* c = s.controller();
    // A look bought and held, vibration and prompts off, as a player sets them.
    PrefsStore& prefs = s.prefs();
    const std::string locks = "0,0,1,1,1,1,1,1,1,1,1,1";
    prefs.setString("Locks", locks);
    prefs.setInt("0", 1);
    EXPECT_SCENARIO(s,
                    "call settingsBtn\nframes 1\npress Toggle_Heptic\nframes 1\npress ActionIndicator_Toggle\n"
                    "frames 1\ncall settingsBtn\nframes 1");
    ASSERT_EQ(prefs.getInt("Vibrate", -1), 0);
    ASSERT_EQ(prefs.getInt("ActionIndicator", -1), 0);

    Object* ask = c->panelState().startOverQuestion.get();
    ASSERT_NE(ask, nullptr);
    std::string said;
    for (Text* t : ask->getComponentsInChildren<Text>(true)) said += t->text + "\n";
    EXPECT_NE(said.find("Every house gets dirty again and the job e-mails\nstart over"), std::string::npos) << said;
    EXPECT_NE(said.find("Your coins, bought looks and settings stay."), std::string::npos) << said;

    prefs.setInt("emailHouse 1-1", 1);
    rayCastSript& after = restart(s);
    EXPECT_EQ(prefs.getString("Locks"), locks);
    EXPECT_EQ(prefs.getInt("0"), 1) << "the look held";
    EXPECT_EQ(prefs.getInt("Vibrate", -1), 0);
    EXPECT_EQ(prefs.getInt("ActionIndicator", -1), 0);
    EXPECT_FALSE(after.panelState().Vibrate);
    EXPECT_FALSE(after.panelState().actionIndicator);
    EXPECT_EQ(prefs.getInt("Rated"), 1) << "no second rate prompt";
    EXPECT_EQ(prefs.getInt("emailHouse 1-1"), 0) << "the houses start over";
    EXPECT_EQ(prefs.getInt("Tutorial"), 1);
    // The shop shows the bought look unlocked.
    using namespace game::shop_layout;
    Object* grid = after.shopState().purchasingPanel->child(kLooksPage)->child(kItemGrid);
    EXPECT_FALSE(grid->child(1)->child(kItemLock)->activeSelf());
    EXPECT_TRUE(grid->child(2)->child(kItemLock)->activeSelf());
}

// What belongs to the player and not to the houses comes through a fresh start: a daily gift
// taken today stays taken (no second payout the same day), its streak stays, and so do the
// motion and text size settings and a player's counted first minutes.
TEST(StartOver, TheDailyGiftTheStreakAndTheMotionAndTextSettingsStay) {
    testing::PlaySession s(1, [](PrefsStore& p) {
        tutorialDoneAndRated(p);
        p.setInt("DailyGiftDay", 20270103);
        p.setInt("DailyGiftStreak", 4);
        p.setInt("ReduceMotion", 1);
        p.setInt("TextScale", 150);
        p.setInt("NewPlayerSeconds", 400);
    });
    restart(s);
    PrefsStore& prefs = s.prefs();
    EXPECT_EQ(prefs.getInt("DailyGiftDay", -1), 20270103);
    EXPECT_EQ(prefs.getInt("DailyGiftStreak", -1), 4);
    EXPECT_EQ(prefs.getInt("ReduceMotion", -1), 1);
    EXPECT_EQ(prefs.getInt("TextScale", -1), 150);
    EXPECT_FLOAT_EQ(s.engine().get<UiSystem>().textScale(), 1.5f);
    EXPECT_EQ(prefs.getInt("NewPlayerSeconds", -1), 400);
}

}  // namespace
}  // namespace rv
