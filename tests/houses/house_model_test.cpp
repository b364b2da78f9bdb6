// What a good house file turns into: the values and defaults the builder relies on.
#include <gtest/gtest.h>

#include "houses/house_fixture.h"
#include "scenes/house/house_data.h"
#include "scenes/house/house_geometry.h"

namespace {

using namespace rv::house;

HouseData goodHouse() {
    auto load = parseHouse(house_test::kGoodHouse, "test.json");
    EXPECT_TRUE(load.ok()) << load.error;
    return load.house;
}

TEST(HouseModel, ReadsLooksAndFillsDefaults) {
    const HouseData h = goodHouse();
    EXPECT_EQ(h.file, "test.json");
    EXPECT_FLOAT_EQ(h.ceilingHeight, kDefaultCeiling);
    EXPECT_EQ(h.scheme.ceiling.texture, "");  // a plain colour
    EXPECT_NEAR(h.scheme.floor.colour.g, 128.f / 255.f, 1e-6);
    EXPECT_NEAR(h.scheme.trim.a, 128.f / 255.f, 1e-6);

    const Room& hall = h.rooms[0];
    const Room& kitchen = h.rooms[1];
    EXPECT_EQ(hall.objectName(), "Hall,20m");
    EXPECT_EQ(hall.floorLook.texture, "Textures/FloorWood") << "the scheme's floor";
    EXPECT_EQ(kitchen.floorLook.texture, "Textures/FloorTiles") << "the room's own floor";
    EXPECT_EQ(kitchen.wallLook.texture, "Textures/WallPaint");

    EXPECT_EQ(hall.furniture[0].name, "Sofa1");
    EXPECT_FALSE(hall.furniture[0].movable);
    EXPECT_TRUE(hall.furniture[1].movable);
    EXPECT_EQ(h.startRoomIndex, 0);
}

TEST(HouseModel, DoorsKnowBothRoomsAndCutEveryWallOnTheirLine) {
    const HouseData h = goodHouse();
    const Opening& door = h.rooms[0].openings[0];
    EXPECT_EQ(door.kind, OpeningKind::Door);
    EXPECT_EQ(door.otherRoom, 1);
    EXPECT_FLOAT_EQ(door.place.height, kDefaultDoorHeight);
    EXPECT_EQ(door.hinge, Hinge::Start);

    // Listed once by the hall, the door is a hole in the kitchen's west wall too.
    const auto holes = holesInWall(h, 1, Side::West);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0].room, 0);
    EXPECT_FLOAT_EQ(holes[0].span.from, 1.0f);
    EXPECT_FLOAT_EQ(holes[0].span.to, 1.9f);
    EXPECT_FLOAT_EQ(holes[0].top, kDefaultDoorHeight);
    EXPECT_TRUE(holesInWall(h, 1, Side::East).empty());
}

TEST(HouseModel, WorkItemsKeepTheirPlaceAndKind) {
    const HouseData h = goodHouse();
    const Room& hall = h.rooms[0];
    const WorkItem& window = hall.items[3];
    ASSERT_GE(window.window, 0);
    EXPECT_EQ(hall.openings[static_cast<size_t>(window.window)].name, "North");
    EXPECT_TRUE(window.alwaysOn);
    EXPECT_TRUE(hall.items[2].onWall);   // a mould patch on the west wall
    EXPECT_FALSE(hall.items[1].onWall);  // a dirt patch on the floor
    EXPECT_EQ(taskKind(hall.items[2].kind), TaskKind::Dirt);
    EXPECT_EQ(h.itemCount(), 12);
    EXPECT_EQ(h.itemCount(TaskKind::Wall), 3);
}

}  // namespace
