// The back key, row by row: what is open decides what Escape does; the first match wins.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "panel_fixture.h"
#include "platform/services/services.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

struct BackRow {
    std::string what;
    std::function<void(rayCastSript&, testing::PanelFixture&)> open;
    std::function<void(rayCastSript&, testing::PanelFixture&)> check;
};

TEST(BackKey, EachOpenScreenAnswersAsItsRowSays) {
    testing::PlaySession s;
    rayCastSript& ctl = *s.controller();
    testing::PanelFixture fixture(s.engine(), ctl);
    Ads& ads = s.engine().get<Services>().ads();

    const BackRow rows[] = {
        {"plain play pauses",
         [](rayCastSript&, testing::PanelFixture&) {},
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_TRUE(c.pauseScreenPanel->activeSelf());
             EXPECT_TRUE(f.hudHidden());
             EXPECT_FALSE(rayCastSript::is_Casting);
         }},
        {"pause resumes with an interstitial",
         [](rayCastSript& c, testing::PanelFixture&) { c.pauseResumeButton(); },
         [&](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.pauseScreenPanel->activeSelf());
             EXPECT_TRUE(f.hudShown());
             EXPECT_TRUE(rayCastSript::is_Casting);
             EXPECT_FLOAT_EQ(c.ads_timer, 90.f);
         }},
        {"settings opened from pause go back to pause",
         [](rayCastSript& c, testing::PanelFixture&) {
             c.pauseResumeButton();
             c.settingsBtn();
         },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.settingsPanel->activeSelf());
             EXPECT_TRUE(c.pauseScreenPanel->activeSelf());
             EXPECT_FALSE(c.toolsPanel->activeSelf());
             EXPECT_FALSE(c.joyStickPanel->activeSelf());
             EXPECT_FALSE(rayCastSript::is_Casting);
         }},
        {"settings opened from the main menu go back to the menu",
         [](rayCastSript& c, testing::PanelFixture& f) {
             f.atMenu();
             c.settingsBtn();
             EXPECT_FALSE(f.menuChildrenShown());
         },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.settingsPanel->activeSelf());
             EXPECT_TRUE(c.MainMenu->activeSelf());
             EXPECT_TRUE(f.menuChildrenShown());
             EXPECT_FALSE(c.BackgroundOverlay->activeSelf());
         }},
        {"the tablet closes",
         [](rayCastSript& c, testing::PanelFixture&) { c.tabBtn(); },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.tabScreeenPanel->activeSelf());
             EXPECT_TRUE(f.hudShown());
         }},
        {"an opened e-mail goes back to the inbox",
         [](rayCastSript& c, testing::PanelFixture&) {
             c.openPanel(c.tabScreeenPanel, false);
             c.openPanel(c.openedEmailPanel, false);
         },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.openedEmailPanel->activeSelf());
             EXPECT_TRUE(c.emailpanel->activeSelf());
         }},
        {"the inbox goes back to the tablet",
         [](rayCastSript& c, testing::PanelFixture&) { c.openPanel(c.emailpanel, false); },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.emailpanel->activeSelf());
             EXPECT_TRUE(c.tabScreeenPanel->activeSelf());
         }},
        {"the main menu asks about quitting",
         [](rayCastSript&, testing::PanelFixture& f) { f.atMenu(); },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_TRUE(c.ExitConfoPanel->activeSelf());
             EXPECT_TRUE(c.MainMenu->activeSelf());
             EXPECT_FALSE(f.menuChildrenShown());
         }},
        {"the quit question closes back to the menu",
         [](rayCastSript& c, testing::PanelFixture& f) {
             f.atMenu();
             c.Exit();
         },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.ExitConfoPanel->activeSelf());
             EXPECT_TRUE(f.menuChildrenShown());
         }},
        {"the quit question asked during play goes back to play",
         [](rayCastSript& c, testing::PanelFixture&) { c.Exit(); },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.ExitConfoPanel->activeSelf());
             EXPECT_TRUE(f.hudShown());
             EXPECT_TRUE(rayCastSript::is_Casting);
         }},
        {"the shop over the main menu closes instead of asking about quitting",
         [](rayCastSript& c, testing::PanelFixture& f) {
             f.atMenu();
             c.Shop();
         },
         [](rayCastSript& c, testing::PanelFixture& f) {
             EXPECT_FALSE(c.purchasingPanel->activeSelf());
             EXPECT_FALSE(c.ExitConfoPanel->activeSelf());
             EXPECT_TRUE(f.menuChildrenShown());
         }},
        {"the bucket question comes before the pause",
         [](rayCastSript& c, testing::PanelFixture&) { c.BucketPurchaseConfirmation->setActive(true); },
         [](rayCastSript& c, testing::PanelFixture&) { EXPECT_FALSE(c.pauseScreenPanel->activeSelf()); }},
        {"with nothing open and no tools nothing happens",
         [](rayCastSript& c, testing::PanelFixture&) { c.toolsPanel->setActive(false); },
         [](rayCastSript& c, testing::PanelFixture&) {
             EXPECT_FALSE(c.pauseScreenPanel->activeSelf());
             EXPECT_FALSE(c.ExitConfoPanel->activeSelf());
             EXPECT_FALSE(c.BackgroundOverlay->activeSelf());
         }},
    };
    for (const BackRow& row : rows) {
        SCOPED_TRACE(row.what);
        fixture.playing();
        ctl.ads_timer = 50.f;
        row.open(ctl, fixture);
        const int interstitials = ads.requestCount(AdKind::Interstitial);
        ctl.EscapeResponse();
        row.check(ctl, fixture);
        const bool resumes = row.what == "pause resumes with an interstitial";
        EXPECT_EQ(ads.requestCount(AdKind::Interstitial) - interstitials, resumes ? 1 : 0);
    }
}

}  // namespace
}  // namespace rv
