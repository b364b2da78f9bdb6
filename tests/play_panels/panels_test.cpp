// Panels, pause, settings, the click with its vibration, the toast and the restart, driven on
// the real play scene with the stand-in panels of panel_fixture.h.
#include <gtest/gtest.h>

#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_state.h"
#include "panel_fixture.h"
#include "platform/audio/audio_backend.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

int clicks(testing::PlaySession& s) { return s.engine().get<AudioBackend>().playCount("Sounds/Click"); }
int vibrations(testing::PlaySession& s) { return s.engine().get<Services>().haptics().vibrationCount(); }

// Uses one button for both directions: the first call pauses, the second resumes.
TEST(Panels, PauseHidesTheNineHudObjectsAndResumeBringsThemBack) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    c.panelState().actionIndicator = false;  // resume shows the prompt panel only with prompts on

    c.pauseResumeButton();
    EXPECT_TRUE(f.hudHidden());
    EXPECT_TRUE(c.panelState().pauseScreenPanel->activeSelf());
    EXPECT_TRUE(c.panelState().BackgroundOverlay->activeSelf());
    EXPECT_FALSE(rayCastSript::is_Casting);
    s.seconds(0.6f);  // the pop-in has run
    EXPECT_FLOAT_EQ(c.panelState().pauseScreenPanel->transform().localScale().x, 1.f);

    c.pauseResumeButton();
    EXPECT_FALSE(c.panelState().pauseScreenPanel->activeSelf());
    EXPECT_FALSE(c.panelState().BackgroundOverlay->activeSelf());
    EXPECT_TRUE(rayCastSript::is_Casting);
    // hudShown() can't serve here because it wants every HUD object active. With prompts off the
    // prompt panel must stay hidden, so the expected value is false for that object and true for
    // the rest.
    for (const Ref<Object>& o : c.playHud())
        EXPECT_EQ(o->activeSelf(), o != c.lookState().actionCall_textPanel) << o->name();
}

TEST(Panels, TheTabletHidesTheToolInHandAndGivesItBack) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    Object& slot = c.object();
    // Clears the slot so that the tool created next is its only active child and there is no doubt
    // which one the tablet has to hide and remember.
    for (int i = 0; i < slot.childCount(); ++i) slot.child(i)->setActive(false);
    Object& held = s.engine().createObject("HeldTool", &slot);
    // The flag and the marker together stand for mail not yet looked at; opening the tablet must
    // clear both.
    c.mailState().isEmailcame = true;
    c.panelState().tabButton->child(1)->setActive(true);  // the new-mail marker

    c.tabBtn();
    EXPECT_TRUE(c.panelState().tabScreeenPanel->activeSelf());
    EXPECT_FALSE(held.activeSelf());
    EXPECT_EQ(c.panelState().active_Object.get(), &held);
    EXPECT_FALSE(c.panelState().tabButton->child(1)->activeSelf());
    EXPECT_FALSE(c.mailState().isEmailcame);
    EXPECT_EQ(tween::count(*c.panelState().tabScreeenPanel->child(1)), 1);  // the e-mail icon pulses

    // The second press closes the tablet and turns the remembered tool on again.
    c.tabBtn();
    EXPECT_TRUE(held.activeSelf());
    EXPECT_TRUE(f.hudShown());

    // The pulse from the first opening is ended by hand; otherwise a count at the next opening
    // could be that old tween rather than a new one.
    tween::stop(*c.panelState().tabScreeenPanel->child(1));
    c.tabBtn();  // no new e-mail since: no new pulse
    EXPECT_EQ(tween::count(*c.panelState().tabScreeenPanel->child(1)), 0);
}

TEST(Panels, SettingsTogglesFlipStoreAndSave) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    PrefsStore& prefs = s.prefs();
    // The body with the sound source sits two levels above the controller's own object.
    AudioSource* bodySound = c.object().parent()->parent()->getComponent<AudioSource>();
    ASSERT_NE(bodySound, nullptr);
    // Fixed starting values, so that the first round switches sound and music off and vibration
    // on, whatever the session loaded.
    c.panelState().Sound = true;
    c.panelState().Music = true;
    c.panelState().Vibrate = false;

    c.Toggle_Sound();
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(prefs.getInt(game::pref::kSound, -1), 0);
    EXPECT_FALSE(bodySound->enabled());
    c.Toggle_Music();
    EXPECT_EQ(prefs.getInt(game::pref::kMusic, -1), 0);
    EXPECT_FALSE(c.panelState().MusicAudio->enabled());
    c.Toggle_Heptic();
    EXPECT_EQ(prefs.getInt(game::pref::kVibrate, -1), 1);
    // Nothing may be left waiting after the toggles, so a setting survives even if the game ends
    // right here.
    EXPECT_FALSE(prefs.hasUnsavedChanges());

    c.Toggle_Sound();
    c.Toggle_Music();
    EXPECT_EQ(prefs.getInt(game::pref::kSound, -1), 1);
    EXPECT_EQ(prefs.getInt(game::pref::kMusic, -1), 1);
    EXPECT_TRUE(bodySound->enabled());
    EXPECT_TRUE(c.panelState().MusicAudio->enabled());
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

