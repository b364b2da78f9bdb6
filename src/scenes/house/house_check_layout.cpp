// Checks of the floor plan: rooms, openings, the starting room and the ways between rooms.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <queue>

#include "scenes/house/house_check.h"
#include "scenes/house/house_geometry.h"
#include "scenes/house/house_rules.h"
#include "scenes/house/json_fields.h"

namespace rv::house {

// Runs every check on a parsed house in a fixed order and holds the checks of its plan. A check
// that finds a fault gives its place and reason to fail, and the lines after it index by what was
// just tested, so they rely on fail not returning. The order also carries data: openings writes
// otherRoom into doors and doorways, which reachable and walkable read later, and start proves
// that the starting room exists before its index is stored and before reachable sets out from it.
// The helpers ending in Where turn list indices into the wording of messages.
void checkHouse(HouseData& house) {
    check::rooms(house);
    check::openings(house);
    check::furniture(house);
    check::items(house);
    check::counts(house);
    check::start(house);
    house.startRoomIndex = house.findRoom(house.startRoom);
    // The search through doors comes before the walk over the floor, so a room that no door leads
    // to is reported as such and not as closed off by furniture.
    check::reachable(house);
    check::walkable(house);
}

namespace check {

std::string num(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
}

std::string roomWhere(const Room& room) { return "room \"" + room.objectName() + "\""; }

std::string openingWhere(const Room& room, int opening) {
    const Opening& o = room.openings[static_cast<size_t>(opening)];
    // Counts openings of the same kind up to and including this one, so numbers start at 1 per
    // kind: in a list of door, window, door, index 2 becomes "door 2".
    int n = 0;
    for (int i = 0; i <= opening; ++i)
        if (room.openings[static_cast<size_t>(i)].kind == o.kind) ++n;
    std::string s = std::string(openingName(o.kind)) + " " + std::to_string(n);
    if (!o.name.empty()) s += " (\"" + o.name + "\")";
    return s;
}

// Pieces are numbered by their place in the room's whole list, whatever their kind, unlike
// openings.
std::string furnitureWhere(const Room& room, int piece) {
    return "furniture " + std::to_string(piece + 1) + " (\"" +
           std::string(kindName(room.furniture[static_cast<size_t>(piece)].kind)) + "\")";
}

std::string itemWhere(const Room& room, int item) {
    return "item " + std::to_string(item + 1) + " (\"" + room.items[static_cast<size_t>(item)].name + "\")";
}

// Needs at least one room, since the bounding box starts from rooms[0].
void rooms(const HouseData& house) {
    const float lowest = kMinDoorHeight + kLintel;
    // The lower limit is the lowest permitted door plus the lintel above it; under a lower ceiling
    // no door could pass both height tests in openings. Only this end gets kSlack for rounding.
    if (house.ceilingHeight < lowest - kSlack || house.ceilingHeight > 5.f)
        fail("", "ceilingHeight must be between " + num(lowest) + " and 5 metres");
    // The walk check floods the whole plan on a fine grid: keep the plan to a house's size.
    Box2 all = floorBox(house.rooms[0]);
    for (const Room& room : house.rooms) {
        const Box2 b = floorBox(room);
        all = {std::min(all.minX, b.minX), std::min(all.minZ, b.minZ), std::max(all.maxX, b.maxX),
               std::max(all.maxZ, b.maxZ)};
    }
    // Measures the box around all rooms, so empty ground between rooms counts towards the span
    // too.
    if (all.maxX - all.minX > kMaxHouseSide || all.maxZ - all.minZ > kMaxHouseSide)
        fail("rooms", "the plan spans " + num(all.maxX - all.minX) + " x " + num(all.maxZ - all.minZ) +
                          " m; a house may span at most " + num(kMaxHouseSide) + " m each way");
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        const Room& room = house.rooms[r];
        const std::string where = roomWhere(room);
        const FloorRect& f = room.floor;
        if (f.width < kMinRoomSide || f.depth < kMinRoomSide)
            fail(where, "rect: a room must be at least " + num(kMinRoomSide) + " m wide and deep");
        const float area = f.width * f.depth;
        // atoi stops at the first non-digit, so "20m" reads as 20, and a tolerance of 25 % accepts
        // 15 to 25 m². A label that starts with no number reads as 0, which leaves no tolerance
        // and fails for any real floor.
        const float label = static_cast<float>(std::atoi(room.sizeLabel.c_str()));
        if (std::fabs(area - label) > kSizeLabelTolerance * label)
            fail(where, "size \"" + room.sizeLabel + "\" does not match the floor (" + num(f.width) + " x " +
                            num(f.depth) + " = " + num(area) + " m²)");
        // Compares with earlier rooms only, so each pair is met once and the message is placed at
        // the later room.
        for (size_t o = 0; o < r; ++o) {
            const Room& other = house.rooms[o];
            // The display name alone must be unique: "Jrs Bedroom" may not appear twice even with
            // different size labels.
            if (other.displayName == room.displayName)
                fail(where, "name \"" + room.displayName + "\" is already used by room " + std::to_string(o + 1));
            if (floorBox(other).overlaps(floorBox(room))) fail(where, "overlaps " + roomWhere(other));
        }
    }
}

namespace {

// Two openings on one wall line must not share any of it: the wall between them would be cut twice.
void checkApart(const HouseData& house, int r, int i, const std::string& where) {
    const Room& room = house.rooms[static_cast<size_t>(r)];
    const Opening& o = room.openings[static_cast<size_t>(i)];
    const WallLine line = wallLine(room, o.place.side);
    const Span span = worldSpan(room, o.place);
    // Looks back only, at what openings has already visited: for opening 1 of room 2 that is all
    // openings of rooms 0 and 1, then opening 0 of room 2. Each pair is therefore compared once,
    // and an opening never meets itself.
    for (int r2 = 0; r2 <= r; ++r2) {
        const Room& other = house.rooms[static_cast<size_t>(r2)];
        const int last = r2 == r ? i : static_cast<int>(other.openings.size());
        for (int j = 0; j < last; ++j) {
            const Opening& p = other.openings[static_cast<size_t>(j)];
            // Spans are in world coordinates, so openings of different rooms can be compared.
            // Height plays no part: two windows one above the other on the same stretch of wall
            // still clash. A door listed in both of its rooms clashes with itself here.
            if (!wallLine(other, p.place.side).sameLine(line) || !worldSpan(other, p.place).overlaps(span)) continue;
            fail(where, "overlaps " + openingWhere(other, j) + (r2 == r ? "" : " of " + roomWhere(other)));
        }
    }
}

}  // namespace

// Takes the house as non-const because it fills in otherRoom for doors and doorways; windows are
// given none.
void openings(HouseData& house) {
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        Room& room = house.rooms[r];
        for (size_t i = 0; i < room.openings.size(); ++i) {
            Opening& o = room.openings[i];
            const std::string where = roomWhere(room) + ": " + openingWhere(room, static_cast<int>(i));
            const float length = wallLength(room, o.place.side);
            // Both ends keep the corner margin, and kSlack widens the limits a little so that an
            // opening placed exactly on the margin is not refused for float rounding.
            if (o.place.offset < kCornerMargin - kSlack ||
                o.place.offset + o.place.width > length - kCornerMargin + kSlack)
                fail(where, "does not fit its wall: the " + std::string(sideName(o.place.side)) + " wall is " +
                                num(length) + " m long and an opening keeps " + num(kCornerMargin) +
                                " m from each corner");
            if (o.place.bottom + o.place.height > house.ceilingHeight - kLintel + kSlack)
                fail(where, "reaches too high: its top must stay " + num(kLintel) + " m under the ceiling (" +
                                num(house.ceilingHeight) + " m)");
            const Span span = worldSpan(room, o.place);
            if (o.kind == OpeningKind::Window) {
                // Names need to differ only among the windows of one room, because a dirty window
                // item names a window of its own room.
                for (size_t j = 0; j < i; ++j)
                    if (room.openings[j].kind == OpeningKind::Window && room.openings[j].name == o.name)
                        fail(where, "name is already used by " + openingWhere(room, static_cast<int>(j)));
                // A window is refused if a room touches any part of its span, whereas a door below
                // needs one room behind the whole of it.
                const int behind = roomTouching(house, static_cast<int>(r), o.place.side, span);
                if (behind >= 0)
                    fail(where, "is not in an outside wall (" + roomWhere(house.rooms[static_cast<size_t>(behind)]) +
                                    " is behind it)");
            } else {
                if (o.place.width < kMinDoorWidth - kSlack)
                    fail(where, "width must be at least " + num(kMinDoorWidth) + " m so the player fits through");
                if (o.place.height < kMinDoorHeight - kSlack)
                    fail(where, "height must be at least " + num(kMinDoorHeight) + " m so the player fits through");
                // Stored for the later checks. When no single room lies behind the whole span,
                // roomTouching only picks the message: partly against a neighbour, or leading
                // outside.
                o.otherRoom = roomBehind(house, static_cast<int>(r), o.place.side, span);
                if (o.otherRoom < 0)
                    fail(where, roomTouching(house, static_cast<int>(r), o.place.side, span) >= 0
                                    ? "must lie wholly on the wall of one neighbouring room"
                                    : "leads outside; doors and doorways join two rooms");
                // The neighbour's side walls stand at the ends of its wall: keep clear of them too.
                const Room& other = house.rooms[static_cast<size_t>(o.otherRoom)];
                // A door in this room's north wall meets the neighbour's south wall, hence the
                // opposite side. The neighbour's wall may be shorter or shifted, so passing the
                // corner test on this room's wall proves nothing about it.
                const Span back = wallLine(other, opposite(o.place.side)).extent;
                if (!span.within({back.from + kCornerMargin, back.to - kCornerMargin}))
                    fail(where, "comes closer than " + num(kCornerMargin) + " m to a corner of " + roomWhere(other));
            }
            checkApart(house, static_cast<int>(r), static_cast<int>(i), where);
        }
    }
}

