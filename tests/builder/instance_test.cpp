// A copy of each house, made active as the game makes it: doors swing the right way, the walker
// stands on the floor, and the look ray finds every work item.
#include "builder_fixture.h"
#include "game/core/game_facts.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/layers.h"
#include "scenes/house/house_geometry.h"
#include "scenes/house/house_rules.h"

namespace rv::scenes::test {
namespace {

// Runs once per shipped house on an active copy of the template, and finds the copy's objects
// through the same house data the builder was given. Instance works with transforms alone; Physics
// adds a physics world with the house's collision rules and questions it with layer pairs, rays
// and a falling capsule. Expected positions are worked out from wall lines and floor rectangles,
// so a house whose data changes still gets matching expectations.
struct Instance : HouseTemplate {
    Object* copy = nullptr;
    void SetUp() override {
        HouseTemplate::SetUp();
        copy = &engine.instantiate(*root);
        copy->setActive(true);
    }
    // The room must exist in the copy under its data name, because the result is dereferenced
    // without a check.
    Object& roomCopy(const house::Room& room) const { return *copy->findChild(room.objectName()); }
};

// How far a point stands from the room's wall line on that side, into the room.
float intoRoom(const house::Room& room, house::Side side, glm::vec3 p) {
    // With a wall along x at z = 4 and an inward sign of -1, a point at z = 3.5 gives (3.5 - 4) *
    // -1 = 0.5. A negative result lies beyond the wall line, outside the room.
    const house::WallLine l = house::wallLine(room, side);
    return (l.alongX ? p.z - l.at : p.x - l.at) * house::inward(side);
}

TEST_P(Instance, DoorsSwingIntoTheirRoomAndHandlesPressDown) {
    int doors = 0;
    for (const house::Room& room : house().rooms) {
        Object& r = roomCopy(room);
        // Frames share one name, so doors are matched by order: the n-th door in the room's
        // openings belongs to the n-th frame among its children.
        int next = 0;
        for (const house::Opening& o : room.openings) {
            if (o.kind != house::OpeningKind::Door) continue;
            while (r.child(next)->name() != kDoorFrameName) ++next;
            // The increment steps past this frame, so the search for the next door starts at the
            // following child.
            Object& door = *r.child(next++)->child(0);
            SCOPED_TRACE(room.objectName() + " door at offset " + std::to_string(o.place.offset));
            ++doors;
            const BoxCollider& leaf = *door.getComponent<BoxCollider>();
            // The collider's centre is taken to world space because the object's own origin is the
            // hinge and stays put when the door turns.
            const glm::vec3 closed = door.transform().transformPoint(leaf.center());
            EXPECT_LT(std::abs(intoRoom(room, o.place.side, closed)), house::kWallThickness)
                << "closed, the leaf fills the hole";
            EXPECT_NEAR(closed.y, o.place.height * 0.5f, 0.02f);

            door.transform().setLocalEulerAngles({0, 90, 0});
            const glm::vec3 open = door.transform().transformPoint(leaf.center());
            // A quarter turn puts the leaf at right angles to the wall, its centre half a width
            // from the hinge: a 0.9 wide door adds 0.45 to the wall thickness.
            EXPECT_NEAR(intoRoom(room, o.place.side, open), house::kWallThickness + o.place.width * 0.5f, 0.05f)
                << "open, it stands into the room that lists it";
            EXPECT_TRUE(house::innerBox(room).contains(glm::vec2(open.x, open.z)));
            EXPECT_NEAR(open.y, closed.y, 1e-4);

            Object& handle = *door.child(0);
            const Aabb b = handle.getComponent<MeshRenderer>()->mesh->bounds();
            // The lever's tip is the end farther from the handle's origin: bounds from -0.12 to
            // 0.02 along x give -0.12. This handles levers that point either way.
            const glm::vec3 tip(std::abs(b.min.x) > std::abs(b.max.x) ? b.min.x : b.max.x, 0, 0);
            const float before = handle.transform().transformPoint(tip).y;
            handle.transform().setLocalEulerAngles({0, 0, 45});
            EXPECT_LT(handle.transform().transformPoint(tip).y, before - 0.05f) << "pressing the lever moves it down";
        }
    }
    // Without this, a house in which the loop met no door would pass unchecked.
    EXPECT_GT(doors, 0);
}

// Lets the walker fall onto whatever is under it, one physics step at a time.
class Settle : public ComponentT<Settle> {
public:
    // Each step asks for 5 cm downwards, so six steps cover the 0.3 the walker starts above the
    // spawn point and the twelve ticks of the test leave spare ones for resting on the floor.
    void fixedUpdate() override { object().getComponent<CharacterController>()->move({0, -0.05f, 0}); }
};

struct Physics : Instance {
    PhysicsWorld* physics = nullptr;
    void SetUp() override {
        Instance::SetUp();
        physics = &engine.adopt(PhysicsWorld::install(engine));
        configureHouseCollisions(*physics);
    }
};

TEST_P(Physics, TheWalkerStandsOnTheFloorAtTheSpawnPoint) {
    Object& walker = engine.createObject("Walker");
    walker.setLayer(GameLayers::Player);
    auto& cc = walker.addComponent<CharacterController>();
    cc.setRadius(house::kCapsuleRadius);
    cc.setHeight(house::kCapsuleHeight);
    // With the capsule's centre at half its height, the walker's position is at its feet, which is
    // why y is later compared with 0.
    cc.setCenter(glm::vec3(0, house::kCapsuleHeight * 0.5f, 0));
    walker.transform().setPosition(copy->child(0)->transform().position() + glm::vec3(0, 0.3f, 0));
    walker.addComponent<Settle>();
    for (int i = 0; i < 12; ++i) engine.tick(Clock::kFixedDelta);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(walker.transform().position().y, 0.f, 0.05f);
    EXPECT_FALSE(hasAny(cc.collisionFlags(), CollisionFlags::Sides)) << "nothing stands in the spawn point";
}

TEST_P(Physics, RoomVolumesMeetOnlyThePlayer) {
    EXPECT_TRUE(physics->layersCollide(Layers::IgnoreRaycast, GameLayers::Player));
    for (int layer :
         {Layers::Default, GameLayers::Objects, GameLayers::Bucket, GameLayers::Furniture, GameLayers::Walls})
        EXPECT_FALSE(physics->layersCollide(Layers::IgnoreRaycast, layer)) << Layers::toName(layer);
    EXPECT_TRUE(physics->layersCollide(GameLayers::Objects, Layers::Default)) << "door volumes still meet furniture";
}

TEST_P(Physics, EachRoomsWallsStandOnItsSidesAboveTheOpenings) {
    // Just under the ceiling no opening reaches, so a ray from the middle meets the room's own leaf.
    const float y = house().ceilingHeight - 0.05f;
    for (const house::Room& room : house().rooms) {
        const glm::vec3 middle(room.floor.x + room.floor.width * 0.5f, y, room.floor.z + room.floor.depth * 0.5f);
        const std::pair<glm::vec3, float> sides[] = {{{0, 0, 1}, room.floor.depth * 0.5f},
                                                     {{0, 0, -1}, room.floor.depth * 0.5f},
                                                     {{1, 0, 0}, room.floor.width * 0.5f},
                                                     {{-1, 0, 0}, room.floor.width * 0.5f}};
        for (const auto& [dir, half] : sides) {
            SCOPED_TRACE(room.objectName());
            // Only the Walls layer is asked, so furniture or work items in the way cannot stop the
            // ray.
            const auto hit = physics->raycast(middle, dir, 20.f, Layers::mask({"Walls"}));
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object, roomCopy(room).findChild(kWallsName));
            // The leaf stands inside the floor rectangle, so a room 4 deep is hit at 2 minus one
            // wall thickness from its middle.
            EXPECT_NEAR(hit->distance, half - house::kWallThickness, 1e-3);
        }
    }
}

TEST_P(Physics, TheLookRayFindsEveryWorkItemFromInFrontOfIt) {
    const int look = Layers::mask({"Objects", "Bucket"});
    for (const house::Room& room : house().rooms)
        for (const house::WorkItem& item : room.items) {
            SCOPED_TRACE(room.objectName() + " / " + item.name);
            Object* target = roomCopy(room).findChild(item.name);
            ASSERT_TRUE(target);
            glm::vec3 from, dir;
            if (item.kind == house::ItemKind::DirtyWindow || item.onWall) {
                const house::WallRect& w =
                    item.onWall ? item.wall : room.openings[static_cast<size_t>(item.window)].place;
                const house::WallLine line = house::wallLine(room, w.side);
                const house::Span span = house::worldSpan(room, w);
                const float a = (span.from + span.to) * 0.5f, y = w.bottom + w.height * 0.5f;
                // The ray starts in front of the inner wall face, at nine tenths of the item view
                // distance, and points straight back at the wall.
                const float at =
                    line.at + house::inward(w.side) * (house::kWallThickness + house::kWallItemView * 0.9f);
                from = line.alongX ? glm::vec3(a, y, at) : glm::vec3(at, y, a);
                dir = line.alongX ? glm::vec3(0, 0, -house::inward(w.side)) : glm::vec3(-house::inward(w.side), 0, 0);
            } else {
                // The item's position is a point on the floor plan, so its y is the world z. The
                // ray starts at 1.6 and is 2 long, enough to reach the floor.
                from = {item.position.x, 1.6f, item.position.y};
                dir = {0, -1, 0};
            }
            const auto hit = physics->raycast(from, dir, 2.f, look);
            ASSERT_TRUE(hit);
            // Comparing the object, and not just asking for a hit, also catches another item or a
            // door standing in front of the target.
            EXPECT_EQ(hit->object, target) << "hit " << hit->object->name();
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Instance, testing::Range(0, house::kHouseCount), houseName);
INSTANTIATE_TEST_SUITE_P(Shipped, Physics, testing::Range(0, house::kHouseCount), houseName);

}  // namespace
}  // namespace rv::scenes::test
