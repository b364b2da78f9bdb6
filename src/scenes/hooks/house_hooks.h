#pragma once
// Where the game's components meet the built houses and the player rig. Each function is
// called once per object of a house template (the copies get the components with the tree).
#include "game/player/player_rig.h"
#include "scenes/build/house_builder.h"

namespace rv::game {
class PlayParts;
}

namespace rv::scenes {

// Task components on a work item: trash bags, dirt and mould patches, dirty windows, damaged walls.
void attachTaskObject(Engine& engine, Object& item, const house::WorkItem& data, const house::Room& room);
// The wiping view of a dirty window (its children WipeView and Cleaner).
void attachWindowView(Engine& engine, Object& window, const house::WorkItem& data);
// Doors, room volumes and movable furniture.
void attachDoor(Engine& engine, Object& frame, Object& door, const house::Opening& data);
void attachRoom(Engine& engine, Object& room, Object& volume, const house::Room& data);
void attachFurniture(Engine& engine, Object& piece, const house::Furniture& data);

// The player's sensors: the trigger tagged "Player" that furniture and door volumes meet, and
// the room detector.
void attachPlayerSensors(Engine& engine, const game::PlayerRig& rig);
// The plaster bucket template (inactive), set as the controller's plasterBucket.
void buildBucketTemplate(Engine& engine, const game::PlayParts& controller);

// All of the above that concern a house, as builder hooks.
HouseBuildHooks makeHouseHooks(Engine& engine);

}  // namespace rv::scenes
