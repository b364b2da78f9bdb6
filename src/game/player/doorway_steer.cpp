#include "game/player/doorway_steer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/activities/house_layout.h"
#include "platform/physics/colliders.h"
#include "platform/scene/object.h"

namespace rv::game {
namespace {

constexpr float kReach = 1.5f;        // from the wall's middle: further off the way is the player's
constexpr float kClosed = 2.f;        // degrees: a leaf this near shut leaves no opening
constexpr float kInWall = 0.1f;       // the wall's half thickness and a little
constexpr float kStopMargin = 0.03f;  // the stops and a little room, inside the leaf's width

}  // namespace

glm::vec3 steerIntoDoorway(const Object& frame, const glm::vec3& at, const glm::vec3& move, float radius) {
    const Object* leaf = frame.child(house_layout::kDoorLeaf);
    const auto* box = leaf ? leaf->getComponent<BoxCollider>() : nullptr;
    if (!box) return move;
    const float angle = std::fmod(leaf->transform().localEulerAngles().y + 360.f, 360.f);
    if (std::min(angle, 360.f - angle) < kClosed) return move;

    // In the frame's own terms: x across the opening, z through the wall.
    const Transform& t = frame.transform();
    glm::vec3 across = t.right(), through = t.forward();
    across.y = through.y = 0.f;
    if (glm::length(across) < 1e-4f || glm::length(through) < 1e-4f) return move;
    across = glm::normalize(across);
    through = glm::normalize(through);
    const glm::vec3 d = at - t.position();
    const float px = glm::dot(d, across), pz = glm::dot(d, through);
    const float mx = glm::dot(move, across), mz = glm::dot(move, through);
    const float half = std::max(0.01f, box->size().x * 0.5f - kStopMargin - radius);
    const float level = glm::length(glm::vec3(move.x, 0.f, move.z));
    // Half through, caught on a jamb: into the way through, and on.
    if (std::abs(pz) < radius + kInWall) {
        if (std::abs(px) <= half || std::abs(mz) < 1e-4f) return move;
        const glm::vec3 on = across * (std::clamp(px, -half, half) - px) + through * (mz > 0.f ? kInWall : -kInWall);
        const glm::vec3 bent = glm::normalize(on) * level;
        return {bent.x, move.y, bent.z};
    }
    // Only on the way to the wall, from near it.
    if (std::abs(pz) > kReach || mz * pz >= 0.f) return move;

    const float meets = px + mx * (-pz / mz);  // where the way meets the wall's middle
    if (std::abs(meets) <= half || std::abs(meets) > half + kMissReach) return move;
    // Towards the near edge of the way through, from here.
    const float aim = std::clamp(meets, -half, half);
    glm::vec3 bent = across * (aim - px) - through * pz;
    bent = glm::normalize(bent) * level;
    return {bent.x, move.y, bent.z};
}

}  // namespace rv::game
