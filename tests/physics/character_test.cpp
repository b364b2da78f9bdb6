// The walker's capsule: standing, sliding, falling off ledges, steps and slopes, thin doors,
// hits on loose bodies, teleports, and being seen by rays and trigger volumes.
#include "physics_fixture.h"

#include <algorithm>
#include <cmath>

namespace rv::test {
namespace {

// Walks the capsule like the game's walker: a level speed, held to the ground while grounded,
// falling under gravity otherwise.
class Walk : public ComponentT<Walk> {
public:
    // Level velocity; a y given here would be added on top of the fall.
    glm::vec3 speed{0.f};
    // Vertical speed, negative downwards, carried from step to step while in the air.
    float fall = 0.f;
    CollisionFlags seen = CollisionFlags::None;  // every flag met so far
    void fixedUpdate() override {
        auto& cc = *object().getComponent<CharacterController>();
        // The grounded state comes from the move before. On the ground the speed is reset to -5,
        // which presses the capsule down so that the next move meets the floor again. After a
        // ledge the fall therefore starts from -5 and grows by gravity, not from rest.
        fall = cc.isGrounded() ? -5.f : fall - 9.81f * Clock::kFixedDelta;
        // move takes a distance, so the speed is multiplied by the step's length.
        seen |= cc.move((speed + glm::vec3(0, fall, 0)) * Clock::kFixedDelta);
    }
};

struct Walking : PhysicsFixture {
    // Attaches the walker to the capsule; from then on each fixed step moves it. The returned
    // reference lets a test read the flags gathered on the way.
    Walk& walk(CharacterController& cc, const glm::vec3& speed) {
        Walk& w = cc.object().addComponent<Walk>();
        w.speed = speed;
        return w;
    }
    // The object's position is the bottom of the capsule, so standing on a floor at height 0 reads
    // about 0.
    static float feet(const CharacterController& cc) { return cc.transform().position().y; }
};

TEST_F(Walking, StandsOnTheFloorGroundedWithFlagsBelow) {
    ground();
    CharacterController& cc = walker({0, 0.5f, 0});
    walk(cc, {0, 0, 0});
    steps(40);
    EXPECT_TRUE(cc.isGrounded());
    // Compared for equality, so a stray side or head contact would fail it.
    EXPECT_EQ(cc.collisionFlags(), CollisionFlags::Below);
    EXPECT_GE(feet(cc), 0.f);
    EXPECT_LT(feet(cc), 0.05f);
    // The walker still asks for 5 m/s downwards, but velocity reports the motion achieved, which
    // is none.
    EXPECT_NEAR(glm::length(cc.velocity()), 0.f, 1e-3);
}

TEST_F(Walking, SlidesAlongAWallItWalksInto) {
    ground();
    box("wall", {0, 1, 2}, {20, 2, 0.2f}, TestLayers::Walls);
    CharacterController& cc = walker({0, 0, 0});
    Walk& w = walk(cc, {3, 0, 3});
    for (int i = 0; i < 60; ++i) {
        steps(1);
        // The wall's near face is at 2 - 0.1 = 1.9. Checking after each step also catches a
        // capsule that sinks in and is pushed out again.
        ASSERT_LT(cc.transform().position().z + cc.radius(), 1.9f + 1e-3f) << "step " << i;
    }
    EXPECT_TRUE(hasAny(w.seen, CollisionFlags::Sides));
    // Both axes are asked for the same speed. If the contact ended the whole move, x would stop
    // short of 1.9 along with z.
    EXPECT_GT(cc.transform().position().x, 2.5f) << "it kept going along the wall";
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(Walking, WalksOffALedgeFallsAndLandsBelow) {
    ground();
    // The top is at height 1 and the edge in the walking direction at x = 2.
    box("platform", {0, 0.5f, 0}, {4, 1, 4});
    CharacterController& cc = walker({0, 1, 0});
    walk(cc, {3, 0, 0});
    steps(10);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(feet(cc), 1.f, 0.05f);
    bool fell = false;
    // Stops at the first step without ground, so the position checked next is the one where
    // support was lost.
    for (int i = 0; i < 60 && !fell; ++i) {
        steps(1);
        fell = !cc.isGrounded();
    }
    ASSERT_TRUE(fell);
    EXPECT_GT(cc.transform().position().x, 2.f);
    steps(40);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(feet(cc), 0.f, 0.05f);
}

// One approach to a doorway, shared by the closed door and the low lintel tests. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct DoorCase {
    const char* name;
    float speed;
    float angleDegrees;  // from straight at the door
};

class ClosedDoor : public Walking, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(ClosedDoor, IsNeverPassed) {
    const DoorCase& dc = GetParam();
    ground(0, 60);
    // The door is 5 cm thick, thin enough to be jumped over by a fast move that tests only where
    // it ends. Its near face is at 3 - 0.025 = 2.975, the limit checked below.
    box("door", {0, 1, 3}, {1.2f, 2, 0.05f}, TestLayers::Objects);
    // The wall runs from -50.6 to -0.6 and so meets the door's edge without a gap, as does the one
    // on the right. Their length keeps the slanted walks from going round the end.
    box("wallL", {-25.6f, 1, 3}, {50, 2, 0.2f}, TestLayers::Walls);
    box("wallR", {25.6f, 1, 3}, {50, 2, 0.2f}, TestLayers::Walls);
    CharacterController& cc = walker({0, 0, 0});
    const float a = glm::radians(dc.angleDegrees);
    // The angle turns from +z towards +x: 0 degrees gives (0, 0, 1), 75 degrees about (0.97, 0,
    // 0.26), almost along the wall.
    walk(cc, glm::vec3(std::sin(a), 0, std::cos(a)) * dc.speed);
    for (int i = 0; i < 150; ++i) {
        steps(1);
        ASSERT_LE(cc.transform().position().z + cc.radius(), 2.975f + 1e-3f) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, ClosedDoor,
                         ::testing::Values(DoorCase{"walking_straight", 3, 0}, DoorCase{"running_straight", 8, 0},
                                           DoorCase{"running_slanted", 8, 35}, DoorCase{"running_grazing", 8, 75}),
                         [](const auto& test) { return std::string(test.param.name); });

// An open doorway whose lintel stands lower than the capsule's top plus its step offset: the
// step lifts the head into the lintel, and the level walk below it must still go through.
class LowLintel : public Walking, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(LowLintel, TheDoorwayIsWalkedThrough) {
    const DoorCase& dc = GetParam();
    ground(0, 60);
    // 1.95 m clears the standing capsule by 0.15, but one lifted by the full step would reach 2.1
    // and strike the lintel.
    const float top = 1.8f + 0.15f;  // capsule 1.8 m, step 0.3 m
    // Ends at x = -0.5, which with its twin leaves an opening 1 m wide.
    box("wallL", {-25.5f, 1.5f, 3}, {50, 3, 0.2f}, TestLayers::Walls);
    box("wallR", {25.5f, 1.5f, 3}, {50, 3, 0.2f}, TestLayers::Walls);
    box("lintel", {0, top + 0.5f, 3}, {1, 1, 0.2f}, TestLayers::Walls);
    CharacterController& cc = walker({0, 0, 0}, 0.35f);
    const float a = glm::radians(dc.angleDegrees);
    // Walking freely, the 8 degree case would drift 3 × tan 8°, about 0.42, to the side by the
    // time it reaches the doorway, close to the opening's edge at 0.5.
    walk(cc, glm::vec3(std::sin(a), 0, std::cos(a)) * dc.speed);
    steps(150);
    // The far side of the walls is at 3.1, so this is well clear of the doorway.
    EXPECT_GT(cc.transform().position().z, 3.5f);
    // A lift tried under the lintel must not be left over once the capsule is through.
    EXPECT_NEAR(feet(cc), 0.f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, LowLintel,
                         ::testing::Values(DoorCase{"walking_straight", 2.5f, 0}, DoorCase{"running_straight", 5, 0},
                                           DoorCase{"running_slanted", 5, 8}),
                         [](const auto& test) { return std::string(test.param.name); });

// Listens as a component on the capsule's object, beside the hitHandler callback, to show that
// both ways of hearing a hit work in the same walk.
class HitRecorder : public ComponentT<HitRecorder>, public ControllerHitListener {
public:
    std::vector<ControllerHit> hits;
    void onControllerColliderHit(const ControllerHit& h) override { hits.push_back(h); }
};

TEST_F(Walking, HitHandlerSeesALooseBodyAndCanPushIt) {
    ground();
    Object& crate = box("crate", {0, 0.5f, 2}, {1, 1, 1});
    Rigidbody& crateBody = crate.addComponent<Rigidbody>();
    CharacterController& cc = walker({0, 0, 0});
    auto& recorder = cc.object().addComponent<HitRecorder>();
    std::vector<ControllerHit> pushes;
    cc.hitHandler = [&](const ControllerHit& h) {
        // Skips moves that touch just the ground, and anything without a rigidbody, which cannot
        // be pushed.
        if (cc.collisionFlags() == CollisionFlags::Below || !h.rigidbody) return;
        pushes.push_back(h);
        // Each hit adds another small impulse, so the crate gathers speed for as long as the
        // capsule keeps running into it.
        h.rigidbody->addImpulseAtPosition(h.moveDirection * 0.3f, h.point);
    };
    walk(cc, {0, 0, 3});
    steps(50);
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes[0].rigidbody, &crateBody);
    EXPECT_EQ(pushes[0].object, &crate);
    EXPECT_LT(pushes[0].normal.z, -0.9f) << "the normal points back at the capsule";
    EXPECT_GT(crate.transform().position().z, 2.3f) << "pushed along";
    bool sawCrate = false, sawFloor = false;
    for (const auto& h : recorder.hits) {
        sawCrate |= h.object == &crate;
        sawFloor |= h.object->name() == "floor";
    }
    EXPECT_TRUE(sawCrate && sawFloor) << "components on the capsule's object hear every hit too";
}

struct StepCase {
    const char* name;
    float height;
    bool climbs;
};

class Steps : public Walking, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, SmallOnesAreClimbedTallOnesBlock) {
    const StepCase& sc = GetParam();
    ground();
    // The front face is at z = 2 and the top at the case's height. The stair at 0.28 lies just
    // below the capsule's 0.3 m step, the crate at 0.5 well above it.
    box("step", {0, sc.height / 2, 4}, {4, sc.height, 4});
    CharacterController& cc = walker({0, 0, 0});
    walk(cc, {0, 0, 3});
    steps(80);
    if (sc.climbs) {
        EXPECT_GT(cc.transform().position().z, 3.f);
        EXPECT_NEAR(feet(cc), sc.height, 0.05f);
    } else {
        // A blocked capsule stops with its front at the face, so its centre stays a radius short
        // of 2.
        EXPECT_LT(cc.transform().position().z, 2.f - cc.radius() + 0.01f);
        EXPECT_NEAR(feet(cc), 0.f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Steps,
                         ::testing::Values(StepCase{"kerb", 0.2f, true}, StepCase{"stair", 0.28f, true},
                                           StepCase{"crate", 0.5f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class Slopes : public Walking, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, GentleOnesAreWalkedUpSteepOnesAreNot) {
    const SlopeCase& sc = GetParam();
    ground();
    const float th = glm::radians(sc.degrees), half = 4.f;
    // The centre is set so that the slab's lower end meets the floor at z = 1.5 whatever the
    // angle. At 20 degrees it sits at y = 4 × sin 20° ≈ 1.37 and z = 1.5 + 4 × cos 20° ≈ 5.26.
    Object& ramp = box("ramp", {0, half * std::sin(th), 1.5f + half * std::cos(th)}, {4, 0.1f, 2 * half});
    // The negative turn about x raises the far end, so walking towards +z goes uphill.
    ramp.transform().setEulerAngles({-sc.degrees, 0, 0});
    CharacterController& cc = walker({0, 0, 0});
    walk(cc, {0, 0, 3});
    steps(120);
    // The steep case may ride a little way up the foot of the ramp, so it is held to 0.4 and not
    // to zero.
    if (sc.climbs) EXPECT_GT(feet(cc), 1.f);
    else EXPECT_LT(feet(cc), 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Slopes,
                         ::testing::Values(SlopeCase{"gentle", 20, true}, SlopeCase{"limit", 40, true},
                                           SlopeCase{"steep", 60, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Walking, TeleportingByTheTransformIsTakenUpAndRaysSeeTheCapsule) {
    ground();
    CharacterController& cc = walker({0, 0, 0});
    walk(cc, {0, 0, 0});
    steps(5);
    // Written straight to the transform, without move, so the controller has to notice the new
    // place by itself.
    cc.transform().setPosition({10, 0.02f, 0});
    steps(5);
    EXPECT_NEAR(cc.transform().position().x, 10.f, 1e-4);
    EXPECT_TRUE(cc.isGrounded());
    auto hit = world->raycast({10, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &cc);
    EXPECT_NEAR(hit->point.y, cc.height() + 0.02f, 0.03f);
    // The mask leaves out the floor, so a hit here could only be a capsule shape still standing at
    // the old place.
    EXPECT_FALSE(world->raycast({0, 5, 0}, {0, -1, 0}, 10, Layers::mask({"Player"}))) << "nothing left behind";
}

TEST_F(Walking, TriggerVolumesHearTheCapsuleAsIfItWereABody) {
    std::vector<std::string> log;
    ground();
    box("zone", {0, 1, 3}, {4, 2, 1}, Layers::Default, true).addComponent<ContactLog>(&log);
    CharacterController& cc = walker({0, 0, 0});
    cc.object().addComponent<ContactLog>(&log);
    walk(cc, {0, 0, 3});
    steps(100);
    ASSERT_GE(log.size(), 4u);
    // The zone was made before the capsule, so it speaks first.
    EXPECT_EQ(log[0], "zone: trigger enter walker");
    EXPECT_EQ(log[1], "walker: trigger enter zone");
    EXPECT_EQ(std::count(log.begin(), log.end(), "zone: trigger exit walker"), 1);
    EXPECT_GT(cc.transform().position().z, 4.f) << "a trigger does not block";
}

TEST_F(Walking, ADownwardSphereCastFromInsideTheCapsuleFindsTheFloor) {
    ground();
    CharacterController& cc = walker({0, 0, 0});
    steps(1);
    // The sphere starts inside the capsule with all layers in the mask, so the capsule itself must
    // not be the answer.
    auto hit = world->sphereCast(cc.worldCenter(), cc.radius(), {0, -1, 0}, cc.height() / 2, ~0, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "floor");
    // The centre is half the height plus the skin above the floor, and the sphere touches a radius
    // early. A capsule 1.8 high with radius 0.3 gives 0.6 plus the skin.
    EXPECT_NEAR(hit->distance, cc.height() / 2 - cc.radius() + cc.skinWidth(), 2e-3);
}

TEST_F(Walking, WallsOnALayerKeptApartFromThePlayerAreWalkedThrough) {
    ground();
    box("glass", {0, 1, 2}, {4, 2, 0.2f}, Layers::Water);
    world->setLayerCollision(TestLayers::Player, Layers::Water, false);
    CharacterController& cc = walker({0, 0, 0});
    walk(cc, {0, 0, 3});
    steps(60);
    EXPECT_GT(cc.transform().position().z, 3.f);
    // Parting the two layers must not cost the capsule its floor, which is on another layer.
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(Walking, WithoutAWorldTheMoveIsMadeAsAsked) {
    // Dropped before the capsule is made, so the controller has no world from the start.
    world.reset();
    CharacterController& cc = walker({0, 0, 0});
    const glm::vec3 start = cc.transform().position();
    EXPECT_EQ(cc.move({1, -1, 0}), CollisionFlags::None);
    // With nothing to collide with, the move is a plain addition, so exact equality holds.
    EXPECT_EQ(cc.transform().position(), start + glm::vec3(1, -1, 0));
    EXPECT_FALSE(cc.isGrounded());
}

}  // namespace
}  // namespace rv::test
