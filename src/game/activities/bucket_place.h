#pragma once
// Where a bought bucket may stand. It never blocks the player (it is on a layer the capsule
// passes through), but it still must not appear inside a wall nor be left in a doorway, where
// it would look like a barrier.
#include <glm/fwd.hpp>

namespace rv {
class Engine;
class Object;
}  // namespace rv

namespace rv::game {

// The first clear spot for the bucket: `ahead` (in front of the eyes), then the same distance
// ahead at eye level, then straight above the player's feet.
glm::vec3 bucketDropPoint(Engine& engine, const Object& bucket, const glm::vec3& eyes, const glm::vec3& ahead);

// A bucket set down in the mouth of a door's doorway moves straight out of it, across the
// wall to the side where the player stands (the other side when something stands there).
// True when it moved.
bool moveOutOfDoorways(Engine& engine, Object& bucket, const glm::vec3& player);

}  // namespace rv::game
