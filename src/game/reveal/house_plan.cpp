#include "game/reveal/house_plan.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace rv::game {

namespace {

constexpr float kEyeHeight = 1.62f;
constexpr float kStepIn = 0.22f;   // from the wall line into the room
constexpr float kLookDown = 14.f;  // degrees
constexpr float kDegrees = 57.2957795f;

}  // namespace

int HousePlan::roomAt(glm::vec2 p) const {
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].contains(p)) return static_cast<int>(i);
    return -1;
}

int HousePlan::roomNamed(const std::string& objectName) const {
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].objectName == objectName) return static_cast<int>(i);
    return -1;
}

glm::vec2 HousePlan::boundsMin() const {
    if (rooms.empty()) return glm::vec2(0.f);
    glm::vec2 m = rooms.front().min;
    for (const PlanRoom& r : rooms) m = glm::min(m, r.min);
    return m;
}

glm::vec2 HousePlan::boundsMax() const {
    if (rooms.empty()) return glm::vec2(0.f);
    glm::vec2 m = rooms.front().max;
    for (const PlanRoom& r : rooms) m = glm::max(m, r.max);
    return m;
}

RoomViewpoint roomViewpoint(const HousePlan& plan, int room) {
    RoomViewpoint v;
    if (room < 0 || static_cast<size_t>(room) >= plan.rooms.size()) return v;
    const PlanRoom& r = plan.rooms[static_cast<size_t>(room)];
    const glm::vec2 centre = r.centre();
    // Of the room's openings, the one that sees the most of it: the deepest look inwards.
    bool found = false;
    float best = -1.f;
    glm::vec2 eye = centre, look = centre;
    for (const PlanOpening& o : plan.openings) {
        if (o.roomA != room && o.roomB != room) continue;
        const glm::vec2 mid = (o.from + o.to) * 0.5f;
        const glm::vec2 along = o.to - o.from;
        glm::vec2 in = glm::normalize(glm::vec2(-along.y, along.x));
        if (glm::dot(centre - mid, in) < 0.f) in = -in;
        const glm::vec2 size = r.max - r.min;
        const float depth = std::abs(in.x) > 0.5f ? size.x : size.y;
        if (depth <= best) continue;
        best = depth;
        found = true;
        eye = mid + in * kStepIn;
        // Into the room, towards its middle, a little to the far side.
        look = centre + in * (depth * 0.15f);
    }
    if (!found) {
        // No way in on the plan: from the middle of the south wall.
        eye = {centre.x, r.min.y + kStepIn};
        look = centre;
    }
    const glm::vec2 dir = look - eye;
    v.eye = {eye.x, kEyeHeight, eye.y};
    v.yaw = std::atan2(dir.x, dir.y) * kDegrees;
    if (v.yaw < 0.f) v.yaw += 360.f;
    v.pitch = kLookDown;
    return v;
}

void HousePlan::describe(TypeBuilder<HousePlan>& b) {
    b.field("rooms", [](const HousePlan& p) { return FieldValue(static_cast<int>(p.rooms.size())); });
}

}  // namespace rv::game