TEST(Panels, ClickSoundFollowsTheStoredSoundAndVibrateKeys) {
    struct Case {
        int sound, vibrate;
        bool heard, felt;
    };
    // Only a stored 1 counts as on.
    const Case cases[] = {
        {1, 0, true, false}, {0, 1, false, true}, {0, 0, false, false}, {1, 1, true, true}, {2, 2, false, false}};
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    for (const Case& k : cases) {
        SCOPED_TRACE("Sound " + std::to_string(k.sound) + " Vibrate " + std::to_string(k.vibrate));
        s.prefs().setInt(game::pref::kSound, k.sound);
        s.prefs().setInt(game::pref::kVibrate, k.vibrate);
        // Read again for each row, because the totals keep growing across the table.
        const int heard = clicks(s), felt = vibrations(s);
        c.ClickSound();
        EXPECT_EQ(clicks(s) - heard, k.heard ? 1 : 0);
        EXPECT_EQ(vibrations(s) - felt, k.felt ? 1 : 0);
        c.Heptic();
        // ClickSound() and Heptic() each add one vibration when the key is 1, so the total since
        // the reading is 2; otherwise both stay silent and it is 0.
        EXPECT_EQ(vibrations(s) - felt, k.felt ? 2 : 0);
    }
}

TEST(Panels, MainMenuButtonEndsTheHouseRunAndShowsTheMenu) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    Object* body = c.object().parent()->parent();
    // The stored start of the body. Leaving for the menu must put it back here: x 1, z 3 and a
    // turn of 90 degrees about y.
    c.lookState().OrgPosChar = {1.f, 2.f, 3.f};
    c.lookState().fps_Rot = {0.f, 90.f, 0.f};
    // Held as a Ref so that the test can see the house go: the reference turns false once the
    // object is destroyed.
    Ref<Object> house = &s.engine().createObject("House 1(Clone)");
    c.mailState().currHouse = house;
    // One row on the screen, one e-mail in the list and a read index of 0 give the cleanup
    // something to remove in each place.
    s.engine().createObject("Row", c.mailState().emailScreen.get());
    c.mailState().emails.resize(1);
    c.mailState().readEmail = 0;
    c.mailState().emailGenerated = false;
    const int interstitials = s.engine().get<Services>().ads().requestCount(AdKind::Interstitial);

    c.mainMenuButton();
    EXPECT_FALSE(body->getComponent<game::FirstPersonController>()->enabled());
    EXPECT_NEAR(body->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(body->transform().position().z, 3.f, 1e-4f);
    EXPECT_NEAR(body->transform().eulerAngles().y, 90.f, 1e-3f);
    EXPECT_TRUE(c.mailState().emails.empty());
    // With the list empty, index 0 would point at nothing, so the read index has to go back to -1.
    EXPECT_EQ(c.mailState().readEmail, -1);
    EXPECT_TRUE(c.mailState().emailGenerated);
    EXPECT_TRUE(c.panelState().MainMenu->activeSelf());
    EXPECT_TRUE(f.hudHidden());
    EXPECT_FALSE(rayCastSript::is_Casting);
    EXPECT_EQ(s.engine().get<Services>().ads().requestCount(AdKind::Interstitial) - interstitials, 1);
    s.frames(1);  // destruction lands at the end of the frame
    EXPECT_FALSE(house);
    EXPECT_EQ(c.mailState().emailScreen->childCount(), 0);
}

