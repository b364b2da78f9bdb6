// Broken house files are refused with the file, the item and what is wrong.
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "houses/house_fixture.h"
#include "scenes/house/house_data.h"

namespace {

using rv::house::parseHouse;

// One fault made by patching the good house. Patch paths count from 0 but messages count from 1,
// so /rooms/0/furniture/2 is reported as "furniture 3".
struct Broken {
    const char* fault;
    const char* patch;
    // The complete message, compared for equality; rewording an error in the parser means changing
    // it here too.
    const char* error;
};

// Each patch has to get past the earlier checks to reach the one it is meant for. Replacing a
// dirty window with a trash bag keeps the total at 12, so the count per kind is reported; removing
// an item leaves 11 and trips the total instead. Rooms are labelled by name and size, so a size
// patched to "20m" shows up as "Kitchen,20m" although its floor is 3 x 4 = 12 m². When the name or
// the size text itself is unusable, the label falls back to the room's number.
const Broken kBroken[] = {
    {"missing field", R"([{"op":"remove","path":"/rooms/0/rect"}])",
     R"(test.json: room "Hall,20m": missing field "rect")"},
    {"wrong type", R"([{"op":"replace","path":"/rooms/0/furniture/2/yaw","value":"west"}])",
     R"(test.json: room "Hall,20m": furniture 3 ("chair"): yaw must be a number)"},
    {"unknown key", R"([{"op":"add","path":"/rooms/1/furniture/0/colur","value":"#FFFFFF"}])",
     R"(test.json: room "Kitchen,12m": furniture 1 ("fridge"): unknown field "colur")"},
    {"slash in a room name", R"([{"op":"replace","path":"/rooms/1/name","value":"Kitchen/Diner"}])",
     R"(test.json: room 2: name must not hold a "/" (it ends a room in the saved lists))"},
    {"unknown top-level key", R"([{"op":"add","path":"/colours","value":{}}])",
     R"(test.json: unknown field "colours")"},
    {"negative size", R"([{"op":"replace","path":"/rooms/1/furniture/0/size","value":[0.7,-1.8,0.7]}])",
     R"(test.json: room "Kitchen,12m": furniture 1 ("fridge"): size must be three positive numbers up to 1000)"},
    {"unknown texture", R"([{"op":"replace","path":"/scheme/wall/texture","value":"Textures/WallPaynt"}])",
     R"(test.json: scheme: wall: texture "Textures/WallPaynt" is not a surface texture (Textures/FloorWood, )"
     R"(Textures/FloorTiles, Textures/FloorCarpet, Textures/WallPaint, Textures/WallPaint2, Textures/Tiles, )"
     R"(Textures/Ceiling, Textures/Wood, Textures/Fabric, Textures/Plaster))"},
    {"size label far from the floor", R"([{"op":"replace","path":"/rooms/1/size","value":"20m"}])",
     R"(test.json: room "Kitchen,20m": size "20m" does not match the floor (3.00 x 4.00 = 12.00 m²))"},
    {"rooms overlap", R"([{"op":"replace","path":"/rooms/1/rect","value":[4,0,3,4]}])",
     R"(test.json: room "Kitchen,12m": overlaps room "Hall,20m")"},
    {"door too narrow", R"([{"op":"replace","path":"/rooms/0/doors/0/width","value":0.7}])",
     R"(test.json: room "Hall,20m": door 1: width must be at least 0.90 m so the player fits through)"},
    {"door to the outside", R"([{"op":"replace","path":"/rooms/0/doors/0/wall","value":"west"}])",
     R"(test.json: room "Hall,20m": door 1: leads outside; doors and doorways join two rooms)"},
    {"window in an inner wall",
     R"([{"op":"replace","path":"/rooms/0/windows/0/wall","value":"east"},
         {"op":"replace","path":"/rooms/0/windows/0/offset","value":2.5}])",
     R"(test.json: room "Hall,20m": window 1 ("North"): is not in an outside wall (room "Kitchen,12m" is behind it))"},
    {"door at the corner of the next room", R"([{"op":"replace","path":"/rooms/1/rect","value":[5,0.9,3,4]}])",
     R"(test.json: room "Hall,20m": door 1: comes closer than 0.15 m to a corner of room "Kitchen,12m")"},
    {"spawn in a trash bag", R"([{"op":"replace","path":"/spawn/position","value":[3.8,3.0]}])",
     R"(test.json: spawn: position is too close to item 1 ("TrashBag1"))"},
    {"two windows of one name",
     R"([{"op":"add","path":"/rooms/0/windows/-","value":
           {"name":"North","wall":"west","offset":2.5,"width":1.0,"sill":0.9,"height":1.2}}])",
     R"(test.json: room "Hall,20m": window 2 ("North"): name is already used by window 1 ("North"))"},
    {"openings of two rooms overlap on a shared wall",
     R"([{"op":"add","path":"/rooms/1/doorways","value":[{"wall":"west","offset":1.5,"width":1.0}]}])",
     R"(test.json: room "Kitchen,12m": doorway 1: overlaps door 1 of room "Hall,20m")"},
    {"overlapping furniture", R"([{"op":"replace","path":"/rooms/0/furniture/1/position","value":[2.8,1.0]}])",
     R"(test.json: room "Hall,20m": furniture 2 ("table"): overlaps furniture 1 ("sofa"))"},
    {"furniture in a doorway of the next room",
     R"([{"op":"replace","path":"/rooms/1/furniture/0/position","value":[5.5,1.5]}])",
     R"(test.json: room "Kitchen,12m": furniture 1 ("fridge"): blocks door 1 of room "Hall,20m")"},
    {"duplicate item name", R"([{"op":"replace","path":"/rooms/1/items/5/name","value":"TrashBag1"}])",
     R"(test.json: room "Kitchen,12m": item 6 ("TrashBag1"): name is already used by item 1 of this room)"},
    {"patch name shared between rooms", R"([{"op":"replace","path":"/rooms/1/items/1/name","value":"Dirt1"}])",
     R"(test.json: room "Kitchen,12m": item 2 ("Dirt1"): name is already used by a patch or damaged wall in )"
     R"(room "Hall,20m" (their looks are stored by name))"},
    {"item outside its room", R"([{"op":"replace","path":"/rooms/0/items/0/position","value":[6.0,3.0]}])",
     R"(test.json: room "Hall,20m": item 1 ("TrashBag1"): lies outside the room or in its walls)"},
    {"damaged wall behind furniture", R"([{"op":"replace","path":"/rooms/0/items/4/offset","value":1.8}])",
     R"(test.json: room "Hall,20m": item 5 ("DryWall1"): is hidden behind furniture 1 ("sofa"))"},
    {"dirty window without its window", R"([{"op":"replace","path":"/rooms/0/items/3/window","value":"South"}])",
     R"(test.json: room "Hall,20m": item 4 ("Window1"): window "South" is not a window of this room)"},
    {"too few items", R"([{"op":"remove","path":"/rooms/1/items/5"}])",
     R"(test.json: work items: the house has 11; it needs 12 to 30)"},
    {"a kind with one item",
     R"([{"op":"replace","path":"/rooms/1/items/3","value":{"kind":"trashBag","name":"TrashBag3","position":[7.0,2.0]}}])",
     R"(test.json: work items: dirty windows: the house has 1; each kind needs at least 2)"},
    {"nothing always on",
     R"([{"op":"remove","path":"/rooms/0/items/1/alwaysOn"},{"op":"remove","path":"/rooms/0/items/3/alwaysOn"}])",
     R"(test.json: work items: none is always on; at least one must be, so every job has work)"},
    {"spawn outside the starting room", R"([{"op":"replace","path":"/spawn/position","value":[6.5,2.0]}])",
     R"(test.json: spawn: position [6.50, 2.00] is not inside the starting room "Hall,20m" with 0.35 m to spare for the player)"},
    {"furniture closing the way",
     R"([{"op":"replace","path":"/rooms/0/furniture/0/position","value":[3.5,0.5]},
         {"op":"add","path":"/rooms/0/furniture/-","value":
           {"kind":"bookcase","position":[1.9,1.8],"size":[0.4,2.0,3.4],"colour":"#806040"}}])",
     R"(test.json: room "Hall,20m": item 1 ("TrashBag1"): is out of reach: the player cannot walk to within 2.00 m of it)"},
    {"series house starting elsewhere", R"([{"op":"replace","path":"/name","value":"House 1"}])",
     R"(test.json: spawn: room must be "Jrs Bedroom,20m": House 1 starts there)"},
    {"unreachable room", R"([{"op":"remove","path":"/rooms/0/doors"}])",
     R"(test.json: room "Kitchen,12m": cannot be reached from the starting room "Hall,20m" through doors or doorways)"},
};

