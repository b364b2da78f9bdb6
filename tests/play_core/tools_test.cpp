// The tool picker's two taps, the bucket button that follows the trowel, the dropped tap, the
// pick sound; and the held models the scene builds.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core_session.h"
#include "game/activities/activity_state.h"
#include "game/core/animator.h"
#include "game/core/follow_pose.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/ui/panel_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace rv {
namespace {

using testing::CoreSession;

// The three tool buttons and the tools they hold, as plain functions for case tables.
void handTap(game::rayCastSript& c) { c.setHandActive(); }
void mopTap(game::rayCastSript& c) { c.setMopActive(); }
void trowelTap(game::rayCastSript& c) { c.setTrowlerActive(); }
// The tool getters return the reference itself, so a table row can name a tool before any session
// exists and look it up when the case runs.
Ref<Object>& handTool(game::rayCastSript& c) { return c.lookState().hands; }
Ref<Object>& mopTool(game::rayCastSript& c) { return c.lookState().mop; }
Ref<Object>& trowelTool(game::rayCastSript& c) { return c.lookState().p_trowler; }

struct ToolFixture : ::testing::Test {
    CoreSession cs;
    game::rayCastSript* c = nullptr;

    void SetUp() override {
        cs.standIns();
        cs.firstFrame();
        c = &cs.ctl();
    }
    // Which tools are held and which buttons show, in the order hands, mop, trowel.
    std::tuple<bool, bool, bool> held() const { return {c->isHandActive(), c->isMopActive(), c->isTrowlerActive()}; }
    // Same order as held(), so that after a second tap both tuples can be compared with one
    // expected value.
    std::tuple<bool, bool, bool> buttons() const {
        return {c->lookState().hand_btn->activeSelf(), c->lookState().mop_btn->activeSelf(),
                c->lookState().trowler_btn->activeSelf()};
    }
};

TEST_F(ToolFixture, TheSceneStartsWithTheHandsHeldAndThePickerFolded) {
    EXPECT_EQ(held(), std::make_tuple(true, false, false));
    EXPECT_FALSE(c->lookState()._p1);
}

TEST_F(ToolFixture, FirstTapUnfoldsKeepingHandsOrMopAndPuttingTheTrowelAway) {
    struct Case {
        void (*tap)(game::rayCastSript&);
        Ref<Object>& (*tool)(game::rayCastSript&);
        std::tuple<bool, bool, bool> heldAfter;
    };
    // Hands and mop stay held while the picker is open, but the trowel is put away, so its row
    // expects nothing held.
    for (Case k : {Case{mopTap, mopTool, {false, true, false}}, Case{trowelTap, trowelTool, {false, false, false}},
                   Case{handTap, handTool, {true, false, false}}}) {
        // Folded, holding the tool, only its button showing.
        c->lookState().hands->setActive(false);
        k.tool(*c)->setActive(true);
        c->lookState()._p1 = false;
        // The bucket button shows only for the trowel row, matching a folded picker with the
        // trowel in hand; the first tap must then hide it.
        c->lookState().Bucket_btn->setActive(c->isTrowlerActive());
        // Opened on purpose, so that its closing by the tap can be seen.
        c->shopState().BucketPurchaseConfirmation->setActive(true);
        k.tap(*c);
        EXPECT_TRUE(c->lookState()._p1);
        EXPECT_EQ(buttons(), std::make_tuple(true, true, true));
        EXPECT_EQ(held(), k.heldAfter);
        EXPECT_FALSE(c->lookState().Bucket_btn->activeSelf());
        EXPECT_FALSE(c->shopState().BucketPurchaseConfirmation->activeSelf());
        // The mop and trowel must be put away here, because the next pass clears only the hands
        // before it takes its own tool.
        c->lookState().hands->setActive(false), c->lookState().mop->setActive(false),
            c->lookState().p_trowler->setActive(false);
    }
}

TEST_F(ToolFixture, SecondTapTakesTheToolAndFoldsToItsButton) {
    struct Case {
        void (*tap)(game::rayCastSript&);
        std::tuple<bool, bool, bool> only;
        bool bucket;
    };
    // The order makes each row a real change of tool: from the starting hands to the trowel, back
    // to the hands, then to the mop.
    for (Case k : {Case{trowelTap, {false, false, true}, true}, Case{handTap, {true, false, false}, false},
                   Case{mopTap, {false, true, false}, false}}) {
        // The picker is folded at this point, so this tap only opens it and does not choose the
        // hands; the row's own tap is the second one and makes the choice.
        c->setHandActive();  // unfold
        ASSERT_TRUE(c->lookState()._p1);
        k.tap(*c);
        EXPECT_FALSE(c->lookState()._p1);
        EXPECT_EQ(held(), k.only);
        EXPECT_EQ(buttons(), k.only);
        EXPECT_EQ(c->lookState().Bucket_btn->activeSelf(), k.bucket);
    }
}

TEST_F(ToolFixture, AnyToolButtonDropsTheWaitingTapAndKeepsThePlaster) {
    c->lookState().p_trowler_OnTool = true;
    // The picker starts folded, so these three taps unfold, choose and unfold again. Both kinds of
    // tap are therefore shown to drop the waiting tap.
    for (auto tap : {handTap, mopTap, trowelTap}) {
        c->lookState().click = true;
        tap(*c);
        EXPECT_FALSE(c->lookState().click);
    }
    // The plaster flag survives even though the trowel is not held at the end.
    EXPECT_TRUE(c->lookState().p_trowler_OnTool);
}

TEST_F(ToolFixture, ThePickSoundFollowsTheStoredSetting) {
    // The flag in memory stays true for both calls, so only the stored value can explain why the
    // first is silent and the second plays.
    c->panelState().Sound = true;
    cs.s.prefs().setInt(game::pref::kSound, 0);
    EXPECT_SCENARIO(cs.s, "call setMopActive\nexpect sounds.count(\"Sounds/Pick\") == 0");
    cs.s.prefs().setInt(game::pref::kSound, 1);
    EXPECT_SCENARIO(cs.s, "call setMopActive\nexpect sounds.count(\"Sounds/Pick\") == 1");
}

TEST_F(ToolFixture, EachToolHasFourLooksInTheirOwnColours) {
    Object& slot = c->object();
    // The tools must stay the first three children in this order, since the loop below finds them
    // by index.
    EXPECT_EQ(slot.child(0), c->lookState().hands.get());
    EXPECT_EQ(slot.child(1), c->lookState().mop.get());
    EXPECT_EQ(slot.child(2), c->lookState().p_trowler.get());
    for (int tool = 0; tool < 3; ++tool) {
        Object* t = slot.child(tool);
        ASSERT_EQ(t->childCount(), 4) << t->name();
        // The set drops repeats, so a size of 4 means that no two looks share a red, green and
        // blue value; alpha is not compared.
        std::set<std::tuple<float, float, float>> colours;
        for (int k = 0; k < 4; ++k) {
            auto* r = t->child(k)->getComponent<MeshRenderer>();
            ASSERT_NE(r, nullptr);
            const glm::vec4 col = r->sharedMaterial()->color;
            colours.insert({col.r, col.g, col.b});
        }
        EXPECT_EQ(colours.size(), 4u) << t->name();
    }
    // Held at the lower right, in front of the eye.
    const glm::vec3 p = c->lookState().hands->transform().localPosition();
    EXPECT_GT(p.x, 0.f);
    EXPECT_LT(p.y, 0.f);
    EXPECT_GT(p.z, 0.2f);
}

TEST_F(ToolFixture, EffectsWaitUntilTheyAreCalledFor) {
    ASSERT_TRUE(c->lookState().plaster_onTrowler);
    // The plaster is hidden by its active flag, whereas the two particle effects below are merely
    // not playing.
    EXPECT_FALSE(c->lookState().plaster_onTrowler->activeSelf());
    ASSERT_TRUE(c->activityState().dirt_Cleaning_PS);
    auto* puff = c->activityState().dirt_Cleaning_PS->child(0)->getComponent<ParticleSystem>();
    ASSERT_NE(puff, nullptr);
    EXPECT_FALSE(puff->isPlaying());
    // The controller's parent is the camera, and the confetti sits on that camera's second child.
    Object* greeting = c->object().parent()->child(1);
    ASSERT_NE(greeting, nullptr);
    auto* confetti = greeting->getComponent<ParticleSystem>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(confetti->isPlaying());
    // Activities reach the plaster's look through this reference, so it must be the renderer of
    // this very object, found even while the object is inactive.
    EXPECT_EQ(c->activityState().targetRenderer.get(), c->lookState().plaster_onTrowler->getComponent<MeshRenderer>());
}

TEST_F(ToolFixture, ThePlasterRidesOnTheTrowel) {
    c->lookState().p_trowler->setActive(true);
    c->lookState().plaster_onTrowler->setActive(true);
    // The trowel is moved off its rest position, so plaster that stayed where it was built would
    // miss the expected point.
    c->lookState().p_trowler->transform().setLocalPosition(c->lookState().PlstPos + glm::vec3(0.f, 0.2f, 0.3f));
    cs.s.frames(1);
    const auto* follow = c->lookState().plaster_onTrowler->getComponent<game::FollowPose>();
    ASSERT_NE(follow, nullptr);
    // The offset is in the trowel's local space, so the expected world point takes in the trowel's
    // position, rotation and scale.
    const glm::vec3 want = c->lookState().p_trowler->transform().transformPoint(follow->localOffset);
    const glm::vec3 d = c->lookState().plaster_onTrowler->transform().position() - want;
    EXPECT_LT(glm::dot(d, d), 1e-8f);
}

TEST_F(ToolFixture, TheMopScrubsWhileItsAnimatorIsOnAndStaysPutWhenOff) {
    c->lookState().mop->setActive(true);
    auto* scrub = c->lookState().mop->getComponent<game::Animator>();
    ASSERT_NE(scrub, nullptr);
    EXPECT_FALSE(scrub->enabled());
    cs.s.frames(5);
    // An exact comparison is right here: with the animator off nothing may move the mop at all,
    // not even by rounding.
    EXPECT_EQ(c->lookState().mop->transform().localPosition(), c->lookState().MopPos);
    scrub->setEnabled(true);
    float farthest = 0.f;
    // The stroke may be near its rest position in a given frame, so the largest distance over 30
    // frames is measured; it must be visible, above 0.03, yet stay below 0.2.
    for (int i = 0; i < 30; ++i) {
        cs.s.frames(1);
        farthest =
            std::max(farthest, glm::length(c->lookState().mop->transform().localPosition() - c->lookState().MopPos));
    }
    EXPECT_GT(farthest, 0.03f);
    EXPECT_LT(farthest, 0.2f);
    scrub->setEnabled(false);
    // Switching the animator off freezes the mop in mid-stroke and does not return it to MopPos;
    // code that ends a cleaning has to put it back itself.
    const glm::vec3 stopped = c->lookState().mop->transform().localPosition();
    cs.s.frames(5);
    EXPECT_EQ(c->lookState().mop->transform().localPosition(), stopped);
}

}  // namespace
}  // namespace rv
