// The walker on the floor: standing, walking and running by the joystick, falling off a
// ledge, landing, and pushing what is loose.
#include <cmath>
#include <vector>

#include "player_fixture.h"

namespace rv::game::testing {
namespace {

// Walks the fixture's player about with the stick or the keys and measures the outcome over a
// known number of frames of 1/60 second. The tests read the body's position, the controller's
// m_MoveDir, the capsule's grounded state, the camera and the count of landing sounds. Settings
// and replacement floors have to be in place before spawn, which builds the rig and normally lets
// it settle on the ground first. The helper here drops the vertical part of a vector, so walking
// distance is measured in the plane.
glm::vec3 flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

TEST_F(PlayerFixture, WithTheStickCentredTheBodyStandsHeldToTheFloor) {
    spawn();
    const glm::vec3 start = bodyPosition();
    frames(120);
    EXPECT_LT(glm::length(bodyPosition() - start), 1e-3f);
    EXPECT_TRUE(rig.capsule->isGrounded());
    // Standing does not mean a vertical speed of zero: a constant downward push keeps the capsule
    // in contact with the floor.
    EXPECT_FLOAT_EQ(rig.controller->m_MoveDir.y, -settings.stickToGroundForce);
    // SetUp cleared this static flag, so it was switched on while the rig was built or run.
    EXPECT_TRUE(FirstPersonController::isMobile);
}

struct WalkCase {
    const char* name;
    glm::vec2 stick;      // offset of the handle in pad radii
    bool run;             // Left Shift held
    glm::vec3 direction;  // expected, world (the body faces +x)
    float speed;
    friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class Walking : public PlayerFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, AnyDeflectionWalksAtFullSpeedInItsDirection) {
    settings.yaw = 90;  // forward is +x, right is -z
    spawn();
    const WalkCase& c = GetParam();
    if (c.run) key(Key::LeftShift, true);
    // The pointer is not released, so the stick stays deflected for the rest of the test.
    holdStick(c.stick);
    frames(20);  // up to speed
    const glm::vec3 from = bodyPosition();
    // 60 frames make one second, so the distance covered equals the speed, here within 2 percent:
    // 0.05 for 2.5.
    frames(60);
    const glm::vec3 moved = flat(bodyPosition() - from);
    EXPECT_NEAR(glm::length(moved), c.speed, 0.02f * c.speed);
    // A dot product of 0.9999 allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(moved), c.direction), 0.9999f);
    EXPECT_NEAR(bodyPosition().y, from.y, 1e-3);
    EXPECT_EQ(rig.controller->m_IsWalking, !c.run);
}

// A quarter and a half deflection both expect 2.5, so the stick sets direction and not pace; Shift
// doubles it. With forward at +x and right at -z, back and left together point to -x and +z.
INSTANTIATE_TEST_SUITE_P(
    Cases, Walking,
    ::testing::Values(WalkCase{"QuarterForward", {0, 0.25f}, false, {1, 0, 0}, 2.5f},
                      WalkCase{"QuarterRight", {0.25f, 0}, false, {0, 0, -1}, 2.5f},
                      WalkCase{"HalfBackLeft", {-0.35f, -0.35f}, false, {-0.70710678f, 0, 0.70710678f}, 2.5f},
                      WalkCase{"RunForward", {0, 1}, true, {1, 0, 0}, 5.f}),
    [](const auto& test) { return test.param.name; });

TEST_F(PlayerFixture, RunningWidensTheViewAndWalkingNarrowsItBack) {
    spawn();
    key(Key::W, true);
    frames(10);
    key(Key::LeftShift, true);
    // Half a second into the change the view must be between its ends of 60 and 63, which rules
    // out a jump. The 40 frames that follow must complete it.
    frames(30);
    const float midway = rig.cameraComponent->fieldOfView;
    EXPECT_GT(midway, 60.5f);
    EXPECT_LT(midway, 62.5f);
    frames(40);
    EXPECT_FLOAT_EQ(rig.cameraComponent->fieldOfView, 63.f);
    key(Key::LeftShift, false);
    frames(70);
    EXPECT_FLOAT_EQ(rig.cameraComponent->fieldOfView, 60.f);
}

TEST_F(PlayerFixture, WalkingOffALedgeFallsFromRestAndLandsOnce) {
    // The floor ends 1 m ahead; a lower floor lies 2 m below.
    engine.destroy(*engine.findObject("Floor"));
    // Its top is at y 0 and it ends at z 1. The lower floor's top is at -2 and starts at z 0, so
    // the two overlap in plan and leave no gap at the edge.
    box("Upper", {0, -0.5f, -9}, {20, 1, 20});
    box("Lower", {0, -2.5f, 10}, {20, 1, 20});
    spawn();
    // Taken after settling, since spawn may already have produced a landing sound.
    const int landed = landings();
    key(Key::W, true);

    std::vector<float> fall;  // vertical speed while airborne, once per physics step
    bool wasAirborne = false;
    for (int i = 0; i < 240 && !(wasAirborne && rig.capsule->isGrounded()); ++i) {
        // Turns the fixed time into a step number. A frame may pass without a physics step, and
        // sampling it again would put a false difference of 0 into fall.
        const long before = std::lround(engine.time().fixedTime() / Clock::kFixedDelta);
        frame();
        const long after = std::lround(engine.time().fixedTime() / Clock::kFixedDelta);
        if (!rig.capsule->isGrounded() && after != before) {
            wasAirborne = true;
            fall.push_back(rig.controller->m_MoveDir.y);
        }
    }
    ASSERT_TRUE(rig.capsule->isGrounded());
    ASSERT_GT(fall.size(), 5u);
    // The downward push used on the ground must be gone at the first airborne step, or the fall
    // would start at -stickToGroundForce.
    EXPECT_FLOAT_EQ(fall[0], 0.f);
    const float perStep = physics->gravity().y * settings.gravityMultiplier * Clock::kFixedDelta;
    for (size_t i = 1; i < fall.size(); ++i) EXPECT_NEAR(fall[i] - fall[i - 1], perStep, 1e-4) << "step " << i;
    EXPECT_NEAR(bodyPosition().y, bodyPositionForFeet(settings, {0, -2, 0}).y, 0.05f);
    // Half a second more on the ground, in which a repeated landing sound would be counted.
    frames(30);
    EXPECT_EQ(landings(), landed + 1);
}

TEST_F(PlayerFixture, LandingDipsTheViewOnceAndBringsItBack) {
    // Starts one unit above the floor, and spawn(false) skips the settling frames, so the loop
    // below sees the landing itself.
    settings.feet = {0, 1, 0};
    spawn(false);
    const float eye = rig.camera->transform().localPosition().y;
    float lowest = eye;
    int landedAt = -1, lowestAt = -1;
    for (int i = 0; i < 90; ++i) {
        frame();
        if (landedAt < 0 && rig.capsule->isGrounded()) landedAt = i;
        const float y = rig.camera->transform().localPosition().y;
        // The strict comparison keeps the first frame of the lowest point, which the timing check
        // needs.
        if (y < lowest) lowest = y, lowestAt = i;
    }
    ASSERT_GE(landedAt, 0);
    EXPECT_EQ(landings(), 1);
    // The dip is sampled in steps and can miss its exact bottom, so 90 percent of the amount is
    // enough, but it must not go deeper than the full amount.
    EXPECT_LE(lowest, eye - 0.9f * settings.landBobAmount);
    EXPECT_GE(lowest, eye - settings.landBobAmount);
    // Down over one duration, back over another, stepping with the physics.
    EXPECT_NEAR((lowestAt - landedAt) * kFrame, settings.landBobDuration, 0.05f);
    EXPECT_FLOAT_EQ(rig.camera->transform().localPosition().y, eye);
}

struct PushCase {
    const char* name;
    bool kinematic;
    bool moves;
    friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
};

class Pushing : public PlayerFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Pushing, WalkingIntoABodyPushesItUnlessItIsKinematic) {
    // A light thing, like a plaster bucket: the walker only nudges what it touches.
    Object& crate = box("Bucket", {0, 0.2f, 1.5f}, {0.4f, 0.4f, 0.4f});
    Rigidbody& body = crate.addComponent<Rigidbody>();
    body.setMass(0.2f);
    body.setKinematic(GetParam().kinematic);
    spawn();
    // Read after settling, so a small shift of the bucket coming to rest is not taken for a push.
    const glm::vec3 start = crate.transform().position();
    key(Key::W, true);
    frames(90);
    const float moved = crate.transform().position().z - start.z;
    // A loose bucket must travel along the walking direction, while a kinematic one is checked by
    // the full length of its shift, so sideways or upward movement fails too.
    if (GetParam().moves) EXPECT_GT(moved, 0.5f);
    else EXPECT_NEAR(glm::length(crate.transform().position() - start), 0.f, 1e-5);
    // Either way the walker got no farther than the crate lets it.
    EXPECT_LT(bodyPosition().z, crate.transform().position().z);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pushing,
                         ::testing::Values(PushCase{"Loose", false, true}, PushCase{"Kinematic", true, false}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace rv::game::testing
