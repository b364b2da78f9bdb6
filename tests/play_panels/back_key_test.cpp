// The back key, row by row: what is open decides what Escape does; the first match wins.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ads/ad_state.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/ui/page_back.h"
#include "game/ui/panel_state.h"
#include "panel_fixture.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

// Puts one screen state after another in front of the back key and checks what a single press
// leaves behind. The first test runs a table over one shared session: each row starts from the
// fixture's plain play, its open step brings up the screens, the controller's EscapeResponse is
// called once, and its check step reads panels, HUD and look ray. The second test goes through the
// input queue instead, because the browser's back gesture is an ordinary Escape press with a mark
// set beforehand. Both need the fixture built before any panel is opened, since it swaps the
// controller's panels for its own.
struct BackRow {
    // Names the row in failure messages and also picks out the one row that expects an
    // interstitial, so renaming that row means changing the comparison in the loop too.
    std::string what;
    // Runs after the reset to plain play and before the ads are counted, so requests made while
    // opening don't count against the key.
    std::function<void(rayCastSript&, testing::PanelFixture&)> open;
    std::function<void(rayCastSript&, testing::PanelFixture&)> check;
};

TEST(BackKey, EachOpenScreenAnswersAsItsRowSays) {
    testing::PlaySession s;
    rayCastSript& ctl = *s.controller();
    testing::PanelFixture fixture(s.engine(), ctl);
    Ads& ads = s.engine().get<Services>().ads();

    const BackRow rows[] = {
        {"plain play pauses", [](rayCastSript&, testing::PanelFixture&) {},
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_TRUE(c.panelState().pauseScreenPanel->activeSelf());
             EXPECT_TRUE(f.hudHidden());
             EXPECT_FALSE(rayCastSript::is_Casting);
         }},
        {"pause resumes with an interstitial", [](rayCastSript& c, testing::PanelFixture&) { c.pauseResumeButton(); },
         [&](rayCastSript& c, testing::PanelFixture& f) {
             // The open step has already pressed pause once, so Escape has to act as the second
             // press of the same toggle.
             EXPECT_FALSE(c.panelState().pauseScreenPanel->activeSelf());
             EXPECT_TRUE(f.hudShown());
             EXPECT_TRUE(rayCastSript::is_Casting);
             // The loop sets the timer to 50 before every row, so reading 90 here proves that
             // resuming wrote it.
             EXPECT_FLOAT_EQ(c.adState().ads_timer, 90.f);
         }},
        {"settings opened from pause go back to pause",
         [](rayCastSript& c, testing::PanelFixture&) {
             c.pauseResumeButton();
             c.settingsBtn();
         },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.panelState().settingsPanel->activeSelf());
             EXPECT_TRUE(c.panelState().pauseScreenPanel->activeSelf());
             EXPECT_TRUE(c.panelState().BackgroundOverlay->activeSelf()) << "the pause is dimmed behind as before";
             EXPECT_FALSE(c.lookState().toolsPanel->activeSelf());
             EXPECT_FALSE(c.panelState().joyStickPanel->activeSelf());
             // The pause is still up after the settings close, so the ray stays off and the HUD
             // stays hidden; going straight back to play would fail here.
             EXPECT_FALSE(rayCastSript::is_Casting);
         }},
        {"settings opened from the main menu go back to the menu",
         [](rayCastSript& c, testing::PanelFixture& f) {
             f.atMenu();
             c.settingsBtn();
             // Checked during opening so that the later menuChildrenShown() means something: the
             // settings really hid the children, and the back key brought them back.
             EXPECT_FALSE(f.menuChildrenShown());
         },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.panelState().settingsPanel->activeSelf());
             EXPECT_TRUE(c.panelState().MainMenu->activeSelf());
             EXPECT_TRUE(f.menuChildrenShown());
             EXPECT_FALSE(c.panelState().BackgroundOverlay->activeSelf());
         }},
        {"the tablet closes", [](rayCastSript& c, testing::PanelFixture&) { c.tabBtn(); },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.panelState().tabScreeenPanel->activeSelf());
             EXPECT_TRUE(f.hudShown());
         }},
        {"an opened e-mail goes back to the inbox",
         [](rayCastSript& c, testing::PanelFixture&) {
             // Both panels are left open on purpose. The tablet would match as well, so this row
             // also holds the order: the opened e-mail has to be tried before the tablet beneath
             // it.
             c.openPanel(c.panelState().tabScreeenPanel, false);
             c.openPanel(c.mailState().openedEmailPanel, false);
         },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.mailState().openedEmailPanel->activeSelf());
             // The open step never showed the inbox, so the back key itself must have turned it
             // on.
             EXPECT_TRUE(c.mailState().emailpanel->activeSelf());
         }},
        {"the inbox goes back to the tablet",
         [](rayCastSript& c, testing::PanelFixture&) { c.openPanel(c.mailState().emailpanel, false); },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.mailState().emailpanel->activeSelf());
             EXPECT_TRUE(c.panelState().tabScreeenPanel->activeSelf());
         }},
        {"the main menu asks about quitting", [](rayCastSript&, testing::PanelFixture& f) { f.atMenu(); },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_TRUE(c.panelState().ExitConfoPanel->activeSelf());
             // The menu object stays active under the question and only its children are hidden,
             // which is why both are checked.
             EXPECT_TRUE(c.panelState().MainMenu->activeSelf());
             EXPECT_FALSE(f.menuChildrenShown());
         }},
        {"the quit question closes back to the menu",
         [](rayCastSript& c, testing::PanelFixture& f) {
             f.atMenu();
             c.Exit();
         },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.panelState().ExitConfoPanel->activeSelf());
             EXPECT_TRUE(f.menuChildrenShown());
         }},
        {"the quit question asked during play goes back to play",
         [](rayCastSript& c, testing::PanelFixture&) { c.Exit(); },
         [](rayCastSript& c, testing::PanelFixture& f) {
             // The same panel as in the row before, but with the main menu inactive. The way back
             // then has to be the HUD and the look ray, not the menu's children.
             EXPECT_FALSE(c.panelState().ExitConfoPanel->activeSelf());
             EXPECT_TRUE(f.hudShown());
             EXPECT_TRUE(rayCastSript::is_Casting);
         }},
        {"the shop over the main menu closes instead of asking about quitting",
         [](rayCastSript& c, testing::PanelFixture& f) {
             f.atMenu();
             c.Shop();
         },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.shopState().purchasingPanel->activeSelf());
             // The main menu's own answer to Escape is the quit question, so its absence shows
             // that the shop was matched first.
             EXPECT_FALSE(c.panelState().ExitConfoPanel->activeSelf());
             EXPECT_TRUE(f.menuChildrenShown());
         }},
        {"the bucket question comes before the pause",
         [](rayCastSript& c, testing::PanelFixture&) { c.shopState().BucketPurchaseConfirmation->setActive(true); },
         [](rayCastSript& c, testing::PanelFixture&) { EXPECT_FALSE(c.panelState().pauseScreenPanel->activeSelf()); }},
        {"with nothing open and no tools nothing happens",
         [](rayCastSript& c, testing::PanelFixture&) { c.lookState().toolsPanel->setActive(false); },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.panelState().pauseScreenPanel->activeSelf());
             EXPECT_FALSE(c.panelState().ExitConfoPanel->activeSelf());
             EXPECT_FALSE(c.panelState().BackgroundOverlay->activeSelf());
         }},
    };
    for (const BackRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one session, so whatever the last one left open has to be closed first.
        // This doesn't touch the main menu's children; atMenu() turns those on again for the rows
        // that need them.
        fixture.playing();
        ctl.adState().ads_timer = 50.f;
        row.open(ctl, fixture);
        const int interstitials = ads.requestCount(AdKind::Interstitial);
        // Called directly with no frame run afterwards, so everything a row checks must be in
        // place when the call returns.
        ctl.EscapeResponse();
        row.check(ctl, fixture);
        const bool resumes = row.what == "pause resumes with an interstitial";
        // The other rows must ask for no interstitial at all, so a change that adds one to another
        // way back fails here.
        EXPECT_EQ(ads.requestCount(AdKind::Interstitial) - interstitials, resumes ? 1 : 0);
    }
}

