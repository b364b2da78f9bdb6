#pragma once
// Walking at an open door from a slant: the leaf standing in the room turns the capsule aside
// (it slides along the leaf's edge), and a line that was aimed at the opening then meets the
// wall beside it. A person bends the way into the opening there; so does the walker, for a
// moment after the leaf touched it, while heading for the wall and only when the way would
// meet the wall close beside the opening.
#include <glm/vec3.hpp>

namespace rv {
class Object;
}

namespace rv::game {

// The walk direction `move` (level, any length) of a capsule of `radius` at `at`, bent towards
// the opening of the door frame `frame` (whose first child is the leaf) when it would meet the
// wall up to `kMissReach` beside the opening; otherwise `move` as it is. The length is kept.
glm::vec3 steerIntoDoorway(const Object& frame, const glm::vec3& at, const glm::vec3& move, float radius);

inline constexpr float kMissReach = 1.f;       // metres beside the opening, where the wall is met
inline constexpr double kLeafSteerTime = 0.6;  // seconds after touching the leaf

}  // namespace rv::game
