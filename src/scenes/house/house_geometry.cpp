/*
 * Turns rooms, wall placements and furniture into boxes and spans on the floor plan, and finds
 * what meets on a shared wall. The wall functions build on wallLine: lengths, spans, strips and
 * holes start from the line it returns, so a change to its axes or ends reaches them all.
 * Neighbours are found by matching a wall with the opposite wall of another room, so the two must
 * stand on one line within kSlack. Room arguments given as numbers are indices into house.rooms
 * and must be in range.
 */
#include "scenes/house/house_geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "scenes/house/house_rules.h"

namespace rv::house {

// The slack shrinks the shared area: boxes from 0 to 2 and from 2 to 4 on one axis fail because 2
// < 1.999 is false.
bool Box2::overlaps(const Box2& o) const {
    return minX < o.maxX - kSlack && o.minX < maxX - kSlack && minZ < o.maxZ - kSlack && o.minZ < maxZ - kSlack;
}

bool Box2::contains(const Box2& o) const {
    return o.minX >= minX - kSlack && o.maxX <= maxX + kSlack && o.minZ >= minZ - kSlack && o.maxZ <= maxZ + kSlack;
}

bool Box2::contains(glm::vec2 p) const {
    return p.x >= minX - kSlack && p.x <= maxX + kSlack && p.y >= minZ - kSlack && p.y <= maxZ + kSlack;
}

bool WallLine::sameLine(const WallLine& o) const { return alongX == o.alongX && std::fabs(at - o.at) <= kSlack; }

Side opposite(Side side) {
    switch (side) {
        case Side::North: return Side::South;
        case Side::South: return Side::North;
        case Side::East: return Side::West;
        case Side::West: return Side::East;
    }
    return Side::North;
}

float inward(Side side) { return side == Side::South || side == Side::West ? 1.f : -1.f; }

Box2 floorBox(const Room& room) { return {room.floor.x, room.floor.z, room.floor.maxX(), room.floor.maxZ()}; }

Box2 innerBox(const Room& room) { return floorBox(room).grown(-kWallThickness); }

// Half extents of the turned box; absolute sine and cosine make the turn's direction irrelevant. A
// piece 2 by 1 at yaw 90 gets hw 0.5 and hd 1, the sides swapped. position.y holds the plan's z.
Box2 footprint(const Furniture& piece) {
    const float a = glm::radians(piece.yaw);
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const float hw = 0.5f * (piece.size.x * c + piece.size.z * s);
    const float hd = 0.5f * (piece.size.x * s + piece.size.z * c);
    return {piece.position.x - hw, piece.position.y - hd, piece.position.x + hw, piece.position.y + hd};
}

Box2 footprint(const WorkItem& item) {
    const glm::vec2 half = item.kind == ItemKind::TrashBag ? glm::vec2(0.5f * kTrashBagSize) : 0.5f * item.size;
    return {item.position.x - half.x, item.position.y - half.y, item.position.x + half.x, item.position.y + half.y};
}

WallLine wallLine(const Room& room, Side side) {
    const FloorRect& f = room.floor;
    switch (side) {
        case Side::North: return {true, f.maxZ(), {f.x, f.maxX()}};
        case Side::South: return {true, f.z, {f.x, f.maxX()}};
        case Side::East: return {false, f.maxX(), {f.z, f.maxZ()}};
        case Side::West: return {false, f.x, {f.z, f.maxZ()}};
    }
    return {};
}

float wallLength(const Room& room, Side side) {
    const WallLine l = wallLine(room, side);
    return l.extent.to - l.extent.from;
}

// Offsets run from the low-coordinate end on every side, not from the left as seen in the room: a
// north wall starting at x 3 with offset 1 and width 0.9 gives 4 to 4.9.
Span worldSpan(const Room& room, const WallRect& place) {
    const float start = wallLine(room, place.side).extent.from + place.offset;
    return {start, start + place.width};
}

Span innerSpan(const Room& room, Side side) {
    const Span e = wallLine(room, side).extent;
    return {e.from + kWallThickness, e.to - kWallThickness};
}

Box2 frontOf(const Room& room, Side side, Span span, float depth) {
    const WallLine line = wallLine(room, side);
    const float a = line.at, b = line.at + inward(side) * depth;
    // Box2 needs min before max, but inward may step down: a north wall at 5 with depth 0.6 gives
    // b 4.4.
    if (line.alongX) return {span.from, std::min(a, b), span.to, std::max(a, b)};
    return {std::min(a, b), span.from, std::max(a, b), span.to};
}

std::vector<WallHole> holesInWall(const HouseData& house, int room, Side side) {
    std::vector<WallHole> holes;
    const WallLine wall = wallLine(house.rooms[static_cast<size_t>(room)], side);
    // All rooms are searched, since a doorway listed by one room also cuts the neighbour's wall on
    // the same line.
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        const Room& other = house.rooms[r];
        for (size_t i = 0; i < other.openings.size(); ++i) {
            const Opening& o = other.openings[i];
            if (!wallLine(other, o.place.side).sameLine(wall)) continue;
            const Span span = worldSpan(other, o.place);
            if (!span.overlaps(wall.extent)) continue;
            holes.push_back(
                {static_cast<int>(r), static_cast<int>(i), span, o.place.bottom, o.place.bottom + o.place.height});
        }
    }
    return holes;
}

// within demands full cover, so a span that crosses the joint between two rooms behind the wall
// yields -1, where roomTouching names the lower-indexed one.
int roomBehind(const HouseData& house, int room, Side side, Span span) {
    const WallLine wall = wallLine(house.rooms[static_cast<size_t>(room)], side);
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        if (static_cast<int>(r) == room) continue;
        const WallLine back = wallLine(house.rooms[r], opposite(side));
        if (back.sameLine(wall) && span.within(back.extent)) return static_cast<int>(r);
    }
    return -1;
}

int roomTouching(const HouseData& house, int room, Side side, Span span) {
    const WallLine wall = wallLine(house.rooms[static_cast<size_t>(room)], side);
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        if (static_cast<int>(r) == room) continue;
        const WallLine back = wallLine(house.rooms[r], opposite(side));
        if (back.sameLine(wall) && span.overlaps(back.extent)) return static_cast<int>(r);
    }
    return -1;
}

}  // namespace rv::house
