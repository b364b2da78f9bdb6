// Completion callbacks, value tweens, loops, delay, pause and stop, and tweens whose object
// goes away or sleeps.
#include "tween/tween_fixture.h"

namespace rv::testing {
namespace {

using tween::args;

using Flow = TweenTest;

// Starts the next stage of a chain from a completion, as the trowel's moves do.
class Chain : public ComponentT<Chain> {
public:
    // Names x alone, so the height reached by the stage before is kept.
    void Next() { tween::moveTo(object(), args("x", 5, "time", 0.5f, "easetype", "linear")); }
    static void describe(TypeBuilder<Chain>& b) { b.op("Next", &Chain::Next); }
};

// The tween takes 0.3 s and a frame 0.1 s, so it ends in the third frame: no call after two
// frames, and one, not repeated, after seven.
TEST_F(Flow, CompletionCallsTheNamedOperationOnceWithItsParams) {
    struct Case {
        const char* op;
        tween::ArgValue params;
        std::string want;
    };
    // Made once, outside the loop, because the last case holds a reference to it as its parameter.
    Object& bag = make("bag");
    const Case cases[] = {
        {"Done", {}, "Done"},
        {"DoneInt", 3, "DoneInt 3"},
        {"DoneText", std::string("hi"), "DoneText hi"},
        {"DoneObj", Ref<Object>(bag), "DoneObj bag"},
    };
    for (const Case& c : cases) {
        Object& mover = make("mover");
        Object& ctl = make("controller");
        auto& rec = ctl.addComponent<Receiver>();
        tween::Args a = args("y", 1, "time", 0.3f, "oncomplete", c.op, "oncompletetarget", ctl);
        // A case without a parameter leaves the argument out altogether, so the operation that
        // takes none is called.
        if (!std::holds_alternative<std::monostate>(c.params)) a.add("oncompleteparams", c.params);
        tween::moveTo(mover, a);
        frames(2);
        EXPECT_TRUE(rec.calls.empty());
        frames(5);
        EXPECT_EQ(rec.calls, std::vector<std::string>{c.want});
    }
    EXPECT_TRUE(errors.empty());
}

// The receiver sits on the scaled object itself, and the request has no "oncompletetarget".
TEST_F(Flow, CompletionGoesToTheTweenedObjectWhenNoTargetIsNamed) {
    Object& o = make("o");
    auto& rec = o.addComponent<Receiver>();
    tween::scaleTo(o, args("scale", glm::vec3(2.f), "time", 0.2f, "oncomplete", "Done"));
    frames(3);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"Done"});
}

TEST_F(Flow, ValueToReportsRisingValuesEveryFrameEndingExactlyAtTo) {
    Object& ctl = make("controller");
    auto& rec = ctl.addComponent<Receiver>();
    // Ten frames of 0.1 s cover the second in steps of 9.9: 9.9, 19.8 and so on, with 49.5 as the
    // fifth value and 99 as the tenth.
    tween::valueTo(ctl, args("from", 0, "to", 99, "time", 1.0f, "easetype", "linear", "onupdate", "OnValue"));
    frames(12);
    // Stops the test on a wrong count, as the lines below index into the values.
    ASSERT_EQ(rec.values.size(), 10u);  // one per frame, none after the end
    EXPECT_TRUE(std::is_sorted(rec.values.begin(), rec.values.end()));
    // is_sorted accepts equal neighbours, so this checks separately that the values really rise.
    EXPECT_LT(rec.values.front(), rec.values[1]);
    EXPECT_NEAR(rec.values[4], 49.5f, 1e-3f);
    EXPECT_EQ(rec.values.back(), 99.f);
}

TEST_F(Flow, PingPongGoesThereAndBackAndNeverCompletes) {
    Object& ptr = make("pointer");
    auto& rec = ptr.addComponent<Receiver>();
    // "time" is the length of one way, so there and back takes two seconds.
    tween::moveTo(ptr, args("x", 10, "time", 1, "easetype", "linear", "looptype", "pingPong", "oncomplete", "Done"));
    const float want[] = {5, 10, 5, 0, 5};  // every half second
    for (float w : want) {
        frames(5);
        EXPECT_NEAR(ptr.transform().position().x, w, 1e-3f);
    }
    // Ten more seconds are five more round trips; the tween is still listed and Done has not been
    // called.
    frames(100);
    EXPECT_EQ(tweens->count(ptr), 1);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Flow, LoopStartsOverFromTheBeginning) {
    Object& o = make("o");
    tween::moveTo(o, args("x", 10, "time", 1, "easetype", "linear", "looptype", tween::LoopType::Loop));
    // At 1.2 s the second round is 0.2 s old, which puts x at 2; fifteen frames later, at 2.7 s,
    // the third round is at 7.
    frames(12);
    EXPECT_NEAR(o.transform().position().x, 2.f, 1e-3f);
    frames(15);
    EXPECT_NEAR(o.transform().position().x, 7.f, 1e-3f);
    EXPECT_EQ(tweens->count(o), 1);
}

