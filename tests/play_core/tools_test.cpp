// The tool picker's two taps, the bucket button that follows the trowel, the dropped tap, the
// pick sound; and the held models the scene builds.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core_session.h"
#include "game/core/animator.h"
#include "game/core/follow_pose.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace rv {
namespace {

using testing::CoreSession;

// The three tool buttons and the tools they hold, as plain functions for case tables.
void handTap(game::rayCastSript& c) { c.setHandActive(); }
void mopTap(game::rayCastSript& c) { c.setMopActive(); }
void trowelTap(game::rayCastSript& c) { c.setTrowlerActive(); }
Ref<Object>& handTool(game::rayCastSript& c) { return c.hands; }
Ref<Object>& mopTool(game::rayCastSript& c) { return c.mop; }
Ref<Object>& trowelTool(game::rayCastSript& c) { return c.p_trowler; }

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
    std::tuple<bool, bool, bool> buttons() const {
        return {c->hand_btn->activeSelf(), c->mop_btn->activeSelf(), c->trowler_btn->activeSelf()};
    }
};

TEST_F(ToolFixture, TheSceneStartsWithTheHandsHeldAndThePickerFolded) {
    EXPECT_EQ(held(), std::make_tuple(true, false, false));
    EXPECT_FALSE(c->_p1);
}

TEST_F(ToolFixture, FirstTapUnfoldsKeepingHandsOrMopAndPuttingTheTrowelAway) {
    struct Case {
        void (*tap)(game::rayCastSript&);
        Ref<Object>& (*tool)(game::rayCastSript&);
        std::tuple<bool, bool, bool> heldAfter;
    };
    for (Case k : {Case{mopTap, mopTool, {false, true, false}}, Case{trowelTap, trowelTool, {false, false, false}},
                   Case{handTap, handTool, {true, false, false}}}) {
        // Folded, holding the tool, only its button showing.
        c->hands->setActive(false);
        k.tool(*c)->setActive(true);
        c->_p1 = false;
        c->Bucket_btn->setActive(c->isTrowlerActive());
        c->BucketPurchaseConfirmation->setActive(true);
        k.tap(*c);
        EXPECT_TRUE(c->_p1);
        EXPECT_EQ(buttons(), std::make_tuple(true, true, true));
        EXPECT_EQ(held(), k.heldAfter);
        EXPECT_FALSE(c->Bucket_btn->activeSelf());
        EXPECT_FALSE(c->BucketPurchaseConfirmation->activeSelf());
        c->hands->setActive(false), c->mop->setActive(false), c->p_trowler->setActive(false);
    }
}

TEST_F(ToolFixture, SecondTapTakesTheToolAndFoldsToItsButton) {
    struct Case {
        void (*tap)(game::rayCastSript&);
        std::tuple<bool, bool, bool> only;
        bool bucket;
    };
    for (Case k : {Case{trowelTap, {false, false, true}, true}, Case{handTap, {true, false, false}, false},
                   Case{mopTap, {false, true, false}, false}}) {
        c->setHandActive();  // unfold
        ASSERT_TRUE(c->_p1);
        k.tap(*c);
        EXPECT_FALSE(c->_p1);
        EXPECT_EQ(held(), k.only);
        EXPECT_EQ(buttons(), k.only);
        EXPECT_EQ(c->Bucket_btn->activeSelf(), k.bucket);
    }
}

TEST_F(ToolFixture, AnyToolButtonDropsTheWaitingTapAndKeepsThePlaster) {
    c->p_trowler_OnTool = true;
    for (auto tap : {handTap, mopTap, trowelTap}) {
        c->click = true;
        tap(*c);
        EXPECT_FALSE(c->click);
    }
    EXPECT_TRUE(c->p_trowler_OnTool);
}

TEST_F(ToolFixture, ThePickSoundFollowsTheStoredSetting) {
    c->Sound = true;
    cs.s.prefs().setInt("Sound", 0);
    EXPECT_SCENARIO(cs.s, "call setMopActive\nexpect sounds.count(\"Sounds/Pick\") == 0");
    cs.s.prefs().setInt("Sound", 1);
    EXPECT_SCENARIO(cs.s, "call setMopActive\nexpect sounds.count(\"Sounds/Pick\") == 1");
}

TEST_F(ToolFixture, EachToolHasFourLooksInTheirOwnColours) {
    Object& slot = c->object();
    EXPECT_EQ(slot.child(0), c->hands.get());
    EXPECT_EQ(slot.child(1), c->mop.get());
    EXPECT_EQ(slot.child(2), c->p_trowler.get());
    for (int tool = 0; tool < 3; ++tool) {
        Object* t = slot.child(tool);
        ASSERT_EQ(t->childCount(), 4) << t->name();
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
    const glm::vec3 p = c->hands->transform().localPosition();
    EXPECT_GT(p.x, 0.f);
    EXPECT_LT(p.y, 0.f);
    EXPECT_GT(p.z, 0.2f);
}

TEST_F(ToolFixture, EffectsWaitUntilTheyAreCalledFor) {
    ASSERT_TRUE(c->plaster_onTrowler);
    EXPECT_FALSE(c->plaster_onTrowler->activeSelf());
    ASSERT_TRUE(c->dirt_Cleaning_PS);
    auto* puff = c->dirt_Cleaning_PS->child(0)->getComponent<ParticleSystem>();
    ASSERT_NE(puff, nullptr);
    EXPECT_FALSE(puff->isPlaying());
    Object* greeting = c->object().parent()->child(1);
    ASSERT_NE(greeting, nullptr);
    auto* confetti = greeting->getComponent<ParticleSystem>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(confetti->isPlaying());
    EXPECT_EQ(c->targetRenderer.get(), c->plaster_onTrowler->getComponent<MeshRenderer>());
}

TEST_F(ToolFixture, ThePlasterRidesOnTheTrowel) {
    c->p_trowler->setActive(true);
    c->plaster_onTrowler->setActive(true);
    c->p_trowler->transform().setLocalPosition(c->PlstPos + glm::vec3(0.f, 0.2f, 0.3f));
    cs.s.frames(1);
    const auto* follow = c->plaster_onTrowler->getComponent<game::FollowPose>();
    ASSERT_NE(follow, nullptr);
    const glm::vec3 want = c->p_trowler->transform().transformPoint(follow->localOffset);
    const glm::vec3 d = c->plaster_onTrowler->transform().position() - want;
    EXPECT_LT(glm::dot(d, d), 1e-8f);
}

TEST_F(ToolFixture, TheMopScrubsWhileItsAnimatorIsOnAndStaysPutWhenOff) {
    c->mop->setActive(true);
    auto* scrub = c->mop->getComponent<game::Animator>();
    ASSERT_NE(scrub, nullptr);
    EXPECT_FALSE(scrub->enabled());
    cs.s.frames(5);
    EXPECT_EQ(c->mop->transform().localPosition(), c->MopPos);
    scrub->setEnabled(true);
    float farthest = 0.f;
    for (int i = 0; i < 30; ++i) {
        cs.s.frames(1);
        farthest = std::max(farthest, glm::length(c->mop->transform().localPosition() - c->MopPos));
    }
    EXPECT_GT(farthest, 0.03f);
    EXPECT_LT(farthest, 0.2f);
    scrub->setEnabled(false);
    const glm::vec3 stopped = c->mop->transform().localPosition();
    cs.s.frames(5);
    EXPECT_EQ(c->mop->transform().localPosition(), stopped);
}

}  // namespace
}  // namespace rv
