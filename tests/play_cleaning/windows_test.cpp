/*
 * Checks the wiping view of a dirty window: what opens it, how dragging the sponge turns into
 * progress, and how a wiped window finishes. Each test builds a WindowInRoom, sets the click flag
 * and calls CleanWindowDirt frame by frame in place of the look ray. Dragging moves the card's
 * progress, the manager turns its reports into prog, text and fill bar, and the next
 * CleanWindowDirt call sees prog reach 1 and starts the finish. The view has to be open before a
 * drag or a report means anything, so most tests begin with open().
 */
#include <gtest/gtest.h>

#include "play_cleaning/cleaning_scene.h"

#include "game/activities/activity_state.h"
#include "game/activities/scratch_card_manager.h"
#include "game/activities/window_cleaner_script.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace rv {
namespace {

using testing::CleaningScene;

// Window, manager and task entry are set up together: one window asked for in this room, none
// done, hands held. A missing window or manager throws, so tests use both pointers without checks.
struct WindowInRoom {
    CleaningScene w;
    Object* window = nullptr;
    game::ScratchCardManager* manager = nullptr;
    Object* windowRow = nullptr;

    // The preparation goes to the scene's session, for preferences that must be in place before
    // the view opens.
    explicit WindowInRoom(const std::function<void(PrefsStore&)>& prepare = {}) : w(prepare) {
        window = w.item("dirtWindow");
        if (!window) throw std::runtime_error("no dirty window in the own house");
        manager = window->getComponent<game::ScratchCardManager>();
        if (!manager) throw std::runtime_error("the window has no wiping view");
        w.c->taskState().dirt_window_parents = {window->parent()->name()};
        w.c->taskState().dirt_window_task = {1};
        w.c->taskState().dirt_window_tasksDone = {0};
        windowRow = &w.row("w0");
        w.hold(w.c->lookState().hands);
    }
    game::WindowScratchCard& card() const { return *manager->card; }
    Object& sponge() const { return *card().cleaner; }
    Object* hint() const { return sponge().child(0); }
    // Asks the Canvas component and not the object: the view hides the play screen by disabling
    // its canvas.
    bool playScreenShown() const { return w.c->activityState().canvas->getComponent<Canvas>()->enabled(); }
    // Has to equal the key the finish writes; the copy's own name and HouseName both go into it.
    std::string key() const {
        return window->name() + window->parent()->name() + w.house->name() + w.c->mailState().HouseName + "-1";
    }

