// Job e-mails and the move between houses, in the real play scene.
#include <gtest/gtest.h>

#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_state.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

void skipIntro(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 1);
    p.setInt(game::pref::kRated, 1);
}

// Looks through inactive children too, since a row's caption may be hidden. A missing object or
// text gives a readable placeholder instead of a crash, so a failed comparison shows what was
// absent.
std::string textOf(Object* o) {
    Text* t = o ? o->getComponentInChildren<Text>(true) : nullptr;
    return t ? t->text : std::string("(no text)");
}

// The session is made by start() and not with the fixture, because each test first chooses what
// the store holds. Until start() has run, c is null and the helpers below must not be called.
struct Mail : ::testing::Test {
    std::unique_ptr<testing::PlaySession> s;
    game::rayCastSript* c = nullptr;

    // The test's own entries are written after the common ones, so they win where both set the
    // same key.
    void start(const std::function<void(PrefsStore&)>& more = {}) {
        s = std::make_unique<testing::PlaySession>(1, [&](PrefsStore& p) {
            skipIntro(p);
            if (more) more(p);
        });
        EXPECT_SCENARIO(*s, "call Tutorial\nwait 1.2\n");
        c = s->controller();
        ASSERT_NE(c, nullptr);
    }
    int rows() { return c->mailState().emailScreen->childCount(); }
    // Child 4 of a row holds the open button, whose caption tells a finished job from an open one.
    Object* openButton(int row) { return c->mailState().emailScreen->child(row)->child(4); }
};

TEST_F(Mail, AFinishedHouseBringsOneStoredEmailWithPointerAndBadge) {
    start();
    // Raised by hand so that the last check, which expects 0, shows that GenrateEmail cleared it.
    s->prefs().setInt(game::pref::kEmailGenerate, 1);
    // Counted beforehand because starting the scene may already have sent events; only the
    // difference of one is tested.
    const int events = s->host().eventCount(":Emailsgenerated:GenerateEmail");
    c->GenrateEmail();
    s->frames(2);
    ASSERT_EQ(c->mailState().emails.size(), 1u);
    EXPECT_EQ(rows(), 1);
    for (const char* k : {"Email Sprite Index0", "Email House Index0", "Email Body0"})
        EXPECT_TRUE(s->prefs().hasKey(k)) << k;
    EXPECT_EQ(s->prefs().getInt("emailHouse 1-1"), 1);
    EXPECT_EQ(s->host().eventCount(":Emailsgenerated:GenerateEmail"), events + 1);
    EXPECT_NE(textOf(openButton(0)), "COMPLETED");
    EXPECT_TRUE(c->tutorialState().isPointerShown);
    EXPECT_TRUE(c->panelState().tabScreeenPanel->child(1)->child(0)->activeSelf());  // the badge
    EXPECT_EQ(s->prefs().getInt(game::pref::kEmailGenerate), 0);
}

TEST_F(Mail, OlderRowsShowCompletedAndReloadKeepsOrder) {
    start();
    c->GenrateEmail();
    // Lowered between the calls so that the second one starts as it would for another finished
    // house.
    c->mailState().emailGenerated = false;
    c->GenrateEmail();
    s->frames(2);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(textOf(openButton(0)), "COMPLETED");
    EXPECT_NE(textOf(openButton(1)), "COMPLETED");
    const std::string subject1 = c->mailState().emails[1].subject;

    // A house change rebuilds the inbox from the store.
    c->ChangeHouse(c->mailState().houses[0]);
    // The change of house takes time; the inbox is only looked at once it has been rebuilt.
    s->frames(90);
    ASSERT_EQ(c->mailState().emails.size(), 2u);
    EXPECT_EQ(c->mailState().emails[1].subject, subject1);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(textOf(openButton(0)), "COMPLETED");
}

