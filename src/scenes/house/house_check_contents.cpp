// Checks of what stands and lies in the rooms: furniture and work items.
#include <algorithm>
#include <map>

#include "scenes/house/house_check.h"
#include "scenes/house/house_geometry.h"
#include "scenes/house/house_rules.h"
#include "scenes/house/json_fields.h"

namespace rv::house::check {
namespace {

// Rugs are the exception: other pieces and floor items may lie over them and they may reach into a
// passage, but they still have to fit the room and carry a name of their own.
bool solid(const Furniture& piece) { return piece.kind != FurnitureKind::Rug; }

// Floor that must stay free in a room because of an opening on one of its walls: where a
// door leaf swings and where the player walks through, or the strip in front of a window.
struct Keepout {
    Box2 box;
    // Doors get 0 here, and the floor item check and the furniture message tell passages from
    // windows by that value alone.
    float above = 0;  // only things taller than this are in the way (window sills)
    std::string what;
};

// Collects the zones of all four walls of room r. A hole can belong to a neighbouring room, so a
// door listed next door keeps floor free on this side too.
std::vector<Keepout> keepouts(const HouseData& house, int r) {
    const Room& room = house.rooms[static_cast<size_t>(r)];
    std::vector<Keepout> out;
    for (Side side : {Side::North, Side::South, Side::East, Side::West}) {
        for (const WallHole& hole : holesInWall(house, r, side)) {
            const Room& owner = house.rooms[static_cast<size_t>(hole.room)];
            const Opening& o = owner.openings[static_cast<size_t>(hole.opening)];
            // An opening is numbered within the room that lists it, so one from a neighbour needs
            // that room's name in the message as well.
            std::string what = openingWhere(owner, hole.opening) + (hole.room == r ? "" : " of " + roomWhere(owner));
            float depth = kPassageDepth;
            // The leaf takes up floor only in the room that lists the door: there the zone is as
            // deep as the door is wide, if that is more than kPassageDepth. On the other side the
            // passage depth is enough.
            if (o.kind == OpeningKind::Door && hole.room == r) depth = std::max(o.place.width, kPassageDepth);
            if (o.kind == OpeningKind::Window) depth = kWallItemView;
            out.push_back({frontOf(room, side, hole.span, depth), o.kind == OpeningKind::Window ? o.place.bottom : 0.f,
                           std::move(what)});
        }
    }
    return out;
}

void checkPieces(const HouseData& house, int r) {
    const Room& room = house.rooms[static_cast<size_t>(r)];
    const auto zones = keepouts(house, r);
    for (size_t i = 0; i < room.furniture.size(); ++i) {
        const Furniture& piece = room.furniture[i];
        const std::string where = roomWhere(room) + ": " + furnitureWhere(room, static_cast<int>(i));
        const Box2 box = footprint(piece);
        if (!innerBox(room).contains(box)) fail(where, "stands outside the room or in its walls");
        if (piece.size.y > house.ceilingHeight) fail(where, "is taller than the ceiling");
        // Comparing with earlier pieces only tests each pair once, and the later piece of the pair
        // is the one reported. Names need to be unique within the room, not across the house.
        for (size_t j = 0; j < i; ++j) {
            const Furniture& other = room.furniture[j];
            if (other.name == piece.name)
                fail(where,
                     "name \"" + piece.name + "\" is already used by " + furnitureWhere(room, static_cast<int>(j)));
            if (solid(piece) && solid(other) && footprint(other).overlaps(box))
                fail(where, "overlaps " + furnitureWhere(room, static_cast<int>(j)));
        }
        if (!solid(piece)) continue;
        // Height decides at a window: under a sill at 0.9, a piece 0.9 tall may stand and one 1.0
        // tall may not. At a door the limit is 0, so whatever has height and touches the zone
        // blocks it.
        for (const Keepout& k : zones)
            if (piece.size.y > k.above && k.box.overlaps(box))
                fail(where, (k.above > 0 ? "stands in front of " + k.what + " and is taller than its sill"
                                         : "blocks " + k.what));
    }
}

// The zones must be those of the same room r; the caller works them out once per room and passes
// them in for each floor item.
void checkFloorItem(const HouseData& house, int r, int i, const std::vector<Keepout>& zones) {
    const Room& room = house.rooms[static_cast<size_t>(r)];
    const WorkItem& item = room.items[static_cast<size_t>(i)];
    const std::string where = roomWhere(room) + ": " + itemWhere(room, i);
    const Box2 box = footprint(item);
    if (!innerBox(room).contains(box)) fail(where, "lies outside the room or in its walls");
    for (size_t j = 0; j < room.furniture.size(); ++j)
        if (solid(room.furniture[j]) && footprint(room.furniture[j]).overlaps(box))
            fail(where, "lies under " + furnitureWhere(room, static_cast<int>(j)));
    // Wall items and dirty windows take up no floor, so they are left out before footprints are
    // compared.
    for (int j = 0; j < i; ++j) {
        const WorkItem& other = room.items[static_cast<size_t>(j)];
        if (!other.onWall && other.kind != ItemKind::DirtyWindow && footprint(other).overlaps(box))
            fail(where, "overlaps " + itemWhere(room, j));
    }
    // A bag is solid; in a passage it would stop the player. Flat patches may lie there.
    if (item.kind == ItemKind::TrashBag)
        for (const Keepout& k : zones)
            if (k.above == 0 && k.box.overlaps(box)) fail(where, "blocks " + k.what);
}

void checkWallItem(const HouseData& house, int r, int i) {
    const Room& room = house.rooms[static_cast<size_t>(r)];
    const WorkItem& item = room.items[static_cast<size_t>(i)];
    const std::string where = roomWhere(room) + ": " + itemWhere(room, i);
    const WallRect& w = item.wall;
    // The item's place is given along its wall; turned into a world span it can be compared
    // directly with the wall's inner face, the holes and the view strip.
    const Span span = worldSpan(room, w);
    const Span face = innerSpan(room, w.side);
    // The message turns world positions back into offsets from the start of the wall line, as the
    // item's own place is written. With a line starting at 3.0 and a face from 3.1 to 6.9, it
    // reports 0.1 to 3.9.
    if (!span.within(face))
        fail(where, "does not fit its wall: the face of the " + std::string(sideName(w.side)) +
                        " wall runs from offset " + num(face.from - wallLine(room, w.side).extent.from) + " to " +
                        num(face.to - wallLine(room, w.side).extent.from));
    if (w.bottom + w.height > house.ceilingHeight + kSlack) fail(where, "reaches above the ceiling");
    // True when the two height ranges share more than kSlack, so edges that merely touch are
    // allowed: an item from 1.0 to 2.0 clashes with a hole from 0 to 2.1, but not with one that
    // starts at 2.0.
    const auto rising = [&](float bottom, float top) {
        return bottom < w.bottom + w.height - kSlack && w.bottom < top - kSlack;
    };
    // A clash needs overlap both along the wall and in height, so a patch may sit above a door or
    // below a window sill.
    for (const WallHole& hole : holesInWall(house, r, w.side)) {
        if (!hole.span.overlaps(span) || !rising(hole.bottom, hole.top)) continue;
        const Room& owner = house.rooms[static_cast<size_t>(hole.room)];
        fail(where,
             "overlaps " + openingWhere(owner, hole.opening) + (hole.room == r ? "" : " of " + roomWhere(owner)));
    }
    for (int j = 0; j < i; ++j) {
        const WorkItem& other = room.items[static_cast<size_t>(j)];
        if (other.onWall && other.wall.side == w.side && worldSpan(room, other.wall).overlaps(span) &&
            rising(other.wall.bottom, other.wall.bottom + other.wall.height))
            fail(where, "overlaps " + itemWhere(room, j));
    }
    // The strip of floor the player looks across to see the item. A piece in it hides the item
    // only if it is taller than the item's lower edge: with that edge at 0.8, a 0.75 table passes
    // and a 0.9 cupboard fails.
    const Box2 view = frontOf(room, w.side, span, kWallItemView);
    for (size_t j = 0; j < room.furniture.size(); ++j) {
        const Furniture& piece = room.furniture[j];
        if (solid(piece) && piece.size.y > w.bottom && footprint(piece).overlaps(view))
            fail(where, "is hidden behind " + furnitureWhere(room, static_cast<int>(j)));
    }
}

}  // namespace

void furniture(const HouseData& house) {
    for (size_t r = 0; r < house.rooms.size(); ++r) checkPieces(house, static_cast<int>(r));
}

void items(const HouseData& house) {
    // Patches and damaged walls store their look under their own name alone.
    std::map<std::string, const Room*> lookNames;
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        const Room& room = house.rooms[r];
        const auto zones = keepouts(house, static_cast<int>(r));
        for (size_t i = 0; i < room.items.size(); ++i) {
            const WorkItem& item = room.items[i];
            const int n = static_cast<int>(i);
            const std::string where = roomWhere(room) + ": " + itemWhere(room, n);
            for (size_t j = 0; j < i; ++j) {
                if (room.items[j].name == item.name)
                    fail(where, "name is already used by item " + std::to_string(j + 1) + " of this room");
                // Two dirty windows on one opening are refused even when their names differ.
                if (item.kind == ItemKind::DirtyWindow && room.items[j].kind == ItemKind::DirtyWindow &&
                    room.items[j].window == item.window)
                    fail(where, "its window already has a dirty window, item " + std::to_string(j + 1));
            }
            const TaskKind kind = taskKind(item.kind);
            if (kind == TaskKind::Dirt || kind == TaskKind::Wall) {
                // A name repeated inside one room has already failed above, so an entry found here
                // comes from an earlier room, and the stored pointer lets the message name it.
                // Patches and damaged walls share this one set of names.
                const auto [it, fresh] = lookNames.emplace(item.name, &room);
                if (!fresh && it->second != &room)
                    fail(where, "name is already used by a patch or damaged wall in " + roomWhere(*it->second) +
                                    " (their looks are stored by name)");
            }
            // A dirty window sits on the opening it refers to and has no floor or wall place of
            // its own to test; this has to come before onWall is looked at.
            if (item.kind == ItemKind::DirtyWindow) continue;
            if (item.onWall) checkWallItem(house, static_cast<int>(r), n);
            else checkFloorItem(house, static_cast<int>(r), n, zones);
        }
    }
}

