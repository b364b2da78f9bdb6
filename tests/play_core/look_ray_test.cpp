// The look ray: what a miss and an unhandled hit clear, breaking off a cleaning, furniture
// told through its listener; the hint images, the door's state digit, the prompt setting.
#include <gtest/gtest.h>

#include <string>

#include "core_session.h"
#include "game/activities/look_detected.h"
#include "game/core/animator.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/tags.h"
#include "game/player/first_person_controller.h"
#include "game/ui/panel_state.h"
#include "platform/physics/colliders.h"
#include "platform/scene/layers.h"

namespace rv {
namespace {

using testing::CoreSession;

// Stands in for the furniture component: the look ray reaches it through its listener alone.
class FurnitureStandIn : public ComponentT<FurnitureStandIn>, public game::LookDetectedListener {
public:
    // The flag starts false and goes true only through the listener call, so a true value proves
    // that the ray told this component.
    bool detected = false;
    void setDetected() override { detected = true; }
};

// Tests start this on the controller to stand for a cleaning's fade. If the controller's routines
// are stopped before s seconds have passed, the flag stays false. The pointer goes to a local of
// the test, so that local must outlive the wait.
Routine raiseAfter(bool* flag, float s) {
    co_await wait::seconds(s);
    *flag = true;
}

// The main menu's scene: no house is live, so only what a test puts in front of the view is hit.
struct LookFixture : ::testing::Test {
    CoreSession cs;
    game::rayCastSript* c = nullptr;

