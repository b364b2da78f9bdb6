// The closed-form distances of spheres, capsules and boxes against Bullet's own general convex
// solver, and what the trigger volumes and sweeps built on them report in a world.
#include "physics_fixture.h"
#include "platform/physics/physics_internal.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cstdint>
#include <memory>

namespace rv::test {
namespace {

using physics_detail::RoundDistance;
using physics_detail::roundShapeDistance;

// Random pairs of spheres, capsules and boxes are measured twice, by roundShapeDistance and by
// Bullet's GJK/EPA solver, and the two answers are compared. The world tests then check behaviour
// instead of raw distances: they move kinematic carriers with trigger volumes as children, step
// the world and read the events that ContactLog wrote into the fixture's log, or cast a sphere
// downwards. One seeded state feeds all the random shapes and poses, so an added or removed draw
// changes every later pair and with it the counts checked at the end.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    float uniform(float lo, float hi) {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the fraction stays below 1: at most 16777215 /
        // 16777216. The state itself wraps modulo 2^32, which unsigned arithmetic allows.
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// Bullet's box takes half extents, so a box is up to 4 wide but at most 0.6 thick along z. A
// capsule's second argument is the length between its cap centres, and near 0 it is almost a
// sphere.
std::unique_ptr<btConvexShape> randomShape(Dice& d, int kind) {
    switch (kind) {
        case 0: return std::make_unique<btSphereShape>(d.uniform(0.05f, 0.8f));
        case 1: return std::make_unique<btCapsuleShape>(d.uniform(0.05f, 0.5f), d.uniform(0.f, 1.5f));
        case 2: return std::make_unique<btCapsuleShapeX>(d.uniform(0.05f, 0.5f), d.uniform(0.f, 1.5f));
        default:
            return std::make_unique<btBoxShape>(
                btVector3(d.uniform(0.02f, 2.f), d.uniform(0.02f, 2.f), d.uniform(0.02f, 0.3f)));
    }
}

// Centres stay within 1.5 of the origin on each axis, close enough for the pairs to give both
// overlaps and gaps.
btTransform randomPose(Dice& d) {
    btQuaternion q(btVector3(d.uniform(-1, 1), d.uniform(-1, 1), d.uniform(-1, 1)).normalized(), d.uniform(0, 6.3f));
    return btTransform(q, btVector3(d.uniform(-1.5f, 1.5f), d.uniform(-1.5f, 1.5f), d.uniform(-1.5f, 1.5f)));
}

TEST(RoundShapes, DistancesAgreeWithBulletsGeneralSolver) {
    Dice dice(7);
    int separated = 0, overlapping = 0;
    for (int i = 0; i < 600; ++i) {
        // The cast truncates, so 3.999 as the upper end gives the kinds 0 to 3 and never 4.
        const int ka = static_cast<int>(dice.uniform(0, 3.999f)), kb = static_cast<int>(dice.uniform(0, 3.999f));
        auto a = randomShape(dice, ka), b = randomShape(dice, kb);
        const btTransform ta = randomPose(dice), tb = randomPose(dice);
        RoundDistance mine;
        const bool known = roundShapeDistance(*a, ta, *b, tb, mine);
        if (ka == 3 && kb == 3) {
            EXPECT_FALSE(known) << "two boxes are Bullet's own";
            continue;
        }
        ASSERT_TRUE(known) << "case " << i;
        btGjkEpaSolver2::sResults r;
        // Bullet's solver measures between the cores, the shapes without their margins.
        ASSERT_TRUE(btGjkEpaSolver2::SignedDistance(a.get(), ta, b.get(), tb, btVector3(1, 0, 0), r)) << "case " << i;
        // A sphere's core is its centre and a capsule's its inner segment, with the radius as
        // margin. Spheres of radius 0.5 and 0.3 with centres 1.0 apart give r.distance 1.0 and a
        // reference of 0.2.
        const btScalar reference = r.distance - a->getMargin() - b->getMargin();
        ++(reference > 0 ? separated : overlapping);
        // This tests the gap between the cores, not the shapes. Cores 0.6 apart under radii 0.5
        // and 0.3 overlap by 0.2, and that depth is still compared as a number.
        if (r.distance > 1e-3f) {
            // Bullet's solver stops at a tolerance of its own; built for the page (other float
            // arithmetic) its answer moves by up to 2 mm. Touches count within 5 mm.
            EXPECT_NEAR(mine.distance, reference, 2.5e-3f) << "case " << i;
            EXPECT_NEAR(mine.normalOnB.length(), 1.f, 1e-4f);
        } else {
            // Once the cores meet only the sign is checked. At least one shape is round with a
            // radius of 0.05 or more, so the true distance is surely below zero.
            EXPECT_LT(mine.distance, 0.f) << "case " << i;
        }
    }
    // Without these two counts a change to the ranges could leave one of the branches above almost
    // unused and the test would still pass.
    EXPECT_GT(separated, 100);
    EXPECT_GT(overlapping, 50);
}

struct RoundTriggers : PhysicsFixture {
    std::vector<std::string> log;
};

TEST_F(RoundTriggers, ACarriedCapsuleVolumeTouchesAWallOnlyWithinTheTouchDistance) {
    box("wall", {1.05f, 1, 0}, {0.1f, 2, 4}, TestLayers::Walls).addComponent<ContactLog>(&log);
    Object& carrier = engine.createObject("carrier");
    carrier.addComponent<Rigidbody>().setKinematic(true);
    Object& volume = engine.createObject("volume", &carrier);
    volume.addComponent<CapsuleCollider>(0.4f, 1.8f).setTrigger(true);
    // The wall's face is at x = 1; the capsule's side at x = 0.4 from the carrier.
    struct Case {
        float x;
        const char* heard;
    };
    // The order matters, as each event depends on the pose before it. At 0.598 the side is 2 mm
    // short of the face and counts as touching; at 0.58 it is 2 cm short and the contact ends.
    const Case cases[] = {{0.57f, nullptr},  // 3 cm short of it
                          {0.598f, "wall: trigger enter volume"},
                          {0.9f, "wall: trigger stay volume"},
                          {0.58f, "wall: trigger exit volume"}};
    for (const Case& c : cases) {
        carrier.transform().setPosition({c.x, 1, 0});
        log.clear();
        steps(1);
        if (!c.heard) {
            EXPECT_TRUE(log.empty()) << "at " << c.x;
            continue;
        }
        ASSERT_FALSE(log.empty()) << "at " << c.x;
        EXPECT_EQ(log.back(), c.heard) << "at " << c.x;
    }
}

TEST_F(RoundTriggers, AStillCarriedVolumeSleepsYetHearsAVolumeMadeAroundItAndWakesWhenMoved) {
    Object& carrier = engine.createObject("carrier");
    carrier.addComponent<Rigidbody>().setKinematic(true);
    Object& sensor = engine.createObject("sensor", &carrier);
    sensor.addComponent<SphereCollider>(0.3f).setTrigger(true);
    sensor.addComponent<ContactLog>(&log);
    steps(3);
    // The pointer is kept across the later steps, so the test relies on the collider keeping this
    // same Bullet object when it is moved.
    const btCollisionObject* own = sensor.getComponent<SphereCollider>()->physicsState()->object.get();
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->isActive()) << "a still kinematic volume sleeps";
    box("room", {0, 0, 0}, {4, 4, 4}, Layers::Default, true);
    steps(1);
    // The log was not cleared before, so this also shows that the earlier steps reported nothing.
    EXPECT_EQ(log, std::vector<std::string>{"sensor: trigger enter room"});
    carrier.transform().setPosition({10, 0, 0});
    steps(1);
    EXPECT_TRUE(own->isActive());
    EXPECT_EQ(log.back(), "sensor: trigger exit room");
}

TEST_F(RoundTriggers, ASphereCastFromInsideACapsuleIgnoresItAndFindsTheFloor) {
    ground();
    CharacterController& cc = walker({0, 0, 0});
    steps(1);
    // The cast starts at the middle of the walker's own capsule with the same radius, and the mask
    // ~0 filters out no layer, so only the overlap at the start can rule the capsule out.
    const glm::vec3 centre = cc.transform().position() + cc.center();
    auto hit = world->sphereCast(centre, cc.radius(), {0, -1, 0}, 2.f, ~0, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "floor");
    // The distance is how far the sphere's centre travels until the sphere rests on the floor at y
    // = 0: from a height of 0.9 with radius 0.4 it would be 0.5.
    EXPECT_NEAR(hit->distance, centre.y - cc.radius(), 2e-2f);
}

}  // namespace
}  // namespace rv::test