void start(const HouseData& house) {
    // An empty result means the house name has no prescribed starting room, and then any of its
    // rooms will do.
    const std::string_view required = requiredStartRoom(house.name);
    if (!required.empty() && house.startRoom != required)
        fail("spawn", "room must be \"" + std::string(required) + "\": " + house.name + " starts there");
    const int r = house.findRoom(house.startRoom);
    if (r < 0) fail("spawn", "room \"" + house.startRoom + "\" is not a room of this house");
    const Room& room = house.rooms[static_cast<size_t>(r)];
    // This is a floor point, so p.y holds the world z.
    const glm::vec2 p = house.spawn.position;
    // Shrinking the inner box by the capsule's radius lets one point test stand for the player's
    // whole width.
    if (!innerBox(room).grown(-kCapsuleRadius).contains(p))
        fail("spawn", "position [" + num(p.x) + ", " + num(p.y) + "] is not inside the starting " + roomWhere(room) +
                          " with " + num(kCapsuleRadius) + " m to spare for the player");
    for (size_t i = 0; i < room.furniture.size(); ++i) {
        const Furniture& piece = room.furniture[i];
        // The footprint grows by the radius and the spawn point becomes a box of no size, so an
        // overlap means the centre is too near. Rugs are left out since they can be stood on.
        if (piece.kind != FurnitureKind::Rug && footprint(piece).grown(kCapsuleRadius).overlaps({p.x, p.y, p.x, p.y}))
            fail("spawn", "position is too close to " + furnitureWhere(room, static_cast<int>(i)));
    }
    for (size_t i = 0; i < room.items.size(); ++i) {
        const WorkItem& item = room.items[i];
        // Trash bags are the only items that take up standing room; the others are flat patches or
        // belong to walls and windows.
        if (item.kind == ItemKind::TrashBag && footprint(item).grown(kCapsuleRadius).overlaps({p.x, p.y, p.x, p.y}))
            fail("spawn", "position is too close to " + itemWhere(room, static_cast<int>(i)));
    }
}