TEST(Panels, RestartKeepsBalancePurchasesAndSettingsAndWipesTheProgress) {
    testing::PlaySession s;
    // A pointer rather than a reference, because the scene loads again below; after that the
    // controller must be asked for anew and this one left alone.
    rayCastSript* c = s.controller();
    PrefsStore& prefs = s.prefs();
    // From here to isPriceSet and the key "1" come values that must survive; those from setAmount
    // on must go. Sound and the action indicator are stored as 0 to show that a kept "off" isn't
    // lost or turned on.
    prefs.setInt(game::pref::kAmount, 135);
    prefs.setInt(game::pref::kSound, 0);
    prefs.setInt(game::pref::kVibrate, 1);
    prefs.setInt(game::pref::kActionIndicator, 0);
    prefs.setInt(game::pref::kRated, 1);
    prefs.setInt(game::pref::kIsMusicOn, 1);
    prefs.setString(game::pref::kLocks, "0,1,1");
    prefs.setInt(game::pref::kIsPriceSet, 1);
    prefs.setInt("1", 5);
    prefs.setInt(game::pref::kSetAmount, 1);
    prefs.setInt("Email Sprite Index0", 2);
    prefs.setString("Email Body0", "A/B/C");
    prefs.setInt("emailHouse 1-1", 1);
    prefs.setInt("TotalTaskDoneHouse 1-1", 4);
    prefs.setInt(game::pref::kInboxSeen, 1);
    prefs.deleteKey(game::pref::kMusic);  // never toggled: must stay unset, not become "off"
    game::GlobalValues::isGameRestart = false;

    c->Restart();
    EXPECT_TRUE(game::GlobalValues::isGameRestart);
    // Not set by the test, so the 2 comes from the restart itself.
    EXPECT_EQ(prefs.getInt(game::pref::kTutorial), 2);
    EXPECT_EQ(prefs.getInt(game::pref::kAmount), 135);
    EXPECT_EQ(prefs.getInt(game::pref::kSound, -1), 0);
    for (const char* kept : {"Vibrate", "Rated", "isMusicOn", "isPriceSet"}) EXPECT_EQ(prefs.getInt(kept), 1) << kept;
    EXPECT_EQ(prefs.getInt(game::pref::kActionIndicator, -1), 0);
    EXPECT_EQ(prefs.getInt("1"), 5);
    EXPECT_EQ(prefs.getString(game::pref::kLocks), "0,1,1");
    // Checked before any frame runs, so the wipe has to be finished when Restart() returns. Music
    // is on this list because copying it through a default would write a key that was never there.
    for (const char* gone : {"Music", "setAmount", "Email Sprite Index0", "Email Body0", "emailHouse 1-1",
                             "TotalTaskDoneHouse 1-1", "InboxSeen"})
        EXPECT_FALSE(prefs.hasKey(gone)) << gone;

    s.frames(2);  // the play scene loads again at the end of the frame
    EXPECT_EQ(s.engine().activeSceneName(), "SampleScene");
    ASSERT_NE(s.controller(), nullptr);
    EXPECT_EQ(prefs.getString(game::pref::kLocks), "0,1,1") << "the reloaded shop keeps what was bought";
    // The flag is static and outlives this session, so it is put back for the tests that follow.
    game::GlobalValues::isGameRestart = false;
}

TEST(Panels, ToastShowsForItsTimeAndANewerOneKeepsItsWholeTime) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    Object* toast = c.shopState().purchasingPanel->child(4);

    c.rewardedAdsReward();  // no rewarded ad on the desktop
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(f.toastText->text, "Ad no Available");
    s.seconds(0.6f);
    // Shown at 0.6 s for 1 s, so it is due to close at 1.6 s. The checks at 1.2 s and 1.7 s lie on
    // either side of that; a hide still pending from the first toast must not cut it short.
    c.showToast("Second", 1.f);
    s.seconds(0.6f);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(f.toastText->text, "Second");
    s.seconds(0.5f);
    EXPECT_FALSE(toast->activeSelf());
}

TEST(Panels, PopUpMsgFlashesThenFadesOutWithoutHiding) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    Text& msg = s.engine().createObject("Message").addComponent<Text>();
    // Starts red and fully transparent, so the white, opaque colour checked next can only come
    // from the routine.
    msg.color = {1.f, 0.f, 0.f, 0.f};

    c.startRoutine(c.PopUpMsg(&msg));
    // No frame has run yet: the routine has to set the colour in its first step, as it is started.
    EXPECT_EQ(msg.color, glm::vec4(1.f));
    s.seconds(0.4f);
    EXPECT_FLOAT_EQ(msg.color.a, 1.f);
    // The checks fall at 0.4 s, 1 s and 2 s: still opaque, partway through the fade, and fully
    // faded.
    s.seconds(0.6f);
    EXPECT_GT(msg.color.a, 0.f);
    EXPECT_LT(msg.color.a, 1.f);
    s.seconds(1.f);
    EXPECT_FLOAT_EQ(msg.color.a, 0.f);
    // Only the alpha goes to 0. The object stays active, so the same text can flash again without
    // being switched on.
    EXPECT_TRUE(msg.object().activeSelf());
}

TEST(Panels, TaskListButtonTogglesTheViewAndEndsTheTutorialOnce) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    testing::PanelFixture f(s.engine(), c);
    s.prefs().setInt(game::pref::kVibrate, 1);
    c.tutorialState().isTutorialCompleted = false;
    // The fixture's playing() doesn't close this panel, so it is closed here to make the first
    // press the one that opens it.
    c.panelState().TaskViewPort->setActive(false);
    const int felt = vibrations(s);

    c.btn_taskList();
    EXPECT_TRUE(c.panelState().TaskViewPort->activeSelf());
    EXPECT_TRUE(c.tutorialState().isTutorialCompleted);
    c.btn_taskList();
    EXPECT_FALSE(c.panelState().TaskViewPort->activeSelf());
    // At least one vibration for each of the two presses; more are allowed, so the test doesn't
    // depend on what else vibrates along the way.
    EXPECT_GE(vibrations(s) - felt, 2);
}

}  // namespace
}  // namespace rv