TEST_F(Flow, GreetingWobbleAddsToTheCurrentAngleBothWays) {
    Object& banner = make("greetings");
    banner.transform().setEulerAngles({0, 0, 5});
    // One way lasts exactly one frame: 5 - 10 = -5 after the first, back to 5 after the second.
    tween::rotateAdd(banner, args("z", -10, "time", 0.1f, "easetype", "linear", "looptype", "pingPong"));
    frames(1);
    // Compared as an angular difference because -5 and 355 are the same direction.
    EXPECT_NEAR(math::deltaAngle(banner.transform().eulerAngles().z, -5.f), 0.f, 0.01f);
    frames(1);
    EXPECT_NEAR(banner.transform().eulerAngles().z, 5.f, 0.01f);
}

// The delay ends in the fifth frame. That is when "onstart" is called and the start is read, so
// the move to x = 4 made during the delay counts.
TEST_F(Flow, DelayWaitsAndReadsTheStartWhenItEnds) {
    Object& o = make("o");
    auto& rec = o.addComponent<Receiver>();
    tween::moveTo(o, args("x", 10, "time", 0.5f, "delay", 0.5f, "easetype", "linear", "onstart", "Done"));
    frames(2);
    o.transform().setPosition({4, 0, 0});  // moved by someone else during the delay
    frames(2);
    EXPECT_TRUE(rec.calls.empty());
    frames(1);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"Done"});
    EXPECT_NEAR(o.transform().position().x, 4.f, 1e-4f);
    frames(2);
    // 0.2 s of 0.5 is 40 percent of the way from 4 to 10: 4 + 2.4.
    EXPECT_NEAR(o.transform().position().x, 6.4f, 1e-3f);  // from 4, not from 0
    frames(3);
    EXPECT_EQ(o.transform().position().x, 10.f);
}

// Three frames bring x to 3 and the scale to 1 + 0.3 * 2 = 1.6. The 20 paused frames are twice the
// tween's length, yet the remaining seven frames are still needed to reach the end.
TEST_F(Flow, PauseHoldsEveryTweenWhereItStandsAndResumeGoesOn) {
    Object& icon = make("icon");
    tween::moveTo(icon, args("x", 10, "time", 1, "easetype", "linear"));
    tween::scaleTo(icon, args("scale", glm::vec3(3.f), "time", 1, "easetype", "linear"));
    frames(3);
    tween::pause(icon);
    frames(20);
    expectNear(icon.transform().position(), {3, 0, 0});
    expectNear(icon.transform().localScale(), glm::vec3(1.6f));
    tween::resume(icon);
    frames(7);
    EXPECT_EQ(icon.transform().position().x, 10.f);
    EXPECT_EQ(tweens->count(icon), 0);
}

TEST_F(Flow, NewPulseTakesOverFromAPausedOne) {
    Object& icon = make("icon");
    // One set of arguments serves both requests.
    auto pulse = args("scale", glm::vec3(1.1f), "time", 1, "easetype", "linear", "looptype", "pingPong");
    tween::scaleTo(icon, pulse);
    frames(3);
    tween::pause(icon);
    // Puts the icon back to its normal size, since the new pulse starts from the scale it finds;
    // otherwise it would start from about 1.03.
    icon.transform().setLocalScale(glm::vec3(1.f));
    tween::scaleTo(icon, pulse);
    frames(5);
    // One and not two: the paused pulse was replaced, so it cannot come back on a later resume.
    EXPECT_EQ(tweens->count(icon), 1);
    EXPECT_NEAR(icon.transform().localScale().x, 1.05f, 1e-4f);
}