// Spreads breadth-first from the starting room over otherRoom links and ignores furniture. It
// needs openings and start to have passed: an absent starting room would give -1 as an index.
void reachable(const HouseData& house) {
    const int first = house.findRoom(house.startRoom);
    std::vector<bool> seen(house.rooms.size(), false);
    std::queue<int> next;
    seen[static_cast<size_t>(first)] = true;
    next.push(first);
    while (!next.empty()) {
        const int r = next.front();
        next.pop();
        // Openings are listed by one of the two rooms they join, so walk them both ways.
        for (size_t o = 0; o < house.rooms.size(); ++o) {
            for (const Opening& op : house.rooms[o].openings) {
                // Skips windows, which join no rooms.
                if (op.otherRoom < 0) continue;
                int to = -1;
                // If room 0 lists a door to room 1, visiting room 0 yields 1 by this line, and
                // visiting room 1 yields 0 by the next.
                if (static_cast<int>(o) == r) to = op.otherRoom;
                if (op.otherRoom == r) to = static_cast<int>(o);
                if (to >= 0 && !seen[static_cast<size_t>(to)]) {
                    // Marked when queued, not when taken out, so a room with several doors enters
                    // the queue once and loops in the plan come to an end.
                    seen[static_cast<size_t>(to)] = true;
                    next.push(to);
                }
            }
        }
    }
    for (size_t r = 0; r < house.rooms.size(); ++r)
        if (!seen[r])
            fail(roomWhere(house.rooms[r]),
                 "cannot be reached from the starting room \"" + house.startRoom + "\" through doors or doorways");
}

}  // namespace check
}  // namespace rv::house
