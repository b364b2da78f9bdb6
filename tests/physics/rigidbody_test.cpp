// Rigid bodies: gravity and the pose written back, constraints, kinematic and static bodies,
// drag, continuous detection, forces at a point and sleeping.
#include "physics_fixture.h"

#include <limits>

namespace rv::test {
namespace {

using Bodies = PhysicsFixture;

// Fifty steps of 0.02 s make one second, so the drop is 0.5 * 9.81 and the speed 9.81. Integrating
// in steps strays from the exact parabola by about 0.1 m over that time, which is why the position
// tolerance is wider than the speed's.
TEST_F(Bodies, FallsUnderGravityAndWritesItsPoseBack) {
    Object& b = ball("ball", {0, 10, 0});
    steps(50);
    EXPECT_NEAR(b.transform().position().y, 10.f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);

    world->setGravity({2, 0, 0});
    // Clears the fall speed so that the second run measures the new gravity alone: 0.5 * 2 * 1² =
    // 1 m along x and nothing along y.
    b.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    const glm::vec3 before = b.transform().position();
    steps(50);
    EXPECT_NEAR(b.transform().position().y, before.y, 1e-4);
    EXPECT_NEAR(b.transform().position().x - before.x, 1.f, 0.05f);
}

// The body simulates in world space, but the object stores a pose relative to its turned and
// shifted parent. World x staying at 10 shows that the written pose is converted back through that
// frame. In 25 steps, 0.5 s, the crate drops about 1.2 m from 5, below the limit of 4.
TEST_F(Bodies, BodyOnAChildObjectFollowsItsParentsFrame) {
    Object& room = engine.createObject("room");
    room.transform().setPosition({10, 0, 0});
    room.transform().setEulerAngles({0, 90, 0});
    Object& crate = box("crate", {0, 0, 0}, {1, 1, 1});
    crate.setParent(&room, false);
    crate.transform().setLocalPosition({0, 5, 0});
    crate.addComponent<Rigidbody>();
    steps(25);
    EXPECT_NEAR(crate.transform().position().x, 10.f, 1e-3);
    EXPECT_LT(crate.transform().localPosition().y, 4.f);
}

struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    glm::vec3 push;
    // A 0 demands exactly no movement on that axis, and a 1 demands more than 0.05.
    glm::vec3 expectMoves;  // 1 on the axes that may move
};

class FrozenBodies : public PhysicsFixture, public ::testing::WithParamInterface<FreezeCase> {};

// Constraints must hold against four influences: gravity, an impulse, a velocity set directly, and
// a hit from the bullet. In the height case the push has no x part, so movement along x can only
// come from the bullet.
TEST_P(FrozenBodies, StayPutOnFrozenAxesUnderAPush) {
    const FreezeCase& fc = GetParam();
    Object& target = box("target", {0, 2, 0}, {1, 1, 1});
    Rigidbody& rb = target.addComponent<Rigidbody>();
    rb.setConstraints(fc.constraints);
    Object& bullet = ball("bullet", {-3, 2, 0}, 0.3f);
    bullet.getComponent<Rigidbody>()->setUseGravity(false);
    // At 0.4 m per step the bullet covers the 2.2 m gap to the target's face in about six steps,
    // well within the run.
    bullet.getComponent<Rigidbody>()->setVelocity({20, 0, 0});
    steps(1);
    rb.addForce(fc.push, ForceMode::Impulse);
    rb.setVelocity(rb.velocity() + fc.push);
    steps(40);
    const glm::vec3 moved = target.transform().position() - glm::vec3(0, 2, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // Compared exactly, with no tolerance: even a tiny drift on a frozen axis fails.
        if (fc.expectMoves[axis] == 0.f) EXPECT_EQ(moved[axis], 0.f) << "axis " << axis;
        else EXPECT_GT(std::abs(moved[axis]), 0.05f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, FrozenBodies,
    ::testing::Values(FreezeCase{"all", RigidbodyConstraints::FreezeAll, {3, 3, 3}, {0, 0, 0}},
                      FreezeCase{"position", RigidbodyConstraints::FreezePosition, {3, 3, 3}, {0, 0, 0}},
                      FreezeCase{"height",
                                 RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation,
                                 {0, 3, 3},
                                 {1, 0, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

// Each step asks for 0.05 m in 0.02 s, hence the expected 2.5 m/s. The paddle's front face starts
// at x = 0.5 and the ball's near side at 0.75, so they meet around the fifth step and the ball is
// carried ahead from there.
TEST_F(Bodies, KinematicBodyFollowsMovePositionAndPushesLooseBodies) {
    world->setGravity({0, 0, 0});
    Object& paddle = box("paddle", {0, 0, 0}, {1, 1, 1});
    Rigidbody& rb = paddle.addComponent<Rigidbody>();
    rb.setKinematic(true);
    Object& b = ball("ball", {1.0f, 0, 0}, 0.25f);
    for (int i = 1; i <= 20; ++i) {
        rb.movePosition({0.05f * i, 0, 0});
        steps(1);
        EXPECT_NEAR(paddle.transform().position().x, 0.05f * i, 1e-5);
    }
    EXPECT_GT(b.transform().position().x, 1.2f);
    EXPECT_NEAR(rb.velocity().x, 2.5f, 0.01f) << "the velocity that took it there";

    paddle.transform().setPosition({-5, 0, 0});  // moved by hand: it simply follows
    steps(1);
    EXPECT_NEAR(paddle.transform().position().x, -5.f, 1e-5);
}

// The upward impulse given while static must be lost, not stored: once the flag is cleared, the
// body has to fall about 1.8 m in 30 steps instead of shooting up.
TEST_F(Bodies, BodyOnAStaticObjectNeverMoves) {
    Object& statue = box("statue", {0, 3, 0}, {1, 1, 1});
    statue.setStatic(true);
    Rigidbody& rb = statue.addComponent<Rigidbody>();
    rb.addForce({0, 100, 0}, ForceMode::Impulse);
    steps(20);
    EXPECT_EQ(statue.transform().position(), glm::vec3(0, 3, 0));
    statue.setStatic(false);
    steps(30);
    EXPECT_LT(statue.transform().position().y, 2.f);
}

// One step divides the speed by 1 + drag * dt, so drag 5 gives 1 / (1 + 5 * 0.02) = 1 / 1.1. The
// largest float must give zero rather than a broken number. The balls are 5 m apart in z so that
// they never touch.
TEST_F(Bodies, DragSlowsAndAHugeDragStopsAtOnce) {
    world->setGravity({0, 0, 0});
    Object& a = ball("free", {0, 0, 0});
    Object& b = ball("dragged", {0, 0, 5});
    Object& c = ball("stopped", {0, 0, 10});
    b.getComponent<Rigidbody>()->setDrag(5);
    c.getComponent<Rigidbody>()->setDrag(std::numeric_limits<float>::max());
    for (Object* o : {&a, &b, &c}) o->getComponent<Rigidbody>()->setVelocity({1, 0, 0});
    steps(1);
    EXPECT_NEAR(a.getComponent<Rigidbody>()->velocity().x, 1.f, 1e-5);
    EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().x, 1.f / 1.1f, 1e-3);
    EXPECT_NEAR(c.getComponent<Rigidbody>()->velocity().x, 0.f, 1e-6);
    steps(10);
    EXPECT_NEAR(c.transform().position().x, 0.f, 1e-3);
}

TEST_F(Bodies, ContinuousDetectionKeepsAFastSmallBodyOutOfAThinWall) {
    world->setGravity({0, 0, 0});
    box("wall", {5, 0, 0}, {0.02f, 4, 4});
    Object& shot = ball("shot", {0, 0, 0}, 0.05f);
    Rigidbody& rb = *shot.getComponent<Rigidbody>();
    rb.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    // Without continuous detection the ball would be tested at x = 0, 3 and 6 and would jump clean
    // over a wall 0.02 thick at 5.
    rb.setVelocity({150, 0, 0});  // 3 m per step
    steps(10);
    EXPECT_LT(shot.transform().position().x, 5.f);
}

TEST_F(Bodies, ImpulseAtAPointPushesAndTurns) {
    world->setGravity({0, 0, 0});
    Object& plank = box("plank", {0, 0, 0}, {4, 0.2f, 1});
    Rigidbody& rb = plank.addComponent<Rigidbody>();
    rb.setMass(2);
    rb.setAngularDrag(0);
    steps(1);
    // An impulse of 2 on a mass of 2 gives 1 m/s upward. Applied at the plank's end, 2 m along x,
    // it also turns the plank about z but not about x. Both speeds are read with no step between,
    // so the impulse must act at once.
    rb.addImpulseAtPosition({0, 2, 0}, {2, 0, 0});
    EXPECT_NEAR(rb.velocity().y, 1.f, 1e-4);
    EXPECT_GT(std::abs(rb.angularVelocity().z), 0.5f);
    EXPECT_NEAR(rb.angularVelocity().x, 0.f, 1e-4);
}

TEST_F(Bodies, RestingBodyFallsAsleepAndWakesUp) {
    ground();
    // Placed with its underside exactly on the ground, so it has no fall to settle before it can
    // go to sleep.
    Object& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody& rb = crate.addComponent<Rigidbody>();
    steps(200);
    EXPECT_TRUE(rb.isSleeping());
    rb.addForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb.isSleeping());
    // Five steps at nearly 5 m/s lift the crate by more than 0.4 m, so passing 0.6 shows that it
    // really moved after waking.
    steps(5);
    EXPECT_GT(crate.transform().position().y, 0.6f);
}

// The copies are switched on one by one, while the template is left as created and must not move
// at all. One copy is shifted to x = 3 so that the two do not collide; both start at y = 5, so
// they must fall alike, and the mass set on the template must carry over.
TEST_F(Bodies, CopiesOfATemplateSimulateAndTheTemplateStays) {
    Object& tmpl = engine.createObject("Crate", nullptr, false);
    tmpl.transform().setPosition({0, 5, 0});
    tmpl.addComponent<BoxCollider>();
    tmpl.addComponent<Rigidbody>().setMass(3);
    Object& a = engine.instantiate(tmpl);
    a.setActive(true);
    a.transform().setPosition({3, 5, 0});
    Object& b = engine.instantiate(tmpl);
    b.setActive(true);
    steps(25);
    EXPECT_EQ(tmpl.transform().position(), glm::vec3(0, 5, 0));
    EXPECT_LT(a.transform().position().y, 4.f);
    EXPECT_NEAR(a.transform().position().x, 3.f, 1e-4);
    EXPECT_NEAR(b.transform().position().y, a.transform().position().y, 1e-4);
    EXPECT_EQ(b.getComponent<Rigidbody>()->mass(), 3.f);
}

}  // namespace
}  // namespace rv::test
