// The look ray: what a miss and an unhandled hit clear, breaking off a cleaning, furniture
// told by name; the hint images, the door's state digit, the prompt setting.
#include <gtest/gtest.h>

#include <string>

#include "core_session.h"
#include "game/core/animator.h"
#include "game/core/game_facts.h"
#include "game/player/first_person_controller.h"
#include "platform/physics/colliders.h"
#include "platform/scene/layers.h"

namespace rv {
namespace {

using testing::CoreSession;

// Stands in for the furniture component, found by the look ray through its type name.
class moveableScript : public ComponentT<moveableScript> {
public:
    bool detected = false;
    void setDetected(bool on) { detected = on; }
    static void describe(TypeBuilder<moveableScript>& b) { b.op("setDetected", &moveableScript::setDetected); }
};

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
    Object& probe(const char* tag, int layer, float ahead = 1.f) {
        Object& o = cs.engine().createObject("Probe");
        o.setTag(tag);
        o.setLayer(layer);
        o.transform().setPosition(c->transform().position() + c->transform().forward() * ahead);
        o.addComponent<BoxCollider>(glm::vec3(0.4f));
        return o;
    }
    void waitingTapAndPrompt() {
        c->click = true;
        c->text->text = "Click to throw away";
        c->text->object().parent()->setActive(true);
        c->OnOffHintImg(true, 1);
    }
};

TEST_F(LookFixture, AMissDropsTheTapAndPromptButKeepsTheHint) {
    waitingTapAndPrompt();
    c->prevDetecet = probe("Untagged", Layers::Default, 5.f);  // off the ray's layers
    cs.s.frames(1);
    EXPECT_FALSE(c->click);
    EXPECT_EQ(c->text->text, "");
    EXPECT_FALSE(c->text->object().parent()->activeSelf());
    EXPECT_FALSE(c->prevDetecet);
    EXPECT_TRUE(c->ImgForHint->activeSelf());
    EXPECT_TRUE(c->ImgForHint->child(1)->activeSelf());
}

TEST_F(LookFixture, AnUnhandledHitDropsTapPromptAndHint) {
    struct Case {
        const char* tag;
        int layer;
    };
    for (Case k : {Case{"Untagged", GameLayers::Objects}, Case{"Floor", GameLayers::Bucket}}) {
        Object& seen = probe(k.tag, k.layer);
        waitingTapAndPrompt();
        cs.s.frames(1);
        EXPECT_FALSE(c->click) << k.tag;
        EXPECT_EQ(c->text->text, "") << k.tag;
        EXPECT_FALSE(c->text->object().parent()->activeSelf()) << k.tag;
        EXPECT_FALSE(c->ImgForHint->activeSelf()) << k.tag;
        EXPECT_EQ(c->prevDetecet.get(), &seen) << k.tag;
        cs.engine().destroy(seen);
        cs.s.frames(1);
    }
}

TEST_F(LookFixture, TheFirstObjectSinceAMissIsKeptUntilTheNextMiss) {
    Object& first = probe("Untagged", GameLayers::Objects, 2.f);
    cs.s.frames(1);
    ASSERT_EQ(c->prevDetecet.get(), &first);
    Object& nearer = probe("Untagged", GameLayers::Objects, 1.f);
    cs.s.frames(1);
    EXPECT_EQ(c->prevDetecet.get(), &first);
    cs.engine().destroy(first);
    cs.engine().destroy(nearer);
    cs.s.frames(2);
    EXPECT_FALSE(c->prevDetecet);
}

TEST_F(LookFixture, LookingAwayBreaksOffACleaning) {
    // Onto another object, and into empty space.
    for (bool ontoObject : {true, false}) {
        Object& scrubbed = probe("Untagged", Layers::Default, 5.f);
        Object* other = ontoObject ? &probe("Untagged", GameLayers::Objects) : nullptr;
        c->prevDetecet = scrubbed;
        c->IsCleaning = true;
        c->mop->setActive(true);
        auto* scrub = c->mop->getComponent<game::Animator>();
        ASSERT_NE(scrub, nullptr);
        scrub->setEnabled(true);
        bool fadeFinished = false;
        c->startRoutine(raiseAfter(&fadeFinished, 0.5f));
        cs.s.frames(1);

        EXPECT_FALSE(c->IsCleaning) << ontoObject;
        EXPECT_FALSE(c->prevDetecet) << ontoObject;
        EXPECT_FALSE(scrub->enabled()) << ontoObject;
        cs.s.seconds(0.6f);
        EXPECT_FALSE(fadeFinished) << ontoObject;
        const glm::vec3 d = c->mop->transform().localPosition() - c->MopPos;
        EXPECT_LT(glm::dot(d, d), 1e-8f) << ontoObject;
        cs.engine().destroy(scrubbed);
        if (other) cs.engine().destroy(*other);
        cs.s.frames(1);
    }
}

TEST_F(LookFixture, ACleaningGoesOnWhileItsObjectStaysInView) {
    Object& patch = probe("Untagged", GameLayers::Objects);
    c->prevDetecet = patch;
    c->IsCleaning = true;
    bool fadeFinished = false;
    c->startRoutine(raiseAfter(&fadeFinished, 0.2f));
    cs.s.seconds(0.3f);
    EXPECT_TRUE(fadeFinished);
    EXPECT_EQ(c->prevDetecet.get(), &patch);
}

TEST_F(LookFixture, FurnitureInViewIsToldByNameAndTheTapWaits) {
    Object& piece = probe("moveableObj", GameLayers::Objects);
    auto& m = piece.addComponent<moveableScript>();
    c->click = true;
    cs.s.frames(1);
    EXPECT_TRUE(m.detected);
    EXPECT_TRUE(c->click);
}

TEST_F(LookFixture, NoRayWhileCastingIsOff) {
    waitingTapAndPrompt();
    game::rayCastSript::is_Casting = false;
    cs.s.frames(2);
    game::rayCastSript::is_Casting = true;
    EXPECT_TRUE(c->click);
    EXPECT_EQ(c->text->text, "Click to throw away");
}

TEST_F(LookFixture, HintImagesShowOneByIndex) {
    c->OnOffHintImg(true, 2);
    EXPECT_TRUE(c->ImgForHint->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c->ImgForHint->child(i)->activeSelf(), i == 2);
    c->OnOffHintImg(false, 0);
    EXPECT_FALSE(c->ImgForHint->activeSelf());
    EXPECT_TRUE(c->ImgForHint->child(2)->activeSelf());
}

TEST_F(LookFixture, ADoorsStateDigitFlipsAndItsLeafTurnsSolid) {
    struct Case {
        const char* before;
        const char* after;
    };
    for (Case k : {Case{"Door0", "Door1"}, Case{"Door1", "Door0"}, Case{"Room0Door0", "Room1Door1"},
                   Case{"Room0Door1", "Room0Door0"}, Case{"Door", "Door"}}) {
        Object& door = cs.engine().createObject(k.before);
        door.addComponent<BoxCollider>().setTrigger(true);
        EXPECT_TRUE(c->call("ToggleName", Ref<Object>(door)));
        EXPECT_EQ(door.name(), k.after);
        EXPECT_FALSE(door.getComponent<BoxCollider>()->isTrigger()) << k.before;
    }
}

TEST_F(LookFixture, ThePromptSettingSwitchesThePanelAndIsStored) {
    const bool was = c->actionIndicator;
    c->ActionIndicator_Toggle();
    EXPECT_EQ(c->actionIndicator, !was);
    EXPECT_EQ(c->actionIndicator, c->actionCall_textPanel->activeSelf());
    EXPECT_EQ(cs.s.prefs().getInt("ActionIndicator", -1), was ? 0 : 1);
    c->ActionIndicator_Toggle();
    EXPECT_EQ(c->actionIndicator, was);
    EXPECT_EQ(cs.s.prefs().getInt("ActionIndicator", -1), was ? 1 : 0);
}

TEST_F(LookFixture, ThePlayerGoesBackWhereAMoveBegan) {
    Object* body = c->playerBody();
    const glm::vec3 start = body->transform().position();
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
    EXPECT_EQ(c->indicatorText(), prompt);
    EXPECT_EQ(prompt->text, "Cannot get more Plaster");
}

}  // namespace
}  // namespace rv
