// Moves, turns and scales: where the object is during and at the end of a tween.
#include "tween/tween_fixture.h"

namespace rv::testing {
namespace {

using tween::args;

using Motion = TweenTest;

// Half way is compared with a tolerance, the end exactly: the last step has to set the target
// value itself, free of rounding.
TEST_F(Motion, MoveIsHalfWayAtHalfTimeAndExactlyThereAtTheEnd) {
    Object& o = make("o", {1, 2, 3});
    tween::moveTo(o, args("position", glm::vec3(11, 22, 33), "time", 1.0, "easetype", "linear"));
    frames(5);
    expectNear(o.transform().position(), {6, 12, 18});
    EXPECT_EQ(tweens->count(o), 1);
    frames(5);
    EXPECT_EQ(o.transform().position(), glm::vec3(11, 22, 33));
    EXPECT_EQ(tweens->count(o), 0);
}

// Requests a tween from its per-frame moment in a given frame, as game code does.
class Starter : public ComponentT<Starter> {
public:
    // No frame has this number, so the starter does nothing until a test sets one.
    long inFrame = -1;
    void update() override {
        // Equality, not "from this frame on": a request repeated in later frames would replace the
        // running move and start it over.
        if (engine().time().frameCount() == inFrame)
            tween::moveTo(object(), args("x", 1, "time", 0.5f, "delay", 0.3f, "easetype", "linear"));
    }
};

// 0.3 s of delay and 0.5 s of time make eight frames after the request. Asked between frames, the
// next frame is the first of the eight; asked from an update, the requesting frame itself is t0
// and one more is needed.
TEST_F(Motion, EndsInTheFrameThatReachesDelayPlusTime) {
    for (bool fromUpdate : {false, true}) {
        Object& o = make("o");
        auto& starter = o.addComponent<Starter>();
        frames(2);
        if (fromUpdate) starter.inFrame = engine.time().frameCount() + 1;  // game time t0 is that frame's
        else tween::moveTo(o, args("x", 1, "time", 0.5f, "delay", 0.3f, "easetype", "linear"));
        frames(fromUpdate ? 8 : 7);  // t0 + 0.7
        EXPECT_EQ(tweens->count(o), 1) << (fromUpdate ? "from an update" : "between frames");
        EXPECT_LT(o.transform().position().x, 1.f);
        frames(1);
        EXPECT_EQ(tweens->count(o), 0);
        EXPECT_EQ(o.transform().position().x, 1.f);
        engine.destroy(o);
    }
}

// The push along x adds 1 in each of ten frames. A tween that wrote back the x it started with
// would undo it, so x = 10 shows that it writes y alone.
TEST_F(Motion, SingleAxisMoveLeavesTheOtherAxesToOthers) {
    Object& o = make("o", {0, 0, 7});
    tween::moveTo(o, args("y", 10, "time", 1, "easetype", "linear"));
    for (int i = 1; i <= 10; ++i) {
        glm::vec3 p = o.transform().position();
        o.transform().setPosition({p.x + 1.f, p.y, p.z});  // something else slides it along x
        frames(1);
    }
    EXPECT_EQ(o.transform().position(), glm::vec3(10, 10, 7));
}

TEST_F(Motion, WorldOrLocalSpace) {
    struct Case {
        bool isLocal;
        glm::vec3 wantLocal, wantWorld;
    };
    // With the parent at x = 100, world x = 1 is local -99, while local x = 1 is world 101.
    for (const Case& c : {Case{false, {-99, 0, 0}, {1, 0, 0}}, Case{true, {1, 0, 0}, {101, 0, 0}}}) {
        Object& parent = make("parent", {100, 0, 0});
        Object& child = make("child", {0, 0, 0}, &parent);
        tween::moveTo(child, args("position", glm::vec3(1, 0, 0), "islocal", c.isLocal, "time", 0.2f));
        frames(2);
        expectNear(child.transform().localPosition(), c.wantLocal);
        expectNear(child.transform().position(), c.wantWorld);
        engine.destroy(parent);
        frames(1);
    }
}

// From 350 to 10 is 20 degrees through 0, not 340 back, so half way is 0. From 0 to 270 goes 90
// degrees backwards, so half way is 315 and not 135.
TEST_F(Motion, RotateToTurnsEachAxisTheShortestWay) {
    struct Case {
        float fromY, toY, halfY;
    };
    for (const Case& c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, 270, 315}, Case{90, 180, 135}}) {
        Object& o = make("o");
        o.transform().setEulerAngles({0, c.fromY, 0});
        tween::rotateTo(o, args("y", c.toY, "time", 1, "easetype", "linear"));
        frames(5);
        // The angular difference treats 0 and 360 as equal, whichever of them the transform
        // reports.
        EXPECT_NEAR(math::deltaAngle(o.transform().eulerAngles().y, c.halfY), 0.f, 0.01f) << c.fromY << " to " << c.toY;
        frames(5);
        EXPECT_NEAR(math::deltaAngle(o.transform().eulerAngles().y, c.toY), 0.f, 0.01f);
        engine.destroy(o);
    }
}