class BrokenHouse : public testing::TestWithParam<Broken> {};

TEST_P(BrokenHouse, IsRefusedSayingWhereAndWhat) {
    // The second argument is the name that the messages start with; the house itself comes in as
    // text.
    const auto load = parseHouse(house_test::patched(GetParam().patch), "test.json");
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.error, GetParam().error);
    EXPECT_TRUE(load.house.rooms.empty()) << "a refused house hands out no half-read data";
}

// Turns the fault into a test name, where spaces and punctuation are not allowed: "door too
// narrow" becomes "door_too_narrow". Names must be unique, so two faults may not differ in
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenHouse, testing::ValuesIn(kBroken), [](const auto& test) {
    std::string name;
    // The cast matters: isalnum is undefined for a negative char other than EOF.
    for (const char* c = test.param.fault; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Out-of-range numbers, sizes and depths are refused with a message, never an abort and never
// before a huge allocation.
struct Hostile {
    const char* fault;
    // The whole file text instead of a patch, so that input which is not a house, or not even
    // JSON, can be a case as well.
    std::string text;
    const char* error;
};

// Changes the first match only, in a copy of the good house. The text in from must occur there
// exactly as written, spaces included; otherwise find gives npos and replace throws
// std::out_of_range.
std::string withText(const std::string& from, const std::string& to) {
    std::string s = house_test::kGoodHouse;
    s.replace(s.find(from), from.size(), to);
    return s;
}

// deep(2) gives "[[]]". The brackets balance, so the depth is the only thing wrong with the text.
std::string deep(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

// A patch that swaps the first room's furniture for n identical chairs on one spot. They overlap
// one another, so the expected message also shows that the list length is checked before the
// placing.
std::string manyPieces(int n) {
    std::string list;
    for (int i = 0; i < n; ++i)
        list += std::string(i ? "," : "") + R"({"kind":"chair","position":[1,1],"size":[1,1,1],"colour":"#FFFFFF"})";
    return R"([{"op":"replace","path":"/rooms/0/furniture","value":[)" + list + "]}]";
}

// Numbers fail at two levels. 1e309 and 1e400 exceed a double (about 1.8e308), so the JSON parser
// stops them. 1e300 and 1e39 fit a double but not a float (about 3.4e38), and the range check of
// the field has to catch them.
TEST(HostileHouseFile, IsRefusedWithoutAbortOrHugeWork) {
    // Sizes are picked to hit one limit each: 65 pieces is one over 64, a room at 900 that is 3
    // wide ends at 903, and 2 << 20 blanks make 2 MB. The 200000 brackets of deep(100000) stay
    // below 1 MB, so the depth is reported and not the file size.
    const Hostile cases[] = {
        {"a file that is one huge number", "1e309", "t.json: not valid JSON: number overflow parsing '1e309'"},
        {"huge yaw", withText(R"("yaw": 270)", R"("yaw": 1e400)"),
         "t.json: not valid JSON: number overflow parsing '1e400'"},
        {"huge negative yaw", withText(R"("yaw": 270)", R"("yaw": -1e400)"),
         "t.json: not valid JSON: number overflow parsing '-1e400'"},
        {"yaw beyond a float", withText(R"("yaw": 270)", R"("yaw": 1e300)"),
         R"(t.json: room "Hall,20m": furniture 3 ("chair"): yaw must be a number from -1000 to 1000)"},
        {"position beyond a float", withText(R"("position": [4.0, 3.0])", R"("position": [1e39, 3.0])"),
         R"(t.json: room "Hall,20m": item 1 ("TrashBag1"): position must be two numbers from -1000 to 1000)"},
        {"a 600 km room", house_test::patched(R"([{"op":"replace","path":"/rooms/0/rect","value":[0,0,600000,4]}])"),
         R"(t.json: room "Hall,20m": rect: a room may be at most 40 m wide and deep)"},
        {"a room far away", house_test::patched(R"([{"op":"replace","path":"/rooms/0/rect","value":[1e20,0,5,4]}])"),
         R"(t.json: room "Hall,20m": rect: the corner must lie within 1000 m of the origin)"},
        {"a plan too wide", house_test::patched(R"([{"op":"replace","path":"/rooms/1/rect","value":[900,0,3,4]}])"),
         "t.json: rooms: the plan spans 903.00 x 4.00 m; a house may span at most 120.00 m each way"},
        {"a huge size label",
         house_test::patched(R"([{"op":"replace","path":"/rooms/0/size","value":"99999999999999999999m"}])"),
         R"(t.json: room 1: size must be the floor area in whole square metres, like "20m")"},
        {"too much furniture", house_test::patched(manyPieces(65)),
         R"(t.json: room "Hall,20m": furniture must list at most 64)"},
        {"deep nesting", deep(100000), "t.json: lists and objects nest deeper than 12 levels"},
        {"a file too large", std::string(2 << 20, ' '), "t.json: is larger than 1 MB; a house file is far smaller"},
    };
    for (const Hostile& c : cases) {
        const auto load = parseHouse(c.text, "t.json");
        // The fault is added to the failure text because all cases share one test, and the loop
        // carries on after a mismatch.
        EXPECT_EQ(load.error, c.error) << c.fault;
        EXPECT_TRUE(load.house.rooms.empty()) << c.fault;
    }
}

TEST(BrokenHouseFile, TextThatIsNotJsonNamesTheLine) {
    const auto load = parseHouse("{\n  \"name\": \"House 1\",\n  \"rooms\": [\n}", "bad.json");
    EXPECT_THAT(load.error, testing::StartsWith("bad.json: not valid JSON: parse error at line 4"));
}

TEST(BrokenHouseFile, MissingFileAndMisnamedHouseStopTheSet) {
    // The process id keeps test runs at the same time from sharing the folder.
    const auto dir = std::filesystem::temp_directory_path() / ("houses_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The folder is still empty, so the set fails on its first file, and the message gives the
    // full path.
    EXPECT_EQ(rv::house::loadAllHouses(dir.string()).error, (dir / "house1.json").string() + ": cannot be read");

    // A good house, but not the one that belongs first in the series.
    std::ofstream(dir / "house1.json") << house_test::kGoodHouse;
    // The temporary stream above closes at the end of its statement, so the file is completely
    // written before it is read here.
    const auto set = rv::house::loadAllHouses(dir.string());
    // The same text parses on its own; only loading it as part of the set ties the file
    // house1.json to the name "House 1".
    EXPECT_EQ(set.error, (dir / "house1.json").string() + ": name must be \"House 1\"");
    EXPECT_TRUE(set.houses.empty());
    // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
    // test.
    std::filesystem::remove_all(dir);
}

}  // namespace
