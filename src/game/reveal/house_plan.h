#pragma once
// The floor plan of a house as the map and the room pictures need it: each room's floor
// rectangle and the openings between rooms, in world metres seen from above (x east, z north).
// It rides on the house template's root, so every copy of the house carries its own.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace rv::game {

struct PlanRoom {
    std::string objectName;  // "Jrs Bedroom,20m", the room object's name
    glm::vec2 min{0.f};      // south-west corner
    glm::vec2 max{0.f};      // north-east corner
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A door or doorway: its two ends on the floor and the rooms on either side.
struct PlanOpening {
    glm::vec2 from{0.f}, to{0.f};
    int roomA = -1, roomB = -1;
    bool leaf = true;  // a door; false for an open doorway
};

class HousePlan : public ComponentT<HousePlan> {
public:
    std::vector<PlanRoom> rooms;
    std::vector<PlanOpening> openings;

    // The room whose floor holds the point, or -1.
    int roomAt(glm::vec2 p) const;
    int roomNamed(const std::string& objectName) const;
    // The plan's bounds: the south-west and north-east corners of all rooms.
    glm::vec2 boundsMin() const;
    glm::vec2 boundsMax() const;

    static void describe(TypeBuilder<HousePlan>& b);
};

// Where a picture of a room is taken from: standing in a doorway of the room, looking in.
struct RoomViewpoint {
    glm::vec3 eye{0.f};
    float yaw = 0.f;    // degrees, clockwise from north
    float pitch = 0.f;  // degrees, down positive
};
RoomViewpoint roomViewpoint(const HousePlan& plan, int room);

}  // namespace rv::game
