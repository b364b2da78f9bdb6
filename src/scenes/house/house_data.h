#pragma once
// House files: one JSON file per house (assets/houses/house1.json ... house4.json), read into
// the plain data below and checked before anything is built from it. A file with an error is
// refused as a whole, with the file, the item and what is wrong.
//
// Coordinates: metres, y up, x east, z north (the engine's left-handed frame seen from above).
// The floor is y = 0. A yaw is in degrees, clockwise seen from above: 0 faces north (+z),
// 90 east (+x). A point on the floor is [x, z].
//
// {
//   "name": "House 1",                 the template name; keys and room labels depend on it
//   "ceilingHeight": 2.8,              optional, 2.8 by default
//   "scheme": {                        the house's looks; a surface is {"colour", "texture"}
//     "wall":    {"texture": "Textures/WallPaint", "colour": "#F3E9DC"},
//     "floor":   {"texture": "Textures/FloorWood", "colour": "#FFFFFF"},
//     "ceiling": {"texture": "Textures/Ceiling",   "colour": "#FFFFFF"},
//     "door":    {"texture": "Textures/Wood",      "colour": "#8A5A35"},
//     "trim": "#FFFFFF"                skirting, door and window frames
//   },
//   "spawn": {"room": "Jrs Bedroom,20m", "position": [2.0, 6.6], "yaw": 180},
//   "rooms": [ ... ]
// }
//
// A colour is "#RRGGBB" or "#RRGGBBAA". A texture is optional ("" = plain colour) and must be
// one of the surface textures the art generator makes (kSurfaceTextures).
//
// A room:
//   "name": "Jrs Bedroom", "size": "20m"   the room object is named "Jrs Bedroom,20m"; the size
//                                          label is the floor area in whole m² (within 25 %)
//   "rect": [x, z, width, depth]           the floor from its south-west corner, width along x
//   "floor", "wall"                        optional surfaces replacing the scheme's for this room
//   "doors", "doorways", "windows", "furniture", "items"   optional lists, below
//
// Walls are made from the room rectangles: every room has its own wall leaf, kWallThickness
// thick, standing inside its rectangle along each side, so two rooms that share a line stand
// back to back and each shows its own paint. An opening sits on one wall of the room that
// lists it and is cut out of every wall on that line, so a door between two rooms is listed
// once, in either room. Walls are named by side: "north" (z = z + depth), "south" (z = z),
// "east" (x = x + width), "west" (x = x). Along a wall, "offset" runs from its west end
// (north and south walls) or its south end (east and west walls) to the near edge of the thing.
//   door:    {"wall", "offset", "width", "height" (optional, 2.1), "hinge" ("start" or "end",
//             optional, "start": the leaf's hinge is at the offset end)}; the leaf swings
//             into the room that lists the door. Doors and doorways join two rooms.
//   doorway: {"wall", "offset", "width", "height" (optional, 2.1)}: an open gap, no leaf.
//   window:  {"name", "wall", "offset", "width", "sill", "height"}: glass in an outside wall.
//
// Furniture stands on the floor: {"kind", "position" [x, z] (the centre), "yaw", "size"
// [width, height, depth] before turning, "colour", "texture" (optional), "movable" (optional,
// false), "name" (optional; "<Kind><n>" by default)}. A piece's front faces its yaw. Movable
// pieces can be carried by the player; the others stay where they are. Rugs lie under other
// pieces and are never movable.
//
// Work items, each with a name unique in its room (the name is part of its stored key):
//   {"kind": "trashBag",    "name", "position" [x, z]}
//   {"kind": "dirt"/"mould", "name", "position" [x, z], "size" [width, depth], "alwaysOn"}
//                            a patch flat on the floor, or, with "wall", on a wall face:
//   {"kind": "dirt"/"mould", "name", "wall", "offset", "width", "bottom", "height", "alwaysOn"}
//   {"kind": "dirtyWindow", "name", "window" (a window name of this room), "alwaysOn"}
//   {"kind": "damagedWall", "name", "wall", "offset", "width", "bottom", "height"}
// "alwaysOn" (optional, false) puts the item in every job instead of by chance. Patches and
// damaged walls keep their look under their own name alone, so those names are unique in the
// whole house. A house holds 12 to 30 items, at least two of each task kind, and at least one
// item that is always on.
//
// Besides the form of every field (unknown fields are refused, to catch typos), a house must
// fit together (house_check.h): rooms apart and sized like their label; openings inside their
// wall, apart, doors and doorways at least 0.9 x 2.1 m and joining two rooms, windows in
// outside walls; furniture inside its room, apart, clear of door swings and passages and not
// in front of a window it is taller than the sill of; items on free floor or a visible wall
// face; the spawn point in the starting room (the one the tutorial names for House 1 to 4)
// with room for the player; and the player's capsule able to walk from the spawn point into
// every room and to within reach of every item.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rv::house {