void counts(const HouseData& house) {
    const int total = house.itemCount();
    if (total < kMinItems || total > kMaxItems)
        fail("work items", "the house has " + std::to_string(total) + "; it needs " + std::to_string(kMinItems) +
                               " to " + std::to_string(kMaxItems));
    const std::pair<TaskKind, const char*> kinds[] = {{TaskKind::Trash, "trash bags"},
                                                      {TaskKind::Dirt, "dirt or mould patches"},
                                                      {TaskKind::Window, "dirty windows"},
                                                      {TaskKind::Wall, "damaged walls"}};
    // The total alone is not enough: a house with plenty of trash bags still fails if another kind
    // falls below its minimum.
    for (const auto& [kind, name] : kinds) {
        const int n = house.itemCount(kind);
        if (n < kMinItemsPerKind)
            fail("work items", std::string(name) + ": the house has " + std::to_string(n) +
                                   "; each kind needs at least " + std::to_string(kMinItemsPerKind));
    }
    // One such item of whatever kind, in whichever room, satisfies this for the whole house.
    bool always = false;
    for (const Room& room : house.rooms)
        for (const WorkItem& item : room.items) always = always || item.alwaysOn;
    if (!always) fail("work items", "none is always on; at least one must be, so every job has work");
}

}  // namespace rv::house::check