// Just y is named, so the 20 degrees about z have to survive the turn.
TEST_F(Motion, RotateToOnOneAxisKeepsTheOthers) {
    Object& door = make("door");
    door.transform().setLocalEulerAngles({0, 0, 20});
    tween::rotateTo(door, args("y", 90, "time", 0.5f, "islocal", true, "easetype", "linear"));
    frames(5);
    expectNear(door.transform().localEulerAngles(), {0, 90, 20}, 0.01f);
}

// The amount is in degrees and is not shortened: 0.3 s of 360 is 108, so 30 becomes 138, then 246,
// and the full turn ends at 30 again. Taking the shortest way would not move the object at all.
TEST_F(Motion, RotateByAFullTurnSpinsAllTheWayRound) {
    Object& o = make("o");
    o.transform().setEulerAngles({0, 30, 0});
    tween::rotateBy(o, args("amount", glm::vec3(0, 360, 0), "time", 1, "easetype", "linear"));
    frames(3);
    EXPECT_NEAR(o.transform().eulerAngles().y, 138.f, 0.01f);
    frames(3);
    EXPECT_NEAR(o.transform().eulerAngles().y, 246.f, 0.01f);
    frames(4);
    EXPECT_NEAR(math::deltaAngle(o.transform().eulerAngles().y, 30.f), 0.f, 0.01f);
    EXPECT_EQ(tweens->count(o), 0);
}

TEST_F(Motion, ScaleOnOneAxisKeepsTheOthers) {
    Object& o = make("o");
    o.transform().setLocalScale({1, 2, 3});
    tween::scaleTo(o, args("x", 5, "time", 0.5f, "easetype", "linear"));
    frames(5);
    // Exact for the untouched axes too: y and z come out as they were set.
    EXPECT_EQ(o.transform().localScale(), glm::vec3(5, 2, 3));
}

TEST_F(Motion, SpringScaleOvershootsAndSettlesOnTheTarget) {
    Object& panel = make("panel");
    panel.transform().setLocalScale(glm::vec3(0.f));
    tween::scaleTo(panel, args("scale", glm::vec3(1, 1, 1), "time", 0.5f, "easetype", "spring"));
    float peak = 0.f;
    for (int i = 0; i < 50; ++i) {
        // Frames of 0.01 s, 50 for the whole tween; the usual 0.1 s would give five samples and
        // could miss the peak.
        frames(1, 0.01f);
        peak = std::max(peak, panel.transform().localScale().x);
    }
    EXPECT_GT(peak, 1.02f);
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(1, 1, 1));
}

// Mixed case is used in argument names and in the ease's name. At half time the ease gives 0.25,
// so x is 1; a linear move would be at 2.
TEST_F(Motion, ArgumentNamesIgnoreLetterCase) {
    Object& o = make("o");
    Object& ctl = make("controller");
    auto& rec = ctl.addComponent<Receiver>();
    tween::moveTo(o, args("Position", glm::vec3(4, 0, 0), "TIME", 1, "EaseType", "EASEINQUAD", "OnComplete", "Done",
                          "onCompleteTarget", ctl, "ISLOCAL", true));
    frames(5);
    EXPECT_NEAR(o.transform().position().x, 1.f, 1e-4f);  // a quarter of the way: the ease was read
    frames(5);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"Done"});
    // An unknown name would have left a warning, so the names were recognised.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Motion, SpeedSetsTheTimeFromTheLengthOfTheWay) {
    Object& o = make("o", {2, 0, 0});
    tween::moveTo(o, args("x", 12, "speed", 5, "easetype", "linear"));  // 10 m at 5 m/s
    // 10 m at 5 m/s takes two seconds, so ten frames are half of it: 2 + 5 = 7.
    frames(10);
    EXPECT_NEAR(o.transform().position().x, 7.f, 1e-3f);
    frames(10);
    EXPECT_EQ(tweens->count(o), 0);
}

// Both complaints are logged by the request itself, before a frame has run. The bad time falls
// back to the default, while the valid arguments still apply.
TEST_F(Motion, BadArgumentsAreLoggedAndTheTweenRunsOnDefaults) {
    Object& o = make("o");
    tween::moveTo(o, args("x", 2, "time", "soon", "tiem", 3, "easetype", "linear"));
    EXPECT_EQ(errors.size(), 1u);    // "time" is not a number
    EXPECT_EQ(warnings.size(), 1u);  // "tiem" means nothing
    frames(10);                      // the default second
    EXPECT_EQ(o.transform().position().x, 2.f);
    EXPECT_EQ(tweens->count(o), 0);
}

}  // namespace
}  // namespace rv::testing