inline constexpr float kWallThickness = 0.1f;  // each room's own wall leaf
inline constexpr float kDefaultCeiling = 2.8f;
inline constexpr float kDefaultDoorHeight = 2.1f;

enum class Side { North, South, East, West };
enum class OpeningKind { Door, Doorway, Window };
enum class Hinge { Start, End };

enum class FurnitureKind {
    Bed,
    Nightstand,
    Wardrobe,
    Dresser,
    Desk,
    Chair,
    Sofa,
    Armchair,
    CoffeeTable,
    Table,
    TvStand,
    Bookcase,
    Shelf,
    Cabinet,
    KitchenCounter,
    Stove,
    Fridge,
    Sink,
    Bathtub,
    Toilet,
    Plant,
    Lamp,
    Rug,
};

enum class ItemKind { TrashBag, Dirt, Mould, DirtyWindow, DamagedWall };
// The four task kinds the task list counts; dirt and mould patches are one kind.
enum class TaskKind { Trash, Dirt, Window, Wall };

struct Surface {
    std::string texture;  // resource path such as "Textures/FloorWood"; "" = plain colour
    glm::vec4 colour{1.f};
};

struct ColourScheme {
    Surface wall, floor, ceiling, door;
    glm::vec4 trim{1.f};
};

// The floor of a room from its south-west corner.
struct FloorRect {
    float x = 0, z = 0, width = 0, depth = 0;
    float maxX() const { return x + width; }
    float maxZ() const { return z + depth; }
};

// A rectangle on one wall of a room: along the wall from `offset` for `width`, from
// `bottom` up for `height`.
struct WallRect {
    Side side = Side::North;
    float offset = 0, width = 0, bottom = 0, height = 0;
};

struct Opening {
    OpeningKind kind = OpeningKind::Door;
    std::string name;  // windows only
    WallRect place;    // doors and doorways have bottom 0
    Hinge hinge = Hinge::Start;
    int otherRoom = -1;  // doors and doorways: the room on the other side (set by the check)
};

struct Furniture {
    std::string name;
    FurnitureKind kind = FurnitureKind::Table;
    glm::vec2 position{0.f};  // centre on the floor
    float yaw = 0;
    glm::vec3 size{1.f};  // width (x), height (y), depth (z) before turning
    Surface look;
    bool movable = false;
};

struct WorkItem {
    ItemKind kind = ItemKind::TrashBag;
    std::string name;
    bool alwaysOn = false;
    bool onWall = false;      // patches on a wall face and damaged walls
    glm::vec2 position{0.f};  // floor items: centre
    glm::vec2 size{0.f};      // floor patches: width (x), depth (z)
    WallRect wall;            // wall items
    int window = -1;          // dirty windows: index into the room's openings
};

struct Room {
    std::string displayName;  // "Jrs Bedroom"
    std::string sizeLabel;    // "20m"
    FloorRect floor;
    Surface floorLook, wallLook;  // the scheme's unless the room has its own
    std::vector<Opening> openings;
    std::vector<Furniture> furniture;
    std::vector<WorkItem> items;

    // "Jrs Bedroom,20m": the room object's name, part of every key of its tasks.
    std::string objectName() const { return displayName + "," + sizeLabel; }
};

struct Spawn {
    glm::vec2 position{0.f};
    float yaw = 0;
};

struct HouseData {
    std::string name;  // "House 1"
    std::string file;  // where it was read from, for messages
    ColourScheme scheme;
    float ceilingHeight = kDefaultCeiling;
    std::string startRoom;  // room object name
    int startRoomIndex = -1;
    Spawn spawn;
    std::vector<Room> rooms;

    int findRoom(std::string_view objectName) const;  // -1 when absent
    int itemCount() const;
    int itemCount(TaskKind kind) const;
};

struct HouseLoad {
    HouseData house;
    std::string error;  // "file: item: what is wrong"; empty when the house is good
    bool ok() const { return error.empty(); }
};

struct HouseSetLoad {
    std::vector<HouseData> houses;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads and checks one house; fileName is only used in messages.
HouseLoad parseHouse(std::string_view jsonText, const std::string& fileName);
HouseLoad loadHouseFile(const std::string& path);
// house1.json to house4.json of the folder, in order, each named "House <n>".
HouseSetLoad loadAllHouses(const std::string& folder);
// The house files shipped with the game.
std::string defaultHouseFolder();

inline constexpr int kHouseCount = 4;

TaskKind taskKind(ItemKind kind);
std::string_view kindName(ItemKind kind);       // "trashBag", as in the files
std::string_view kindName(FurnitureKind kind);  // "tvStand", as in the files
std::string_view sideName(Side side);           // "north"

}  // namespace rv::house
