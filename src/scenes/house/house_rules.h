#pragma once
// The limits a house file is held to, and the names the files may use.
#include <cstddef>
#include <optional>
#include <string_view>

#include "scenes/house/house_data.h"

namespace rv::house {

// The walker's capsule: doorways must let it through, the spawn point must give it room.
inline constexpr float kCapsuleRadius = 0.35f;
inline constexpr float kCapsuleHeight = 1.8f;
inline constexpr float kMinDoorWidth = 0.9f;
inline constexpr float kMinDoorHeight = 2.1f;
// Openings keep clear of the corner walls and of the ceiling.
inline constexpr float kCornerMargin = 0.15f;
inline constexpr float kLintel = 0.1f;
// Floor in front of a doorway (both sides) and behind a door leaf that stays free.
inline constexpr float kPassageDepth = 0.6f;
// Wall items must be visible: nothing taller than their bottom this close in front of them.
inline constexpr float kWallItemView = 0.4f;
// How close (across the floor) the player must be able to walk to a work item to act on it.
inline constexpr float kReach = 2.0f;
// A trash bag's footprint on the floor (square).
inline constexpr float kTrashBagSize = 0.5f;
inline constexpr float kMinRoomSide = 1.5f;
// How far a room's size label may be from its floor area.
inline constexpr float kSizeLabelTolerance = 0.25f;

// Sizes a house file is held to before anything is built from it, so a typo or a hostile file
// cannot make the loader take seconds or gigabytes.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;
inline constexpr int kMaxNesting = 12;         // levels of [...] and {...}
inline constexpr float kMaxCoordinate = 1000;  // any number in the file, in metres or degrees
inline constexpr float kMaxRoomSide = 40;
inline constexpr float kMaxHouseSide = 120;  // the whole plan, rooms and walls
inline constexpr int kMaxRooms = 32;
inline constexpr int kMaxListLength = 64;  // doors, windows, furniture ... of one room

inline constexpr int kMinItems = 12;
inline constexpr int kMaxItems = 30;
inline constexpr int kMinItemsPerKind = 2;

// Surface textures the art generator makes and house files may name.
inline constexpr std::string_view kSurfaceTextures[] = {
    "Textures/FloorWood", "Textures/FloorTiles", "Textures/FloorCarpet", "Textures/WallPaint", "Textures/WallPaint2",
    "Textures/Tiles",     "Textures/Ceiling",    "Textures/Wood",        "Textures/Fabric",    "Textures/Plaster",
};

// The room the tutorial labels when it ends in each house; the house must start there.
struct StartingRoom {
    std::string_view house;
    std::string_view room;
};
inline constexpr StartingRoom kStartingRooms[] = {
    {"House 1", "Jrs Bedroom,20m"},
    {"House 2", "Living Area,20m"},
    {"House 3", "Drawing Room,23m"},
    {"House 4", "Hall,30m"},
};

std::optional<Side> sideFrom(std::string_view name);
std::optional<ItemKind> itemKindFrom(std::string_view name);
std::optional<FurnitureKind> furnitureKindFrom(std::string_view name);
std::string_view openingName(OpeningKind kind);                  // "door", "doorway", "window"
std::string_view requiredStartRoom(std::string_view houseName);  // "" for other names

}  // namespace rv::house
