// What the world reads back from the scene between steps: a collider moved by any of its
// parents, a new layer or static flag without a move, all reach the next query; the engine
// lists each moved collider's transform once.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace rv::test {
namespace {

constexpr glm::vec3 kDown{0, -1, 0};

struct Sync : PhysicsFixture {
    // A box at the end of a chain of three parents, a metre above the ground.
    Object& chained(Object*& top) {
        top = &engine.createObject("house");
        Object& room = engine.createObject("room", top);
        Object& piece = engine.createObject("piece", &room);
        piece.transform().setLocalPosition({0, 1, 0});
        piece.addComponent<BoxCollider>(glm::vec3(1, 0.2f, 1));
        return piece;
    }
    bool hitsAt(float x) { return world->raycast({x, 5, 0}, kDown, 10).has_value(); }
};

TEST_F(Sync, AColliderMovedByAnyParentIsFoundWhereItNowIs) {
    Object* top = nullptr;
    Object& piece = chained(top);
    steps(1);
    ASSERT_TRUE(hitsAt(0));
    // A frame where only poses change: the grandparent, then the middle parent, then the piece.
    top->transform().setPosition({10, 0, 0});
    steps(1);
    EXPECT_FALSE(hitsAt(0));
    EXPECT_TRUE(hitsAt(10));
    piece.parent()->transform().setLocalPosition({-5, 0, 0});
    steps(1);
    EXPECT_TRUE(hitsAt(5));
    // Moved by hand and asked in the same frame phase: once synced.
    piece.transform().setLocalPosition({2, 1, 0});
    world->syncTransforms();
    EXPECT_TRUE(hitsAt(7));
    EXPECT_FALSE(hitsAt(5));
}

TEST_F(Sync, ALayerOrStaticFlagChangedWithoutAMoveReachesTheQueries) {
    Object* top = nullptr;
    Object& piece = chained(top);
    steps(1);
    const int floorOnly = Layers::mask({"Floor"});
    EXPECT_FALSE(world->raycast({0, 5, 0}, kDown, 10, floorOnly));
    piece.setLayer(TestLayers::Floor);
    steps(1);
    EXPECT_TRUE(world->raycast({0, 5, 0}, kDown, 10, floorOnly));
    piece.setStatic(true);
    steps(1);
    EXPECT_TRUE(hitsAt(0));
}

TEST(MovedTransforms, TheEngineListsEachWatchedOneThatMovedOnce) {
    Engine engine;
    Object& parent = engine.createObject("parent");
    Object& a = engine.createObject("a", &parent);
    Object& b = engine.createObject("b", &parent);
    Object& unwatched = engine.createObject("c", &parent);
    a.transform().watchMoves(true);
    b.transform().watchMoves(true);
    std::vector<Transform*> moved;
    engine.takeMovedTransforms(moved);
    parent.transform().setPosition({1, 0, 0});
    parent.transform().setPosition({2, 0, 0});
    a.transform().setLocalPosition({0, 1, 0});
    unwatched.transform().setLocalPosition({0, 1, 0});
    engine.takeMovedTransforms(moved);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], &a.transform());
    EXPECT_EQ(moved[1], &b.transform());
    engine.takeMovedTransforms(moved);
    EXPECT_TRUE(moved.empty()) << "taken means forgotten";

    // One that goes away while listed reads as null.
    b.transform().setLocalPosition({0, 2, 0});
    engine.destroy(b);
    engine.tick(0.01f);  // destroyed at the end of the frame
    engine.takeMovedTransforms(moved);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], nullptr);
    a.transform().watchMoves(false);
}

}  // namespace
}  // namespace rv::test
