// The four houses the game ships load, pass every check and hold what a job needs.
#include <set>

#include <gtest/gtest.h>

#include "scenes/house/house_data.h"

namespace {

using namespace rv::house;

// The static local loads the houses on first use and keeps the result for the rest of the process,
// a failed load included. That is why the tests assert ok() before they read the houses.
const HouseSetLoad& shipped() {
    static const HouseSetLoad set = loadAllHouses(defaultHouseFolder());
    return set;
}

TEST(ShippedHouses, LoadInSeriesOrderFromTheSourceTree) {
    EXPECT_EQ(defaultHouseFolder(), std::string(RENOVARA_SRC_DIR) + "/assets/houses");
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    ASSERT_EQ(shipped().houses.size(), 4u);
}

struct Expected {
    const char* name;
    const char* startRoom;
};

// The parameter is a zero-based index used for both the loaded houses and the expected table, so
// the two must stay in the same order.
class ShippedHouse : public testing::TestWithParam<int> {};

TEST_P(ShippedHouse, StartsInTheTutorialsRoomAndHoldsEveryKindOfWork) {
    const Expected expected[] = {
        {"House 1", "Jrs Bedroom,20m"},
        {"House 2", "Living Area,20m"},
        {"House 3", "Drawing Room,23m"},
        {"House 4", "Hall,30m"},
    };
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    const HouseData& h = shipped().houses[static_cast<size_t>(GetParam())];
    const Expected& e = expected[GetParam()];
    EXPECT_EQ(h.name, e.name);
    EXPECT_EQ(h.startRoom, e.startRoom);
    // A negative index would turn into a huge size_t in the lookup below, so the test has to stop
    // here.
    ASSERT_GE(h.startRoomIndex, 0);
    EXPECT_EQ(h.rooms[static_cast<size_t>(h.startRoomIndex)].objectName(), e.startRoom);

    EXPECT_GE(h.rooms.size(), 3u);
    EXPECT_LE(h.rooms.size(), 6u);
    EXPECT_GE(h.itemCount(), 12);
    EXPECT_LE(h.itemCount(), 30);
    // Two of each of the four kinds make only 8, so the minimum of 12 items is a separate demand.
    for (TaskKind kind : {TaskKind::Trash, TaskKind::Dirt, TaskKind::Window, TaskKind::Wall})
        EXPECT_GE(h.itemCount(kind), 2) << "task kind " << static_cast<int>(kind);

    for (const Room& room : h.rooms) {
        EXPECT_FALSE(room.furniture.empty()) << room.objectName() << " is furnished";
        EXPECT_FALSE(room.items.empty()) << room.objectName() << " has work";
    }
}

// Range leaves out its end, giving 0 to 3, and the name adds one: index 0 runs as House1.
INSTANTIATE_TEST_SUITE_P(Series, ShippedHouse, testing::Range(0, 4),
                         [](const auto& test) { return "House" + std::to_string(test.param + 1); });

TEST(ShippedHouses, EachHasItsOwnLooksAndLayout) {
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    // A set drops equal entries, so four houses leave four entries only when no two match. Floats
    // are compared exactly.
    std::set<std::vector<float>> schemes, plans;
    for (const HouseData& h : shipped().houses) {
        const auto& s = h.scheme;
        schemes.insert({s.wall.colour.r, s.wall.colour.g, s.wall.colour.b, s.floor.colour.r, s.floor.colour.g,
                        s.floor.colour.b, s.trim.r, s.trim.g, s.trim.b});
        std::vector<float> plan;
        // Four numbers per room, in room order: the same rooms listed in another order would count
        // as a different plan.
        for (const Room& r : h.rooms) plan.insert(plan.end(), {r.floor.x, r.floor.z, r.floor.width, r.floor.depth});
        plans.insert(plan);
    }
    EXPECT_EQ(schemes.size(), 4u);
    EXPECT_EQ(plans.size(), 4u);
}

}  // namespace