    void SetUp() override {
        cs.standIns();
        cs.firstFrame();
        c = &cs.ctl();
        // With no house under the player the walker would fall; the view must stay on the probes.
        c->playerBody()->getComponent<game::FirstPersonController>()->setEnabled(false);
    }
    // Puts a box straight along the controller's forward axis, so the look ray meets it as long as
    // its layer is in the ray's mask. A probe on another layer is passed through and counts as a
    // miss, which several tests use on purpose.
    Object& probe(const char* tag, int layer, float ahead = 1.f) {
        Object& o = cs.engine().createObject("Probe");
        o.setTag(tag);
        o.setLayer(layer);
        o.transform().setPosition(c->transform().position() + c->transform().forward() * ahead);
        o.addComponent<BoxCollider>(glm::vec3(0.4f));
        return o;
    }
    // Sets up everything a look can clear: a waiting tap, a prompt with its panel showing, and
    // hint image 1. Each test then checks which of these survive a frame.
    void waitingTapAndPrompt() {
        c->lookState().click = true;
        c->lookState().text->text = "Click to throw away";
        c->lookState().text->object().parent()->setActive(true);
        c->OnOffHintImg(true, 1);
    }
};

TEST_F(LookFixture, AMissDropsTheTapAndPromptButKeepsTheHint) {
    waitingTapAndPrompt();
    // With this object remembered but out of the ray's reach, the frame is a miss and the
    // forgetting of prevDetecet becomes visible.
    c->lookState().prevDetecet = probe("Untagged", Layers::Default, 5.f);  // off the ray's layers
    cs.s.frames(1);
    EXPECT_FALSE(c->lookState().click);
    EXPECT_EQ(c->lookState().text->text, "");
    EXPECT_FALSE(c->lookState().text->object().parent()->activeSelf());
    EXPECT_FALSE(c->lookState().prevDetecet);
    // The hint outlives a miss; it is a hit on something unhandled that hides it, as the next test
    // shows.
    EXPECT_TRUE(c->lookState().ImgForHint->activeSelf());
    EXPECT_TRUE(c->lookState().ImgForHint->child(1)->activeSelf());
}

TEST_F(LookFixture, AnUnhandledHitDropsTapPromptAndHint) {
    struct Case {
        const char* tag;
        int layer;
    };
    // Both layers belong to the ray's mask, so each probe is really hit; neither tag has a handler
    // that would keep the tap or prompt.
    for (Case k : {Case{"Untagged", GameLayers::Objects}, Case{"Floor", GameLayers::Bucket}}) {
        Object& seen = probe(k.tag, k.layer);
        waitingTapAndPrompt();
        cs.s.frames(1);
        EXPECT_FALSE(c->lookState().click) << k.tag;
        EXPECT_EQ(c->lookState().text->text, "") << k.tag;
        EXPECT_FALSE(c->lookState().text->object().parent()->activeSelf()) << k.tag;
        EXPECT_FALSE(c->lookState().ImgForHint->activeSelf()) << k.tag;
        EXPECT_EQ(c->lookState().prevDetecet.get(), &seen) << k.tag;
        cs.engine().destroy(seen);
        // A frame with nothing ahead is a miss, which empties prevDetecet. Without it the second
        // case could not record its own probe, since the first object seen is kept until a miss.
        cs.s.frames(1);
    }
}

TEST_F(LookFixture, TheFirstObjectSinceAMissIsKeptUntilTheNextMiss) {
    Object& first = probe("Untagged", GameLayers::Objects, 2.f);
    cs.s.frames(1);
    ASSERT_EQ(c->lookState().prevDetecet.get(), &first);
    // At distance 1 this box covers the first one at distance 2, so the ray now meets it first,
    // yet prevDetecet must still name the farther object.
    Object& nearer = probe("Untagged", GameLayers::Objects, 1.f);
    cs.s.frames(1);
    EXPECT_EQ(c->lookState().prevDetecet.get(), &first);
    cs.engine().destroy(first);
    cs.engine().destroy(nearer);
    cs.s.frames(2);
    EXPECT_FALSE(c->lookState().prevDetecet);
}

TEST_F(LookFixture, LookingAwayBreaksOffACleaning) {
    // Onto another object, and into empty space.
    for (bool ontoObject : {true, false}) {
        // The scrubbed object lies off the ray's layers, so it is never what the ray returns. In
        // the first pass the ray meets the other probe, in the second it meets nothing; both must
        // count as looking away.
        Object& scrubbed = probe("Untagged", Layers::Default, 5.f);
        Object* other = ontoObject ? &probe("Untagged", GameLayers::Objects) : nullptr;
        c->lookState().prevDetecet = scrubbed;
        c->lookState().IsCleaning = true;
        c->lookState().mop->setActive(true);
        auto* scrub = c->lookState().mop->getComponent<game::Animator>();
        ASSERT_NE(scrub, nullptr);
        scrub->setEnabled(true);
        bool fadeFinished = false;
        // The wait of 0.5 s is still running when the single frame below breaks the cleaning off.
        c->startRoutine(raiseAfter(&fadeFinished, 0.5f));
        cs.s.frames(1);

        EXPECT_FALSE(c->lookState().IsCleaning) << ontoObject;
        // Even in the pass where another object is hit, the break-off leaves prevDetecet empty in
        // that frame instead of switching to the new object.
        EXPECT_FALSE(c->lookState().prevDetecet) << ontoObject;
        EXPECT_FALSE(scrub->enabled()) << ontoObject;
        // One frame plus 0.6 s is past the 0.5 s wait, so a routine that was still alive would
        // have raised the flag by now.
        cs.s.seconds(0.6f);
        EXPECT_FALSE(fadeFinished) << ontoObject;
        // A squared distance under 1e-8 means the mop is back within 0.0001 units of its rest
        // position.
        const glm::vec3 d = c->lookState().mop->transform().localPosition() - c->lookState().MopPos;
        EXPECT_LT(glm::dot(d, d), 1e-8f) << ontoObject;
        cs.engine().destroy(scrubbed);
        if (other) cs.engine().destroy(*other);
        cs.s.frames(1);
    }
}

TEST_F(LookFixture, ACleaningGoesOnWhileItsObjectStaysInView) {
    // Here the remembered object is also the one the ray hits, so nothing is broken off and the
    // 0.2 s routine finishes within the 0.3 s run.
    Object& patch = probe("Untagged", GameLayers::Objects);
    c->lookState().prevDetecet = patch;
    c->lookState().IsCleaning = true;
    bool fadeFinished = false;
    c->startRoutine(raiseAfter(&fadeFinished, 0.2f));
    cs.s.seconds(0.3f);
    EXPECT_TRUE(fadeFinished);
    EXPECT_EQ(c->lookState().prevDetecet.get(), &patch);
}

TEST_F(LookFixture, FurnitureInViewIsToldAndTheTapWaits) {
    Object& piece = probe("moveableObj", GameLayers::Objects);
    auto& m = piece.addComponent<FurnitureStandIn>();
    c->lookState().click = true;
    cs.s.frames(1);
    EXPECT_TRUE(m.detected);
    // Unlike an unhandled hit, furniture leaves the tap waiting.
    EXPECT_TRUE(c->lookState().click);
}

TEST_F(LookFixture, NoRayWhileCastingIsOff) {
    waitingTapAndPrompt();
    game::rayCastSript::is_Casting = false;
    // Nothing stands in front of the view, so a cast ray would miss and clear both tap and prompt;
    // their survival shows that no ray was cast.
    cs.s.frames(2);
    // The flag is static and outlives this controller, so it is restored before the checks.
    game::rayCastSript::is_Casting = true;
    EXPECT_TRUE(c->lookState().click);
    EXPECT_EQ(c->lookState().text->text, "Click to throw away");
}

TEST_F(LookFixture, HintImagesShowOneByIndex) {
    c->OnOffHintImg(true, 2);
    EXPECT_TRUE(c->lookState().ImgForHint->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c->lookState().ImgForHint->child(i)->activeSelf(), i == 2);
    c->OnOffHintImg(false, 0);
    EXPECT_FALSE(c->lookState().ImgForHint->activeSelf());
    // Switching off hides the parent alone: image 2 keeps its own active flag, and the index 0
    // passed with false does not select another image.
    EXPECT_TRUE(c->lookState().ImgForHint->child(2)->activeSelf());
}

TEST_F(LookFixture, ADoorsStateDigitFlipsAndItsLeafTurnsSolid) {
    struct Case {
        const char* before;
        const char* after;
    };
    // In Room0Door0 both zeros flip, while Room0Door1 has only its 1 turned into 0. A name without
    // a digit stays as it is.
    for (Case k : {Case{"Door0", "Door1"}, Case{"Door1", "Door0"}, Case{"Room0Door0", "Room1Door1"},
                   Case{"Room0Door1", "Room0Door0"}, Case{"Door", "Door"}}) {
        Object& door = cs.engine().createObject(k.before);
        door.addComponent<BoxCollider>().setTrigger(true);
        EXPECT_TRUE(c->call("ToggleName", Ref<Object>(door)));
        EXPECT_EQ(door.name(), k.after);
        // The collider turns solid in every case, including the name that does not change.
        EXPECT_FALSE(door.getComponent<BoxCollider>()->isTrigger()) << k.before;
    }
}

TEST_F(LookFixture, ThePromptSettingSwitchesThePanelAndIsStored) {
    // The test works from either starting value. The default of -1 in the reads below makes a key
    // that was never stored fail both expectations.
    const bool was = c->panelState().actionIndicator;
    c->ActionIndicator_Toggle();
    EXPECT_EQ(c->panelState().actionIndicator, !was);
    EXPECT_EQ(c->panelState().actionIndicator, c->lookState().actionCall_textPanel->activeSelf());
    EXPECT_EQ(cs.s.prefs().getInt(game::pref::kActionIndicator, -1), was ? 0 : 1);
    c->ActionIndicator_Toggle();
    EXPECT_EQ(c->panelState().actionIndicator, was);
    EXPECT_EQ(cs.s.prefs().getInt(game::pref::kActionIndicator, -1), was ? 1 : 0);
}

TEST_F(LookFixture, ThePlayerGoesBackWhereAMoveBegan) {
    Object* body = c->playerBody();
    const glm::vec3 start = body->transform().position();
    // Records the body's position, which ResetPlayerPosition later restores exactly, so the
    // comparison needs no tolerance.
    c->RaycasterPoint();
    body->transform().setPosition(start + glm::vec3(2.f, 0.f, 1.f));
    c->ResetPlayerPosition();
    EXPECT_EQ(body->transform().position(), start);
}

TEST_F(LookFixture, IndicatorTextCopiesTheStringOnly) {
    Text other;
    other.text = "Cannot get more Plaster";
    Text* prompt = c->indicatorText();
    c->setIndicatorText(other);
    // The prompt must remain the same component: the argument is a local Text, and keeping a
    // reference to it would dangle after the test.
    EXPECT_EQ(c->indicatorText(), prompt);
    EXPECT_EQ(prompt->text, "Cannot get more Plaster");
}

}  // namespace
}  // namespace rv