TEST_F(Mail, EveryHouseHasItsEmailThenTheRestartPanelShows) {
    start([](PrefsStore& p) {
        for (int n = 0; n < 3; ++n) {
            p.setInt("Email Sprite Index" + std::to_string(n), 0);
            p.setInt("Email House Index" + std::to_string(n), 0);
            p.setString("Email Body" + std::to_string(n), "Ann/Help/Please come");
        }
    });
    ASSERT_EQ(c->mailState().emails.size(), 3u);
    const int ads = s->host().adCount("interstitial");
    c->GenrateEmail();
    EXPECT_EQ(c->mailState().emails.size(), 3u);
    // With indices 0 to 2 taken, a fourth e-mail would have been stored under index 3.
    EXPECT_FALSE(s->prefs().hasKey("Email Sprite Index3"));
    EXPECT_TRUE(c->panelState().RestartPnl->activeSelf());
    EXPECT_EQ(s->host().adCount("interstitial"), ads + 1);
}

TEST_F(Mail, DoubleSpacesBecomeLineBreaksInTheOpenedEmail) {
    start([](PrefsStore& p) {
        p.setInt("Email Sprite Index0", 1);
        p.setInt("Email House Index0", 2);
        p.setString("Email Body0", "Ann/Kitchen/Hello  there");
    });
    ASSERT_EQ(c->mailState().emails.size(), 1u);
    EXPECT_EQ(c->mailState().emails[0].body, "Hello\nthere");
    // The row keeps the double space as stored; only the body kept for the opened e-mail has the
    // line break.
    EXPECT_EQ(textOf(c->mailState().emailScreen->child(0)->child(3)), "Hello  there");
    EXPECT_EQ(textOf(c->mailState().emailScreen->child(0)->child(1)), "Sender:  Ann");
}

TEST_F(Mail, ReadingAnEmailKeepsTheVisitAndContinueLeadsToTheNextHouse) {
    start([](PrefsStore& p) {
        p.setInt("Email Sprite Index0", 0);
        p.setInt("Email House Index0", 3);
        p.setString("Email Body0", "Ann/Help/Please come");
    });
    // Reading sets readEmail alone. OpenedEmail stays at -1, the own house, until ContinueButton
    // makes the job the current visit. The stored house index of 3 does not decide where that
    // leads: House 2 is next.
    EXPECT_SCENARIO(*s, R"S(press tabBtn
frames 20
press openEmails
frames 20
press openEmail
frames 20
expect ctl.openedEmailPanel.active
expect ctl.openedEmailPanel.child(2).text == "Subject:  Help"
expect ctl.OpenedEmail == -1
expect ctl.readEmail == 0
press ContinueButton
wait 1.5
expect ctl.HouseName == "House 2"
expect ctl.OpenedEmail == 0
expect ctl.currHouse == "House 2(Clone)"
)S");
    // The own house's button leads back home, under the own house's visit.
    c->MyHouse();
    s->frames(90);
    EXPECT_EQ(c->mailState().HouseName, "House 1");
    EXPECT_EQ(c->mailState().OpenedEmail, -1);
    // Visit keys end in the OpenedEmail they belong to. Leaving House 2 must save under 0, the
    // job's e-mail; a key ending in -1 would mean that OpenedEmail had been switched to the own
    // house before the save.
    EXPECT_TRUE(s->prefs().hasKey("House 2t_parents0"));
    EXPECT_FALSE(s->prefs().hasKey("House 2t_parents-1"));
}

TEST_F(Mail, OwnHouseButtonAtHomeChangesNothing) {
    start();
    Object* before = c->mailState().currHouse.get();
    c->MyHouse();
    s->frames(5);
    EXPECT_EQ(c->mailState().currHouse.get(), before);
    EXPECT_EQ(c->mailState().HouseName, "House 1");
}

TEST(MailText, ReplaceRunsUntilNoneIsLeft) {
    testing::PlaySession s;
    auto* c = s.controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NewLineReplace("a\nb\nc", "\n", "  "), "a  b  c");
    // Four spaces are two pairs, so two line breaks come out.
    EXPECT_EQ(c->NewLineReplace("a    b", "  ", "\n"), "a\n\nb");
    // An empty search text matches everywhere, so the text must come back unchanged.
    EXPECT_EQ(c->NewLineReplace("abc", "", "x"), "abc");
    EXPECT_EQ(c->NewLineReplace("aa", "a", "aa"), "aa");  // would never end
}

}  // namespace
}  // namespace rv
