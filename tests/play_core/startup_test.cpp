// The controller's creation and first frame: starting coins, first-run keys, the four settings
// restored from the store, and the state every game starts from.
#include <gtest/gtest.h>

#include <string>

#include "core_session.h"
#include "game/ads/ad_state.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/tags.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/scene/layers.h"
#include "platform/services/services.h"

namespace rv {
namespace {

using testing::CoreSession;

// Toggle order is 0 prompt, 1 sound, 2 music, 3 vibration. Nothing is checked for null, so a
// settings panel must be in place first, by standIns() if the scene has none.
Toggle& setting(game::rayCastSript& c, int i) {
    return *c.panelState().settingsPanel->child(i)->getComponent<Toggle>();
}

TEST(Startup, FirstInstallPaysCoinsOnceAndLeavesTheTogglesAsBuilt) {
    CoreSession cs;
    PrefsStore& prefs = cs.s.prefs();
    // The grant is paid on creation, before the first frame.
    EXPECT_EQ(prefs.getInt(game::pref::kAmount), 20);
    // This marker records that the coins were paid; the amount is read again after the first frame
    // to show that start does not pay a second time.
    EXPECT_EQ(prefs.getInt(game::pref::kSetAmount), 1);
    cs.standIns();
    // The states are copied before the first frame, because start is what could change them.
    bool built[4];
    for (int i = 0; i < 4; ++i) built[i] = setting(cs.ctl(), i).isOn();
    cs.firstFrame();

    EXPECT_EQ(prefs.getInt(game::pref::kAmount), 20);
    EXPECT_EQ(prefs.getInt(game::pref::kSound), 1);
    EXPECT_EQ(prefs.getInt(game::pref::kIsMusicOn), 1);
    game::rayCastSript& c = cs.ctl();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(setting(c, i).isOn(), built[i]) << "toggle " << i;
    EXPECT_EQ(c.panelState().actionIndicator, built[0]);
    EXPECT_EQ(c.panelState().Sound, built[1]);
    EXPECT_EQ(c.panelState().Music, built[2]);
    EXPECT_EQ(c.panelState().Vibrate, built[3]);
}

// The stored values 7 and 0 differ from the first-install values 20 and 1, so any rewriting by
// creation or start would show.
TEST(Startup, MarkersAlreadySetLeaveCoinsAndSoundAlone) {
    CoreSession cs([](PrefsStore& p) {
        p.setInt(game::pref::kSetAmount, 1);
        p.setInt(game::pref::kAmount, 7);
        p.setInt(game::pref::kIsMusicOn, 1);
        p.setInt(game::pref::kSound, 0);
    });
    cs.standIns();
    cs.firstFrame();
    EXPECT_EQ(cs.s.prefs().getInt(game::pref::kAmount), 7);
    EXPECT_EQ(cs.s.prefs().getInt(game::pref::kSound), 0);
    EXPECT_FALSE(cs.ctl().panelState().Sound);
}

TEST(Startup, StoredSettingsSwitchTheirTogglesWithoutRunningHandlers) {
    // Stored 0 and any int but 1 mean off; a missing key leaves the built state.
    CoreSession cs([](PrefsStore& p) {
        // Vibration is stored as 7 to cover the integers other than 1, and the music key is left
        // out so that toggle 2 keeps its built state.
        p.setInt(game::pref::kActionIndicator, 0);
        p.setInt(game::pref::kSound, 1);
        p.setInt(game::pref::kVibrate, 7);
    });
    cs.standIns();
    game::rayCastSript& c = cs.ctl();
    const bool musicBuilt = setting(c, 2).isOn();
    // Each toggle with a stored value is first set to the opposite of what is expected, so a
    // restore that did nothing would fail.
    setting(c, 0).setIsOnWithoutNotify(true);
    setting(c, 1).setIsOnWithoutNotify(false);
    setting(c, 3).setIsOnWithoutNotify(true);
    int changes = 0;
    // The callbacks are added after the presets and before start, so the count covers the restore
    // alone; it must stay 0 because a handler run at this point would act as if the player had
    // tapped.
    for (int i = 0; i < 4; ++i) setting(c, i).onValueChanged().addCallback([&](const Value&) { ++changes; });
    cs.firstFrame();

    const bool expected[4] = {false, true, musicBuilt, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(setting(c, i).isOn(), expected[i]) << "toggle " << i;
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(c.panelState().actionIndicator);
    EXPECT_TRUE(c.panelState().Sound);
    EXPECT_EQ(c.panelState().Music, musicBuilt);
    EXPECT_FALSE(c.panelState().Vibrate);
}

TEST(Startup, FirstFrameSetsTheStartingState) {
    CoreSession cs;
    cs.standIns();
    game::rayCastSript& c = cs.ctl();
    // Every value here is deliberately wrong or left over, so the checks below prove that start
    // sets it and does not merely find it right.
    c.lookState().IsCleaning = true;
    c.lookState()._p1 = true;
    c.mailState().OpenedEmail = 3;
    c.lookState().text->text = "left over";
    c.lookState().text->object().setActive(false);
    // An unusual position shows that start takes MopPos from where the mop actually is; the later
    // reset after a broken-off cleaning relies on that value.
    c.lookState().mop->transform().setLocalPosition({0.3f, -0.1f, 0.4f});
    cs.firstFrame();

    // One bit per layer: the look ray sees these two layers and passes through all others.
    EXPECT_EQ(c.lookState().layerMask, (1 << GameLayers::Objects) | (1 << GameLayers::Bucket));
    EXPECT_TRUE(game::rayCastSript::is_Casting);
    EXPECT_FALSE(c.lookState().IsCleaning);
    EXPECT_FALSE(c.lookState()._p1);
    EXPECT_FALSE(c.lookState().p_trowler_OnTool);
    EXPECT_TRUE(c.mailState().emailGenerated);
    EXPECT_EQ(c.mailState().OpenedEmail, -1);
    EXPECT_EQ(c.CurrentHouse(), "House 1");
    EXPECT_FALSE(c.mailState().currHouse);
    EXPECT_EQ(c.lookState().OrgPosChar, c.playerBody()->transform().position());
    EXPECT_EQ(c.lookState().MopPos, glm::vec3(0.3f, -0.1f, 0.4f));
    EXPECT_EQ(c.lookState().PlstPos, c.lookState().p_trowler->transform().localPosition());
    EXPECT_TRUE(c.lookState().text->object().activeSelf());
    EXPECT_EQ(c.lookState().text->text, "");
    // The confirmation panel is inactive, so the search has to include inactive children to find
    // its text.
    EXPECT_EQ(c.shopState().BucketPurchaseConfirmation->getComponentInChildren<Text>(true)->text,
              "Do you want to buy plaster bucket?\nCost: " + std::to_string(c.shopState().bucketPrice));
}

TEST(Startup, InterstitialIsAskedForOnTheNextFrameThenEveryNinetySeconds) {
    CoreSession cs;
    cs.standIns();
    cs.firstFrame();
    game::rayCastSript& c = cs.ctl();
    Ads& ads = cs.engine().get<Services>().ads();
    // Counting from here leaves out requests made during loading or the first frame.
    const int before = ads.requestCount(AdKind::Interstitial);
    c.adState().ads_timer = 0.f;
    cs.s.frames(1);
    EXPECT_EQ(ads.requestCount(AdKind::Interstitial), before + 1);
    EXPECT_FLOAT_EQ(c.adState().ads_timer, 90.f);
    // The timer was set to 90 one frame ago, so after 89.5 s it is still running; one more second
    // carries it past zero and brings the second request.
    cs.s.seconds(89.5f);
    EXPECT_EQ(ads.requestCount(AdKind::Interstitial), before + 1);
    cs.s.seconds(1.f);
    EXPECT_EQ(ads.requestCount(AdKind::Interstitial), before + 2);
}

TEST(Startup, FinishedHouseMakesItsEmailOnce) {
    struct Case {
        int done, total;
        bool generated;
    };
    for (Case k : {Case{3, 3, true}, Case{2, 3, false}}) {
        // Each case gets a fresh session, so an email made for 3 of 3 cannot leak into 2 of 3.
        CoreSession cs;
        cs.standIns();
        cs.firstFrame();
        game::rayCastSript& c = cs.ctl();
        c.taskState().taskDone = k.done;
        c.taskState().totalTasks = k.total;
        // Start leaves this flag true, so it is cleared after the first frame to allow a new
        // email; once true again, it marks the email as made.
        c.mailState().emailGenerated = false;
        cs.s.frames(1);
        EXPECT_EQ(c.mailState().emailGenerated, k.generated) << k.done << " of " << k.total;
    }
}

}  // namespace
}  // namespace rv