    void lookAtIt(int frames = 1) {
        w.look(frames, [&] { w.c->CleanWindowDirt(window); });
    }
    // The flag is set once, before three frames of looking. If the tap is refused, click is still
    // true afterwards, which the tests use to tell the two apart.
    void open() {
        w.c->lookState().click = true;
        lookAtIt(3);
    }
    // A point of the pane: fractions of its rect from the lower left.
    std::string panePoint(float fx, float fy) const {
        // The text fits straight into a drag command. For a pane from (100, 50) with size 400 by
        // 200, the fractions 0.1 and 0.8 give x = 140 and y = 210, near the upper left corner.
        const Rect r = window->child(0)->findChild("Pane")->getComponent<RectTransform>()->screenRect();
        return std::to_string(r.min.x + fx * r.size.x) + " " + std::to_string(r.min.y + fy * r.size.y);
    }
};

TEST(WindowCleaning, ATapWithTheHandsOpensTheWipingView) {
    WindowInRoom v;
    v.open();
    EXPECT_FALSE(v.w.c->lookState().click);
    EXPECT_TRUE(v.w.c->activityState().stop);
    EXPECT_TRUE(v.w.c->taskState().canShowGreetings);
    // Child 0 is the wiping view that holds the pane; it being active is how the other tests tell
    // whether the view is open.
    EXPECT_TRUE(v.window->child(0)->activeSelf());
    EXPECT_TRUE(v.window->child(1)->activeSelf());
    EXPECT_FALSE(v.window->child(3)->activeSelf());
    EXPECT_FALSE(v.playScreenShown());
    EXPECT_FALSE(v.w.c->lookState().hands->activeInHierarchy());
    // Behind the hidden play screen the window is still in view, now without the hands.
    EXPECT_EQ(v.w.promptText(), "Choose Hand to clean the Window");
}

TEST(WindowCleaning, NoViewWithTheWrongToolOrWhileACleaningIsSet) {
    // Rounds 0 and 1 swap the hands for another tool and get the hint with child number 0. Round 2
    // keeps the hands but sets IsCleaning, so the prompt is the usual one with no hint, and the
    // tap is still refused.
    for (int round : {0, 1, 2}) {
        WindowInRoom v;
        if (round == 0) v.w.hold(v.w.c->lookState().mop);
        if (round == 1) v.w.hold(v.w.c->lookState().p_trowler);
        if (round == 2) v.w.c->lookState().IsCleaning = true;
        v.open();
        EXPECT_EQ(v.w.promptText(), round < 2 ? "Choose Hand to clean the Window" : "Click to clean the Window");
        EXPECT_EQ(v.w.hintShown(), round < 2 ? 0 : -1) << round;
        EXPECT_TRUE(v.w.c->lookState().click) << round;
        EXPECT_FALSE(v.window->child(0)->activeSelf()) << round;
        EXPECT_TRUE(v.playScreenShown()) << round;
    }
}

TEST(WindowCleaning, DraggingTheSpongeWipesAndItSnapsBack) {
    WindowInRoom v;
    v.open();
    const glm::vec3 home = v.sponge().transform().position();
    // The drag starts on the sponge, found by its script type, and runs from the upper left to the
    // lower right of the pane in 30 frames; the 2 frames after it let the drop take effect.
    EXPECT_SCENARIO(v.w.s, "drag @type:WindowCleanerScript " + v.panePoint(0.1f, 0.8f) + " " + v.panePoint(0.9f, 0.2f) +
                               " 30\nframes 2");
    const float wiped = v.card().progress();
    // The upper bound matters for the checks below: from 0.9 on the manager shows 1 instead of the
    // card's own progress, and the two would no longer be equal.
    EXPECT_GT(wiped, 0.02f);
    EXPECT_LT(wiped, 0.9f);
    EXPECT_FLOAT_EQ(v.manager->prog, wiped);
    EXPECT_EQ(v.manager->ProgTxt->text, game::ScratchCardManager::percentText(wiped));
    EXPECT_FLOAT_EQ(v.manager->fillBar->fillAmount(), wiped);
    EXPECT_NEAR(glm::distance(v.sponge().transform().position(), home), 0.f, 0.5f);
    EXPECT_FALSE(v.card().isCleaner);
    EXPECT_SCENARIO(v.w.s, "expect log.count(\"down work drag\") == 1\nexpect log.count(\"down work drop\") == 1");

    // A new press on the sponge goes on wiping.
    EXPECT_SCENARIO(v.w.s, "drag @type:WindowCleanerScript " + v.panePoint(0.1f, 0.2f) + " " + v.panePoint(0.9f, 0.8f) +
                               " 30\nframes 2");
    // The second stroke runs along the other diagonal, over parts the first one left, so the
    // progress has to grow.
    EXPECT_GT(v.card().progress(), wiped);
}

TEST(WindowCleaning, APressThatMissesTheSpongeWipesNothing) {
    WindowInRoom v;
    v.open();
    const glm::vec3 home = v.sponge().transform().position();
    // What the window's bars hide counts as wiped from the start; nothing more goes.
    const float hidden = v.card().progress();
    EXPECT_LT(hidden, 0.1f);
    // This drag names points only, so the press lands on the pane near its upper left corner and
    // not on the sponge.
    EXPECT_SCENARIO(v.w.s, "drag " + v.panePoint(0.1f, 0.9f) + " " + v.panePoint(0.5f, 0.5f) + " " +
                               v.panePoint(0.9f, 0.1f) + " 30\nframes 2");
    EXPECT_EQ(v.card().progress(), hidden);
    // The card already counts the hidden part, but the manager's prog stays 0 because no wiping
    // was reported to it.
    EXPECT_EQ(v.manager->prog, 0.f);
    EXPECT_NEAR(glm::distance(v.sponge().transform().position(), home), 0.f, 0.5f);
}

TEST(WindowCleaning, ProgressReportsUpToNinetyPercentAndTheRestGoesAtOnce) {
    struct Case {
        float report;
        const char* text;
        float prog;
    };
    for (const Case& k :
         {Case{0.885f, "88%", 0.885f}, Case{0.89f, "89%", 0.89f}, Case{0.9f, "100%", 1.f}, Case{0.97f, "100%", 1.f}}) {
        WindowInRoom v;
        v.open();
        // Reports go in directly, since wiping could not hit values just below and at the 0.9
        // limit exactly. 0.89 is kept as it is, while 0.9 becomes 1.
        v.manager->OnProgress(k.report);
        EXPECT_EQ(v.manager->ProgTxt->text, k.text) << k.report;
        EXPECT_FLOAT_EQ(v.manager->prog, k.prog) << k.report;
        EXPECT_FLOAT_EQ(v.manager->fillBar->fillAmount(), k.prog) << k.report;
        // The controller reads prog only when it looks at the window, so one frame of looking is
        // needed before stop can change.
        v.lookAtIt();
        EXPECT_EQ(v.w.c->activityState().stop, k.prog < 1.f) << "the finish starts only at 1: " << k.report;
    }
}

// 12.5 goes down to 12 and 37.5 up to 38, both to the even neighbour. 0.125 and 0.375 are exact in
// binary, so these are true halves and not values slightly beside them.
TEST(WindowCleaning, PercentTextRoundsHalvesToEven) {
    EXPECT_EQ(game::ScratchCardManager::percentText(0.f), "0%");
    EXPECT_EQ(game::ScratchCardManager::percentText(0.125f), "12%");
    EXPECT_EQ(game::ScratchCardManager::percentText(0.375f), "38%");
    EXPECT_EQ(game::ScratchCardManager::percentText(1.f), "100%");
}

TEST(WindowCleaning, AWipedWindowFinishesASecondLaterAndLeavesTheHouse) {
    WindowInRoom v;
    v.w.s.prefs().setInt(game::pref::kSound, 1);
    v.w.s.prefs().setInt(v.key(), 1);
    v.open();
    // 0.93 is past the 0.9 limit and counts as fully wiped, so the single call below starts the
    // finish.
    v.manager->OnProgress(0.93f);
    v.w.c->CleanWindowDirt(v.window);
    EXPECT_FALSE(v.w.c->activityState().stop);
    EXPECT_EQ(v.w.c->activityState().ScratchCard_percent, 0.f);
    EXPECT_TRUE(v.w.puff()->isPlaying());
    EXPECT_NEAR(glm::distance(v.w.c->activityState().dirt_Cleaning_PS->transform().position(),
                              v.window->transform().position()),
                0.f, 1e-4f);
    // Looking goes on during the wait, as it would in play. The window must go between the 50th
    // and the 65th frame, and the counts of 1 below show that the repeated calls do not finish it
    // twice.
    v.lookAtIt(50);
    EXPECT_TRUE(v.window->activeSelf()) << "the view stays for a second";
    EXPECT_FALSE(v.playScreenShown());
    v.lookAtIt(15);
    EXPECT_FALSE(v.window->activeSelf());
    EXPECT_TRUE(v.playScreenShown());
    EXPECT_TRUE(v.w.c->lookState().hands->activeInHierarchy());
    EXPECT_TRUE(v.w.c->lookState().IsCleaning) << "left set until the look ray moves on";
    EXPECT_EQ(v.w.s.prefs().getInt(v.key(), 1), 0);
    EXPECT_EQ(v.w.c->taskState().dirt_window_tasksDone, std::vector<int>{1});
    EXPECT_EQ(CleaningScene::countText(*v.windowRow), "1 / 1");
    EXPECT_SCENARIO(v.w.s,
                    "expect sounds.count(\"Sounds/Win Sound\") == 1\n"
                    "expect log.count(\"change the image on success window clean\") == 1");
}

TEST(WindowCleaning, TheDragHintShowsOnlyInTheFirstViewEver) {
    // stored "windowToturial" before the view opens (-1: none), hint shown, stored after
    struct Case {
        int stored;
        bool shown;
        int after;
    };
    // Without a stored value the hint shows and 0 is stored; a stored 0 or 1 keeps it hidden and
    // stays as it was.
    for (const Case& k : {Case{-1, true, 0}, Case{0, false, 0}, Case{1, false, 1}}) {
        WindowInRoom v([&](PrefsStore& s) {
            if (k.stored >= 0) s.setInt(game::pref::kWindowHint, k.stored);
        });
        // In the first case the key must still be missing here, or the scene's start would have
        // used up the first showing.
        EXPECT_FALSE(v.w.s.prefs().hasKey(game::pref::kWindowHint) && k.stored < 0);
        v.open();
        EXPECT_EQ(v.hint()->activeSelf(), k.shown) << k.stored;
        EXPECT_EQ(v.w.s.prefs().getInt(game::pref::kWindowHint, -1), k.after) << k.stored;
        if (!k.shown) continue;
        // The first drag of the sponge hides the hint and moves the stored value from 0 to 1.
        EXPECT_SCENARIO(v.w.s, "drag @type:WindowCleanerScript " + v.panePoint(0.5f, 0.9f) + " 10\nframes 1");
        EXPECT_FALSE(v.hint()->activeSelf());
        EXPECT_EQ(v.w.s.prefs().getInt(game::pref::kWindowHint, -1), 1);
    }
}

}  // namespace
}  // namespace rv
