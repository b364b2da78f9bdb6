// The rate prompt: the panel pops in, then its stars one after another; hiding shrinks the
// panel, then the stars; rating remembers, reports and opens the store page.
#include <gtest/gtest.h>

#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/ui/tutorial_state.h"
#include "platform/services/services.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

struct RatePrompt : ::testing::Test {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();

    float panelScale() const { return c.tutorialState().ratePanel->transform().localScale().x; }
    float starScale(int i) const {
        return c.tutorialState().ratePanel->child(0)->child(0)->child(i)->transform().localScale().x;
    }
    // Runs frames until the time since `from` reaches `at` seconds.
    void until(float from, float at) {
        while (s.engine().time().time() - from < at - 1e-4f) s.frames(1);
    }
};

TEST_F(RatePrompt, ThePanelPopsInThenTheStarsAnEighthOfASecondApart) {
    ASSERT_EQ(panelScale(), 0.f);
    const float t0 = static_cast<float>(s.engine().time().time());
    c.OpanRatePanel();
    until(t0, 0.3f);
    EXPECT_GT(panelScale(), 0.f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(starScale(i), 0.f) << i;

    // The panel is full size at 0.5 s; star i starts growing 0.125 * i later.
    for (int i = 0; i < 5; ++i) {
        until(t0, 0.5f + 0.125f * static_cast<float>(i) + 0.05f);
        EXPECT_FLOAT_EQ(panelScale(), 1.f);
        EXPECT_GT(starScale(i), 0.f) << i;
        if (i < 4) {
            EXPECT_EQ(starScale(i + 1), 0.f) << i + 1;
        }
    }
    until(t0, 1.4f);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(starScale(i), 1.f) << i;
}

TEST_F(RatePrompt, RatingRemembersReportsOpensTheStoreAndShrinksEverything) {
    c.OpanRatePanel();
    s.seconds(1.5f);
    Services& services = s.engine().get<Services>();

    const float t0 = static_cast<float>(s.engine().time().time());
    c.YesGoingForRate();
    EXPECT_EQ(s.prefs().getInt(game::pref::kRated), 1);
    const auto& events = services.analytics().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), services.appInfo().productName() + ":" + services.appInfo().version() + ":Social:Rate");
    EXPECT_EQ(services.urls().last(),
              "https://play.google.com/store/apps/details?id=" + services.appInfo().packageId());

    // The stars wait for the panel to be gone.
    until(t0, 0.2f);
    EXPECT_GT(panelScale(), 0.f);
    EXPECT_FLOAT_EQ(starScale(0), 1.f);
    until(t0, 0.32f);
    EXPECT_EQ(panelScale(), 0.f);
    until(t0, 0.5f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(starScale(i), 0.f) << i;

    // Rated: the panel no longer asks.
    c.OpanRatePanel();
    s.seconds(1.5f);
    EXPECT_EQ(panelScale(), 0.f);
}

TEST_F(RatePrompt, TheCloseButtonHidesAndThePanelPopsInAgainNextTime) {
    c.OpanRatePanel();
    s.seconds(1.5f);
    EXPECT_SCENARIO(s, R"(
        press HideRatePanel
        wait 0.6
        expect ctl.ratePanel.scale == 0
        expect ctl.ratePanel.child(0).child(0).child(4).scale == 0
        expect pref.has("Rated") == false
        expect urls.count == 0
    )");
    c.OpanRatePanel();
    s.seconds(1.5f);
    EXPECT_FLOAT_EQ(panelScale(), 1.f);
    EXPECT_FLOAT_EQ(starScale(4), 1.f);
}

// The loading routine asks a player who knows the game: the tutorial over, not yet asked in
// this run, never rated, "Not now" pressed fewer than twice.
struct AskCase {
    const char* name;
    int tutorial, rated, notNow;
    bool shown;
};

class RateAsk : public ::testing::TestWithParam<AskCase> {};

TEST_P(RateAsk, LoadingTheOwnHouseAsksOnlyWhenItShould) {
    const AskCase k = GetParam();
    testing::PlaySession s(1, [&](PrefsStore& p) {
        p.setInt(game::pref::kTutorial, k.tutorial);
        if (k.rated) p.setInt(game::pref::kRated, k.rated);
        if (k.notNow) p.setInt(game::pref::kRateNotNow, k.notNow);
    });
    rayCastSript& c = *s.controller();
    c.Tutorial();
    if (k.tutorial == 0) c.play();  // the intro's "start tutorial"
    s.seconds(2.5f);
    EXPECT_EQ(c.mailState().currHouse->name(), "House 1(Clone)");
    EXPECT_EQ(c.tutorialState().ratePanel->transform().localScale().x, k.shown ? 1.f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RateAsk,
                         ::testing::Values(AskCase{"DuringTheTutorial", 0, 0, 0, false},
                                           AskCase{"TutorialDone", 1, 0, 0, true}, AskCase{"NotNowOnce", 1, 0, 1, true},
                                           AskCase{"NotNowTwice", 1, 0, 2, false}, AskCase{"Rated", 1, 1, 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace rv