// The browser's back gesture is the back key, except in plain play: there it asks before the
// page is left (the exit question), and NO brings play back. The keyboard's back key pauses.
TEST(BackKey, TheBrowsersBackGestureAsksBeforeLeavingPlay) {
    testing::PlaySession s(1, [](PrefsStore& p) {
        p.setInt(game::pref::kTutorial, 1);
        p.setInt(game::pref::kRated, 1);
    });
    rayCastSript& ctl = *s.controller();
    testing::PanelFixture fixture(s.engine(), ctl);
    ASSERT_EQ(s.run("call Tutorial\nwait 1.5\n").status, 0) << s.lastOutput();
    // As the page hands it over between two frames: marked, then pressed and released at once.
    const auto pageBack = [&] {
        // The mark has to be set before the frame that handles the press, or the gesture would
        // pass for the keyboard's key and pause.
        game::page_back::mark();
        Input& in = s.runtime().ui().input();
        in.push(InputEvent::keyDown(Key::Escape));
        // Press and release arrive before the same frame, so the press must still count although
        // the key is already up when the frame runs.
        in.push(InputEvent::keyUp(Key::Escape));
        s.frames(2);
    };

    pageBack();
    EXPECT_TRUE(ctl.panelState().ExitConfoPanel->activeSelf());
    EXPECT_FALSE(ctl.panelState().pauseScreenPanel->activeSelf());
    // The exit question is now an open screen, so the second gesture closes it like the plain back
    // key and play returns.
    pageBack();
    EXPECT_FALSE(ctl.panelState().ExitConfoPanel->activeSelf());
    EXPECT_TRUE(fixture.hudShown());
    EXPECT_TRUE(rayCastSript::is_Casting);

    // Over a panel it is the back key: the pause resumes.
    ctl.pauseResumeButton();
    pageBack();
    EXPECT_FALSE(ctl.panelState().pauseScreenPanel->activeSelf());
    // The mark must not bring up the exit question while a panel is open; it matters in plain play
    // only.
    EXPECT_FALSE(ctl.panelState().ExitConfoPanel->activeSelf());
    EXPECT_TRUE(fixture.hudShown());

    // The mark is for one back key only: the keyboard's pauses.
    ASSERT_EQ(s.run("key press Escape\nframes 2\n").status, 0) << s.lastOutput();
    // The last gesture closed the pause, where its mark changed nothing. Had that mark been left
    // over, this press would open the exit question instead of pausing.
    EXPECT_TRUE(ctl.panelState().pauseScreenPanel->activeSelf());
    EXPECT_FALSE(ctl.panelState().ExitConfoPanel->activeSelf());
}

}  // namespace
}  // namespace rv
