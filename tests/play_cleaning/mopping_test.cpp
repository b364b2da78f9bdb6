/*
 * Checks that mopping fades a mould patch of the own house in small alpha steps and then finishes
 * it: patch switched off, preference written, task counted, effects played. Each test builds a
 * fresh PatchInRoom, whose tap sets the shared click flag and calls CleanDirt; after that frames
 * have to run, with CleanDirt called before each one, as the look ray would do. Results are read
 * back from the controller's look and task state, the patch's material and the preferences.
 * IsCleaning must be clear when a tap comes, or no fade starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/activities/activity_state.h"
#include "game/core/animator.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "platform/render/mesh_renderer.h"
#include "play_cleaning/cleaning_scene.h"

namespace rv {
namespace {

using testing::CleaningScene;

// The room's task asks for one patch only, so a single finished patch takes the count from 0 to "1
// / 1". A house without a patch throws here, before a test can follow the null pointer.
struct PatchInRoom {
    CleaningScene w;
    Object* patch = nullptr;
    std::string room;
    Object* dirtRow = nullptr;

    PatchInRoom() {
        patch = w.item("mould");
        if (!patch) throw std::runtime_error("no patch in the own house");
        room = patch->parent()->name();
        // The three lists are read by the same index: entry 0 is this room, with one patch to
        // clean and none done yet.
        w.c->taskState().dirt_parents = {room};
        w.c->taskState().dirt_task = {1};
        w.c->taskState().dirt_tasksDone = {0};
        dirtRow = &w.row("d0");
        w.hold(w.c->lookState().mop);
    }
    std::shared_ptr<Material> material() const { return patch->getComponent<MeshRenderer>()->material(); }
    float alpha() const { return material()->color.a; }
    // Must match the key the finish writes, part by part. The house counts twice: the name of the
    // copy in play, then HouseName, taken from the house it was copied from.
    std::string key() const { return patch->name() + room + w.house->name() + w.c->mailState().HouseName + "-1"; }
    // No frame runs between the flag and the call, so whatever a test reads straight after a tap
    // was done inside that one CleanDirt call.
    void tap() {
        w.c->lookState().click = true;
        w.c->CleanDirt(patch);
    }
    // Runs until the patch is gone (or a limit), returning the frames it took.
    int framesUntilClean(int limit = 400) {
        // The limit keeps a stuck fade from looping forever, so callers check activeSelf()
        // afterwards.
        int n = 0;
        while (patch->activeSelf() && n < limit) {
            w.c->CleanDirt(patch);
            w.s.frames(1);
            ++n;
        }
        return n;
    }
};

TEST(Mopping, AnOpaquePatchFadesInFortySevenStepsThenFinishes) {
    PatchInRoom p;
    p.w.s.prefs().setInt(game::pref::kSound, 1);
    // Stored as 1 first, so the 0 read at the end can only come from the finish.
    p.w.s.prefs().setInt(p.key(), 1);
    p.tap();
    EXPECT_TRUE(p.w.c->lookState().IsCleaning);
    EXPECT_FALSE(p.w.c->lookState().click);
    EXPECT_EQ(p.w.promptText(), "Click to clean the surface");
    EXPECT_EQ(p.w.hintShown(), -1);
    auto* scrub = p.w.c->lookState().mop->getComponent<game::Animator>();
    ASSERT_NE(scrub, nullptr);
    EXPECT_TRUE(scrub->enabled());
    p.framesUntilClean();
    ASSERT_FALSE(p.patch->activeSelf());
    // The last step set 1 - 46 * 0.015; one more would have gone below 0.3.
    EXPECT_NEAR(p.alpha(), 1.f - 46 * 0.015f, 1e-4f);
    EXPECT_FALSE(p.w.c->lookState().IsCleaning);
    EXPECT_EQ(p.w.s.prefs().getInt(p.key(), 1), 0);
    EXPECT_EQ(p.w.c->taskState().dirt_tasksDone, std::vector<int>{1});
    EXPECT_EQ(CleaningScene::countText(*p.dirtRow), "1 / 1");
    EXPECT_TRUE(p.w.puff()->isPlaying());
    EXPECT_NEAR(
        glm::distance(p.w.c->activityState().dirt_Cleaning_PS->transform().position(), p.patch->transform().position()),
        0.f, 0.02f);
    EXPECT_SCENARIO(p.w.s, "expect sounds.count(\"Sounds/Win Sound\") == 1");
    EXPECT_FALSE(scrub->enabled());
    // The mop may still be on its way back when the patch goes; 0.3 seconds later it must rest at
    // MopPos.
    p.w.s.seconds(0.3f);
    EXPECT_NEAR(glm::distance(p.w.c->lookState().mop->transform().localPosition(), p.w.c->lookState().MopPos), 0.f,
                1e-4f);
}

TEST(Mopping, StartingAlphaDecidesTheSteps) {
    // alpha at the tap, whether the patch is gone right inside the tap, alpha it is left at
    struct Case {
        float start;
        bool goneAtOnce;
        float last;
    };
    // A step that would land below 0.3 is not written; the patch finishes instead. From 0.5, 13
    // steps reach 0.305 and the next would give 0.29, so 0.305 stays. From 0.3 the first step
    // would already give 0.285, yet the tap itself does not finish the patch; 0.29 starts below
    // the limit and goes at once.
    for (const Case& k : {Case{0.29f, true, 0.29f}, Case{0.3f, false, 0.3f}, Case{0.5f, false, 0.5f - 13 * 0.015f}}) {
        PatchInRoom p;
        p.material()->color.a = k.start;
        p.tap();
        EXPECT_EQ(!p.patch->activeSelf(), k.goneAtOnce) << k.start;
        p.framesUntilClean();
        EXPECT_FALSE(p.patch->activeSelf()) << k.start;
        EXPECT_NEAR(p.alpha(), k.last, 1e-4f) << k.start;
        EXPECT_EQ(p.w.c->taskState().dirt_tasksDone, std::vector<int>{1}) << k.start;
    }
}

TEST(Mopping, ABrokenOffFadeKeepsItsAlphaAndTheNextTapGoesOnFromThere) {
    PatchInRoom p;
    p.tap();
    p.w.look(30, [&] { p.w.c->CleanDirt(p.patch); });
    // What the look ray does when the view leaves the patch.
    p.w.c->lookState().IsCleaning = false;
    // Both halves are needed: stopping the routines ends the fade, and the cleared flag lets the
    // next tap start a new one.
    p.w.c->stopAllRoutines();
    const float left = p.alpha();
    EXPECT_LT(left, 0.95f);
    EXPECT_GT(left, 0.5f);
    p.w.s.frames(30);
    EXPECT_FLOAT_EQ(p.alpha(), left);
    EXPECT_TRUE(p.patch->activeSelf());
    EXPECT_EQ(p.w.c->taskState().dirt_tasksDone, std::vector<int>{0});

    p.tap();
    p.framesUntilClean();
    EXPECT_FALSE(p.patch->activeSelf());
    // It went on from where it stopped: its last step lies within one step above 0.3.
    EXPECT_GE(p.alpha(), 0.3f);
    EXPECT_LT(p.alpha(), 0.3f + 0.015f);
    EXPECT_EQ(p.w.c->taskState().dirt_tasksDone, std::vector<int>{1});
}

TEST(Mopping, NoFadeWithTheWrongToolOrWhileACleaningIsSet) {
    {
        PatchInRoom p;
        for (const Ref<Object>& tool : {p.w.c->lookState().hands, p.w.c->lookState().p_trowler}) {
            p.w.hold(tool);
            p.tap();
            EXPECT_EQ(p.w.promptText(), "Choose MOP to clean the surfaces");
            EXPECT_EQ(p.w.hintShown(), 1);
            EXPECT_TRUE(p.w.c->lookState().click) << "a tap with the wrong tool stays waiting";
            EXPECT_FALSE(p.w.c->lookState().IsCleaning);
        }
    }
    {
        // As left behind by a finished window.
        PatchInRoom p;
        p.w.c->lookState().IsCleaning = true;
        p.tap();
        // The flag alone holds the fade back: the mop is in hand and the tap is still waiting in
        // every one of these frames.
        p.w.look(120, [&] { p.w.c->CleanDirt(p.patch); });
        EXPECT_FLOAT_EQ(p.alpha(), 1.f);
        EXPECT_TRUE(p.patch->activeSelf());
        EXPECT_TRUE(p.w.c->lookState().click);
    }
}

TEST(Mopping, SoundOffPlaysNoSuccessSound) {
    PatchInRoom p;
    p.w.s.prefs().setInt(game::pref::kSound, 0);
    // Below 0.3 the patch finishes inside the tap, so the sound count can be read without running
    // the fade.
    p.material()->color.a = 0.2f;
    p.tap();
    EXPECT_FALSE(p.patch->activeSelf());
    EXPECT_EQ(p.w.c->taskState().dirt_tasksDone, std::vector<int>{1});
    EXPECT_SCENARIO(p.w.s, "expect sounds.count(\"Sounds/Win Sound\") == 0");
}

}  // namespace
}  // namespace rv
