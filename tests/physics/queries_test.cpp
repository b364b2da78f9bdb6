// Ray, box and sphere queries: masks, trigger volumes, exact shapes, and what they see of
// changes made since the last step.
#include "physics_fixture.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace rv::test {
namespace {

using Queries = PhysicsFixture;

const glm::vec3 kForward(0, 0, 1);

// The wall's near face is at z = 1.9 and the target's at 5 - 0.5 = 4.5. The mask leaves out Walls,
// so the first ray must go through the nearer box, while the unmasked ray must stop at it.
TEST_F(Queries, RayPassesWallOnUnmaskedLayerAndHitsBoxBehind) {
    box("wall", {0, 0, 2}, {4, 4, 0.2f}, TestLayers::Walls);
    Object& target = box("target", {0, 0, 5}, {1, 1, 1}, TestLayers::Objects);
    const int mask = Layers::mask({"Objects", "Bucket"});

    auto hit = world->raycast({0, 0, 0}, kForward, 10, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &target);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-3);
    EXPECT_EQ(hit->collider, target.getComponent<BoxCollider>());

    auto blocked = world->raycast({0, 0, 0}, kForward, 10);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->object->name(), "wall");
    EXPECT_FALSE(world->raycast({0, 0, 0}, kForward, 4.4f, mask)) << "the box is beyond the ray's length";
}

// The volume spans z 2 to 4 and the solid box starts at 5.5. Triggers count by default; passing
// false as the last argument drops them, with ~0 keeping every layer. The list from raycastAll is
// expected nearest first.
TEST_F(Queries, RayHitsTriggerVolumeUnlessAskedNotTo) {
    Object& volume = box("volume", {0, 0, 3}, {2, 2, 2}, Layers::Default, true);
    box("behind", {0, 0, 6}, {1, 1, 1});

    auto hit = world->raycast({0, 0, 0}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &volume);
    EXPECT_NEAR(hit->distance, 2.f, 1e-3);

    auto solid = world->raycast({0, 0, 0}, kForward, 10, ~0, false);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->object->name(), "behind");

    auto all = world->raycastAll({0, 0, 0}, kForward, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, &volume);
    EXPECT_EQ(all[1].object->name(), "behind");
}

// The ray starts at the centre of a box spanning -1 to 1. Its exit face at z = 1 must not count as
// a hit, so the answer is the box whose near face is at 4.5.
TEST_F(Queries, RayStartingInsideAShapeDoesNotHitIt) {
    box("around", {0, 0, 0}, {2, 2, 2});
    Object& far = box("far", {0, 0, 5}, {1, 1, 1});
    auto hit = world->raycast({0, 0, 0}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &far);
}

// The query box spans -1 to 1 on each axis, and each collider tests one reason to be listed or
// left out: fully inside, partly across the edge (x from 0.7), near but not touching, a trigger, a
// masked layer, or plainly far off.
TEST_F(Queries, OverlapBoxListsExactlyTheOverlappingColliders) {
    Object& inside = box("inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Object& crossing = box("crossing", {1.2f, 0, 0}, {1, 1, 1});
    // Turned 45 degrees, its bounds reach into the query box but its shape stops short.
    Object& turned = box("turned", {1.6f, 0, 1.6f}, {1, 2, 1});
    // Its half diagonal is about 0.71, so the bounds start near 1.6 - 0.71 = 0.89, inside the
    // query box. Along the diagonal, though, its face is at 2.26 - 0.5 = 1.76, while the query's
    // corner reaches only 1.41. A test on bounds alone would list it wrongly.
    turned.transform().setEulerAngles({0, 45, 0});
    Object& ball = engine.createObject("ball");
    ball.transform().setPosition({0, 1.6f, 0});
    ball.addComponent<SphereCollider>(0.5f);  // reaches down to 1.1
    Object& volume = box("volume", {0, -1, 0}, {1, 1, 1}, Layers::Default, true);
    box("masked", {-1, 0, 0}, {1, 1, 1}, TestLayers::Walls);
    box("away", {5, 0, 0}, {1, 1, 1});

    const glm::vec3 half(1, 1, 1);
    const Bounds turnedBounds = turned.getComponent<BoxCollider>()->bounds();
    // Guards the setup: if sizes or positions change so that the bounds no longer overlap, the
    // exact shape test would go unexercised and the case would pass for the wrong reason.
    ASSERT_TRUE(turnedBounds.min().x < 1.f && turnedBounds.min().z < 1.f) << "the case needs bounds that overlap";
    // Keeps the order of the results, so the comparisons below also fix that order, which here is
    // the order of creation.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        out.reserve(cs.size());
        for (Collider* c : cs) out.push_back(c->name());
        return out;
    };
    const int noWalls = ~Layers::mask({"Walls"});
    EXPECT_EQ(names(world->overlapBox({0, 0, 0}, half, glm::quat(1, 0, 0, 0), noWalls)),
              (std::vector<std::string>{"inside", "crossing", "volume"}));
    EXPECT_EQ(names(world->overlapBox({0, 0, 0}, half, glm::quat(1, 0, 0, 0), noWalls, false)),
              (std::vector<std::string>{"inside", "crossing"}));
    // Turning the query box brings the ball's shape in.
    const glm::quat tilt = math::fromEuler({45, 0, 0});
    auto turnedQuery = names(world->overlapBox({0, 0, 0}, half, tilt, noWalls, false));
    EXPECT_NE(std::find(turnedQuery.begin(), turnedQuery.end(), "ball"), turnedQuery.end());
    (void)inside, (void)crossing, (void)volume;
}

