#pragma once
// Floor-plan geometry of a house: boxes on the floor, the lines walls stand on, and the holes
// openings cut in them. The checks use it, and so does whatever builds the walls.
#include <vector>

#include <glm/vec2.hpp>

#include "scenes/house/house_data.h"

namespace rv::house {

// Slack for comparing authored coordinates (a millimetre).
inline constexpr float kSlack = 0.001f;

// An axis-aligned box on the floor plan (x and z).
struct Box2 {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;

    // True when the two share some area; boxes that only touch do not overlap.
    bool overlaps(const Box2& o) const;
    bool contains(const Box2& o) const;
    bool contains(glm::vec2 p) const;
    Box2 grown(float d) const { return {minX - d, minZ - d, maxX + d, maxZ + d}; }
};

// A stretch along a wall line, in world coordinates (x for north and south walls, z else).
struct Span {
    float from = 0, to = 0;
    bool overlaps(const Span& o) const { return from < o.to - kSlack && o.from < to - kSlack; }
    bool within(const Span& o) const { return from >= o.from - kSlack && to <= o.to + kSlack; }
};

// The line a wall stands on: north and south walls run along x at z = at, east and west
// walls along z at x = at.
struct WallLine {
    bool alongX = true;
    float at = 0;
    Span extent;
    bool sameLine(const WallLine& o) const;
};

Side opposite(Side side);
// +1 when the room lies on the positive side of its wall line (south and west walls).
float inward(Side side);

Box2 floorBox(const Room& room);
Box2 innerBox(const Room& room);  // the floor less the room's wall leaves
// The box a turned piece covers (the bounding box of its turned footprint).
Box2 footprint(const Furniture& piece);
// Trash bags and floor patches.
Box2 footprint(const WorkItem& item);

WallLine wallLine(const Room& room, Side side);
float wallLength(const Room& room, Side side);
Span worldSpan(const Room& room, const WallRect& place);
// The part of the wall line a room's inner wall face covers (without the corner leaves).
Span innerSpan(const Room& room, Side side);
// The strip of floor in front of a stretch of a room's wall, `depth` deep from the wall line.
Box2 frontOf(const Room& room, Side side, Span span, float depth);

// A hole an opening cuts in a wall; every wall on the opening's line cuts it.
struct WallHole {
    int room = -1;     // the room listing the opening
    int opening = -1;  // its index in that room's openings
    Span span;
    float bottom = 0, top = 0;
};
// The holes of every room's openings that lie on this wall of this room.
std::vector<WallHole> holesInWall(const HouseData& house, int room, Side side);

// The room whose opposite wall stands on the same line and covers the whole span; -1 when
// there is none.
int roomBehind(const HouseData& house, int room, Side side, Span span);
// The first room whose opposite wall shares some of the span (so the wall is not an outside
// wall there); -1 when there is none.
int roomTouching(const HouseData& house, int room, Side side, Span span);

}  // namespace rv::house
