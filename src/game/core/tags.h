#pragma once
// The tags the game puts on objects and looks for, and the names of its layers: one list that
// the house builder, the player rig and the game's code share; the game registers the layers
// with the engine at start-up (game_facts.cpp).

namespace rv::game::tags {

inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kPlayer = "Player";  // the body and the sensor volume furniture meets
inline constexpr const char* kFloor = "Floor";
inline constexpr const char* kDoor = "Door";
inline constexpr const char* kMoveable = "moveableObj";  // furniture that can be moved
inline constexpr const char* kTrashBag = "TRASH BAG";
inline constexpr const char* kMould = "mould";      // dirt and mould on floors and walls
inline constexpr const char* kDryWall = "DryWall";  // a damaged wall to plaster
inline constexpr const char* kDirtWindow = "dirtWindow";
inline constexpr const char* kBucket = "Bucket";  // a plaster bucket set down

}  // namespace rv::game::tags

namespace rv::game::layer_names {

// By layer number: 0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI, 8 Objects,
// 9 Bucket, 10 Player, 11 Walls, 12 Floor, 13 Furniture.
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kTransparentFX = "TransparentFX";
inline constexpr const char* kIgnoreRaycast = "Ignore Raycast";
inline constexpr const char* kWater = "Water";
inline constexpr const char* kUI = "UI";
inline constexpr const char* kObjects = "Objects";
inline constexpr const char* kBucket = "Bucket";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kWalls = "Walls";
inline constexpr const char* kFloor = "Floor";
inline constexpr const char* kFurniture = "Furniture";

}  // namespace rv::game::layer_names

namespace rv {

// The game's layer numbers; the engine knows only its built-in ones.
struct GameLayers {
    static constexpr int Objects = 8;
    static constexpr int Bucket = 9;
    static constexpr int Player = 10;
    static constexpr int Walls = 11;
    static constexpr int Floor = 12;
    static constexpr int Furniture = 13;
};

}  // namespace rv