// Cast distance is how far the sphere's centre travels, not where it touches. From y = 3 with
// radius 0.5 it meets the volume's top at 1.25 after 1.25, and the floor at 0 after 2.5.
TEST_F(Queries, SphereCastFindsFloorAndCanIgnoreTriggers) {
    ground();
    Object& volume = box("volume", {0, 1, 0}, {2, 0.5f, 2}, Layers::Default, true);
    const glm::vec3 down(0, -1, 0);

    auto withTriggers = world->sphereCast({0, 3, 0}, 0.5f, down, 5);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->object, &volume);
    EXPECT_NEAR(withTriggers->distance, 3.f - 1.25f - 0.5f, 2e-3);

    auto solid = world->sphereCast({0, 3, 0}, 0.5f, down, 5, ~0, false);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->object->name(), "floor");
    EXPECT_NEAR(solid->distance, 2.5f, 2e-3);
    EXPECT_NEAR(solid->normal.y, 1.f, 1e-3);

    // One tenth short of the 2.5 needed to touch the floor, and the volume in between is ignored.
    EXPECT_FALSE(world->sphereCast({0, 3, 0}, 0.5f, down, 2.4f, ~0, false));
    // A sphere that starts inside the volume does not report it.
    auto fromInside = world->sphereCast({0, 1, 0}, 0.1f, down, 5);
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->object->name(), "floor");
}