TEST_F(Flow, StopRemovesTheTweensWithoutCompleting) {
    Object& o = make("o");
    auto& rec = o.addComponent<Receiver>();
    tween::moveTo(o, args("x", 10, "time", 1, "easetype", "linear", "oncomplete", "Done"));
    // Still in its delay when stop comes at 0.3 s; waiting tweens are removed as well as running
    // ones.
    tween::scaleTo(o, args("x", 2, "time", 1, "delay", 1));
    frames(3);
    tween::stop(o);
    EXPECT_EQ(tweens->count(o), 0);
    frames(20);
    EXPECT_NEAR(o.transform().position().x, 3.f, 1e-3f);
    EXPECT_TRUE(rec.calls.empty());
}

// The bag goes after 0.2 s of 0.5. The controller that should hear of the completion is still
// there, so the empty call list shows that a destroyed object's tween does not complete.
TEST_F(Flow, DestroyedObjectEndsItsTweenQuietly) {
    Object& bag = make("bag");
    Object& ctl = make("controller");
    auto& rec = ctl.addComponent<Receiver>();
    tween::moveTo(bag, args("y", -2, "time", 0.5f, "oncomplete", "Done", "oncompletetarget", ctl));
    frames(2);
    engine.destroy(bag);
    frames(10);
    EXPECT_EQ(tweens->count(), 0);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Flow, InactiveObjectDoesNotAdvance) {
    Object& room = make("room");
    // The tweened object stays switched on itself; switching off its parent is what makes it
    // inactive.
    Object& o = make("o", {0, 0, 0}, &room);
    tween::moveTo(o, args("x", 10, "time", 1, "easetype", "linear"));
    frames(2);
    room.setActive(false);
    // A whole second passes, as long as the tween itself, but x goes on from 2 and reaches 5 after
    // three more frames.
    frames(10);
    EXPECT_NEAR(o.transform().position().x, 2.f, 1e-3f);
    room.setActive(true);
    frames(3);
    EXPECT_NEAR(o.transform().position().x, 5.f, 1e-3f);
}

// Both tweens end in the second frame. The exception from Boom becomes one logged error, the other
// tween still calls Done, and the move has landed on its target.
TEST_F(Flow, ErrorInACallbackIsLoggedAndPlayGoesOn) {
    Object& o = make("o");
    auto& rec = o.addComponent<Receiver>();
    tween::moveTo(o, args("x", 1, "time", 0.2f, "oncomplete", "Boom"));
    tween::scaleTo(o, args("x", 2, "time", 0.2f, "oncomplete", "Done"));
    frames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"Done"});
    EXPECT_EQ(o.transform().position().x, 1.f);
}

// The second move starts after three frames and ends in the thirteenth; the scale ends in the
// tenth. The replaced move's completion, with parameter 1, does not arrive at all.
TEST_F(Flow, NewTweenOfTheSameKindTakesOverFromTheRunningOne) {
    Object& door = make("door");
    auto& rec = door.addComponent<Receiver>();
    tween::moveTo(door, args("x", 10, "time", 1, "easetype", "linear", "oncomplete", "DoneInt", "oncompleteparams", 1));
    tween::scaleTo(door, args("x", 2, "time", 1, "oncomplete", "DoneInt", "oncompleteparams", 3));
    frames(3);
    tween::moveTo(door, args("x", -7, "time", 1, "easetype", "linear", "oncomplete", "DoneInt", "oncompleteparams", 2));
    frames(4);
    // The new move and the scale; the first move is gone.
    EXPECT_EQ(tweens->count(door), 2);
    frames(3);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"DoneInt 3"});  // the scale has its own course
    frames(3);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"DoneInt 3", "DoneInt 2"}));
    EXPECT_EQ(door.transform().position().x, -7.f);
}

// Next runs inside the tenth frame, and the tween it starts takes its first step in the eleventh.
// Two frames of 0.1 s out of 0.5 then give x = 2, and three more finish the way.
TEST_F(Flow, TweenStartedByACompletionRunsFromThere) {
    Object& trowel = make("trowel");
    trowel.addComponent<Chain>();
    tween::moveTo(trowel, args("y", 1, "time", 1, "easetype", "linear", "oncomplete", "Next"));
    frames(10);
    EXPECT_EQ(tweens->count(trowel), 1);  // the next stage, waiting for the next frame
    frames(2);
    EXPECT_NEAR(trowel.transform().position().x, 2.f, 1e-3f);
    frames(3);
    EXPECT_EQ(trowel.transform().position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(tweens->count(trowel), 0);
}

}  // namespace
}  // namespace rv::testing
