#pragma once
// Turns a house file's data into a house template: an inactive object tree that the play
// controller copies with engine.instantiate. The tree:
//
//   "House 1"                        root, inactive, at the origin
//     [0] "SpawnPoint"               at the spawn on the floor (y = 0), turned to the spawn yaw
//     "Jrs Bedroom,20m" ...          one per room (room.objectName()), at the origin; a visibility
//                                    cell, with a portal for each doorway (door frames and
//                                    windows carry their own portals)
//        "Floor"                     tag "Floor", layer "Floor", box collider, top at y = 0
//        "Walls"                     layer "Walls": the room's wall leaves with the openings cut
//                                    out, skirting, cornice, frames and thresholds; one box
//                                    collider a piece of wall
//        "Ceiling"                   layer "Walls", box collider
//        "CeilingLamp"               a glowing disc in the middle of the ceiling
//        "RoomVolume"                trigger box filling the room, layer "Ignore Raycast"
//        "Window <name>"             frame and glass, layer "Walls", a box collider in the hole
//        "DoorFrame"                 doors the room lists: trigger volume over both sides of the
//                                    doorway, layer "Default" (hit by nothing the look ray uses)
//          [0] "Door0"               the leaf: tag "Door", layer "Objects", box collider; its
//                                    pivot is on the hinge and a turn to local y = 90 opens it
//                                    into the room (the frame is turned so that this holds)
//            [0] "Handle"            lever handles on both faces; turning it to local z = 45
//                                    presses both down
//        furniture, by name          movable: tag "moveableObj", layer "Objects", Rigidbody and
//                                    box collider (2 cm clear of the floor); fixed: layer
//                                    "Furniture", static collider; rugs: no collider. Pieces of
//                                    one kind and size share their mesh.
//          "Dust"                    on a piece's top (tables, cabinets, sofa seats and backs
//                                    ...): a blended film, inactive in the template; the nearest
//                                    dirt or mould patch of the room carries a DustCover that
//                                    shows it while the patch is active and hides it with it
//        work items, by name         see below
//     "Ground"                       a large grass plane
//     "Garden"                       fence, path, trees, hedge, the neighbours' houses, clouds
//                                    (no colliders)
//
// Work items are drawn over the intact surface, so hiding one shows the clean floor, wall or
// window behind it:
//   trash bag      tag "TRASH BAG", layer "Objects", box collider 0.5 x 0.55 x 0.5
//   dirt, mould    tag "mould", layer "Objects": a blended picture a few millimetres over the
//                  floor or in front of the wall, and a thin box collider over it
//   damaged wall   tag "DryWall", layer "Objects": an opaque damaged-plaster face just in front
//                  of the wall, and a thin box collider
//   dirty window   tag "dirtWindow", layer "Objects", at the window on the room side, a box
//                  collider over the pane; children [0] "WipeView" and [1] "Cleaner" (inactive,
//                  for the wiping view to fill in), [2] "GrimeOutside" (the dirt seen from
//                  outside) and [3] "Grime" (the dirt seen from the room; the wiping view hides
//                  it while its own dirt layer stands in). The clean window is its sibling.
//
// Every collider whose object might meet the player is a direct child of its room, except the
// door leaf and handle (under their frame).
#include <functional>

#include "game/core/pref_keys.h"
#include "scenes/house/house_data.h"

namespace rv {
class Engine;
class Object;
class PhysicsWorld;
class RenderWorld;
class Light;
}  // namespace rv

namespace rv::scenes {

inline constexpr const char* kSpawnPointName = "SpawnPoint";
inline constexpr const char* kFloorName = "Floor";
inline constexpr const char* kWallsName = "Walls";
inline constexpr const char* kCeilingName = "Ceiling";
inline constexpr const char* kCeilingLampName = "CeilingLamp";
inline constexpr const char* kRoomVolumeName = "RoomVolume";
inline constexpr const char* kDoorFrameName = "DoorFrame";
inline constexpr const char* kDoorName = "Door0";  // the state digit flips; no other digits
inline constexpr const char* kHandleName = "Handle";
inline constexpr const char* kGroundName = "Ground";
inline constexpr const char* kWipeViewName = "WipeView";
inline constexpr const char* kCleanerName = "Cleaner";
inline constexpr const char* kGrimeOutsideName = "GrimeOutside";
inline constexpr const char* kGrimeName = "Grime";
inline constexpr const char* kDustName = "Dust";

// The game's chances to put its own components on the objects as they are built. Each runs
// once per object of the template (the copies get the components with the tree); an error in
// one is logged and the build goes on.
struct HouseBuildHooks {
    std::function<void(Object& item, const house::WorkItem&, const house::Room&)> onItem;
    std::function<void(Object& frame, Object& door, const house::Opening&)> onDoor;
    std::function<void(Object& room, Object& volume, const house::Room&)> onRoom;
    std::function<void(Object& piece, const house::Furniture&)> onFurniture;
};

// Builds the template of one house; its root is inactive and named as the house.
Object& buildHouseTemplate(Engine& engine, const house::HouseData& house, const HouseBuildHooks& hooks = {});

// Room volumes are only for telling which room the player is in: they meet the "Player" and
// "Ignore Raycast" layers and nothing else, so furniture being placed never counts them as
// something in its way.
void configureHouseCollisions(PhysicsWorld& physics);

// Ambient light, and the sun's direction and strength, that the houses are made to look right
// under (bright, soft, every wall readable without shadows). sun may be null.
void applyHouseLighting(RenderWorld& world, Light* sun);

// The player's render scale, stored under "RenderScale": a percentage of the screen's pixels the
// 3D picture is drawn at (50 to 100), or 0 (the default) for the renderer's own choice from the
// frame times it measures.
inline constexpr const char* kRenderScaleKey = game::pref::kRenderScale;
void applyRenderScale(RenderWorld& world, int storedPercent);

}  // namespace rv::scenes