// Two kinds of change are told apart. Switching a collider or an object off or on shows in the
// next query with no tick between, while a moved transform is followed by syncTransforms or a tick
// before the query.
TEST_F(Queries, PhysicsChangesAreSeenAtOnceAndMovesFromTheNextPhase) {
    Object& target = box("target", {0, 0, 3}, {1, 1, 1});
    ASSERT_TRUE(world->raycast({0, 0, 0}, kForward, 10));

    target.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(world->raycast({0, 0, 0}, kForward, 10));
    target.getComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(world->raycast({0, 0, 0}, kForward, 10));

    target.transform().setPosition({5, 0, 3});
    // Without this call the query could still see the box at its old place, since no frame has run
    // since the move.
    world->syncTransforms();
    EXPECT_FALSE(world->raycast({0, 0, 0}, kForward, 10));

    target.transform().setPosition({0, 0, 3});
    target.setLayer(TestLayers::Walls);
    engine.tick(0.01f);  // a new frame reads transforms and layers again
    auto hit = world->raycast({0, 0, 0}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(world->raycast({0, 0, 0}, kForward, 10, Layers::mask({"Objects"})));

    // No tick follows here on purpose: deactivation must take effect at once.
    target.setActive(false);
    EXPECT_FALSE(world->raycast({0, 0, 0}, kForward, 10));
}

// The scale sits on the parent, so it must stretch both the child's box and its centre offset: the
// offset 1 becomes 4 and the half depth 0.5 becomes 2, giving a span of z 2 to 6.
TEST_F(Queries, ScaledAndTurnedCollidersFollowTheirObject) {
    Object& parent = engine.createObject("parent");
    parent.transform().setLocalScale({1, 1, 4});
    Object& child = engine.createObject("child", &parent);
    child.addComponent<BoxCollider>(glm::vec3(1, 1, 1), glm::vec3(0, 0, 1));  // centre 1 along z: 4 m after scale
    engine.tick(0.01f);
    auto hit = world->raycast({0, 0, -10}, kForward, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 4.f - 2.f, 1e-3);  // centre at 4, half depth 2

    // After the turn the box spans x 2 to 6, so the old ray along x = 0 misses it and a ray coming
    // from x = 10 meets the face at 6.
    parent.transform().setEulerAngles({0, 90, 0});  // z turns onto x
    engine.tick(0.01f);
    EXPECT_FALSE(world->raycast({0, 0, -10}, kForward, 20));
    auto side = world->raycast({10, 0, 0}, {-1, 0, 0}, 20);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, 4.f + 2.f, 1e-3);
    const Bounds b = child.getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.center.x, 4.f, 1e-3);
    EXPECT_NEAR(b.extents.x, 2.f, 1e-3);
    // World z now comes from the child's local x, which was never scaled, so the half size stays
    // 0.5.
    EXPECT_NEAR(b.extents.z, 0.5f, 1e-3);
}

// The handle has no Rigidbody of its own and attaches to the one on its parent. The hit must name
// the handle's collider together with the cart's body.
TEST_F(Queries, RayOnABodyReportsTheChildColliderItHit) {
    Object& cart = engine.createObject("cart");
    Rigidbody& rb = cart.addComponent<Rigidbody>();
    rb.setKinematic(true);
    cart.addComponent<BoxCollider>(glm::vec3(1, 1, 1));
    Object& handle = engine.createObject("handle", &cart);
    handle.setLayer(TestLayers::Objects);
    handle.transform().setLocalPosition({3, 0, 0});
    auto& handleBox = handle.addComponent<BoxCollider>(glm::vec3(0.5f, 0.5f, 0.5f));

    auto hit = world->raycast({3, 0, -5}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &handleBox);
    EXPECT_EQ(hit->rigidbody, &rb);
    EXPECT_EQ(handleBox.attachedRigidbody(), &rb);
    // Layers are matched per collider, not per body: this ray meets only the cart's box, and the
    // handle being on Objects must not let it through.
    EXPECT_FALSE(world->raycast({0, 0, -5}, kForward, 10, Layers::mask({"Objects"})))
        << "the cart's own box is on Default";
}

TEST_F(Queries, TriangleMeshesAreHitAndConvexOnesFallOntoThem) {
    Object& floor = engine.createObject("meshFloor");
    floor.addComponent<MeshCollider>(std::vector<glm::vec3>{{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}},
                                     std::vector<int>{0, 1, 2, 0, 2, 3});
    auto hit = world->raycast({1, 5, 1}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &floor);
    EXPECT_NEAR(hit->distance, 4.f, 1e-3);
    // The sign is left open because it depends on the winding: corners 0, 1, 2 give a cross
    // product pointing down, while the ray comes from above.
    EXPECT_NEAR(std::abs(hit->normal.y), 1.f, 1e-3);
    EXPECT_NEAR(floor.getComponent<MeshCollider>()->bounds().extents.x, 5.f, 1e-4);

    Object& rock = engine.createObject("rock");
    rock.transform().setPosition({0, 3, 0});
    // A tetrahedron with its lowest corners at local y = 0, so at rest the object's y equals the
    // mesh height of 1. The fall of 2 m takes about 0.64 s, well within the 80 steps.
    rock.addComponent<MeshCollider>(std::vector<glm::vec3>{{0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0}},
                                    std::vector<int>{0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3});
    rock.addComponent<Rigidbody>();
    steps(80);
    EXPECT_NEAR(rock.transform().position().y, 1.f, 0.08f) << "its hull rests on the mesh";
}

}  // namespace
}  // namespace rv::test
