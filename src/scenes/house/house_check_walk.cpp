// The walk check: from the spawn point, the player's capsule must get into every room and
// within reach of every work item. Doors joining the right rooms are not enough when furniture
// closes the way behind them, so the floor is flooded on a fine grid.
#include <algorithm>
#include <cmath>
#include <queue>

#include "scenes/house/house_check.h"
#include "scenes/house/house_geometry.h"
#include "scenes/house/house_rules.h"
#include "scenes/house/json_fields.h"

namespace rv::house::check {
namespace {

constexpr float kCell = 0.05f;

bool strictlyInside(const Box2& b, glm::vec2 p) {
    return p.x > b.minX + kSlack && p.x < b.maxX - kSlack && p.y > b.minZ + kSlack && p.y < b.maxZ - kSlack;
}

// Where the capsule's centre may stand: in a room clear of its walls, or through a door or
// doorway; never where it would touch a piece of furniture. Movable pieces count as in the
// way: a house must be playable before anything is moved.
struct Floor {
    std::vector<Box2> rooms, passages, obstacles;

    explicit Floor(const HouseData& house) {
        const float r = kCapsuleRadius;
        for (const Room& room : house.rooms) {
            rooms.push_back(innerBox(room).grown(-r));
            for (const Furniture& piece : room.furniture)
                if (piece.kind != FurnitureKind::Rug) obstacles.push_back(footprint(piece).grown(r));
            for (const Opening& o : room.openings) {
                if (o.otherRoom < 0) continue;
                const WallLine line = wallLine(room, o.place.side);
                const Span s = worldSpan(room, o.place);
                const float across = kWallThickness + r + kCell;
                passages.push_back(line.alongX ? Box2{s.from + r, line.at - across, s.to - r, line.at + across}
                                               : Box2{line.at - across, s.from + r, line.at + across, s.to - r});
            }
        }
    }

    bool open(glm::vec2 p) const {
        bool in = false;
        for (const Box2& b : rooms) in = in || b.contains(p);
        for (const Box2& b : passages) in = in || b.contains(p);
        if (!in) return false;
        for (const Box2& b : obstacles)
            if (strictlyInside(b, p)) return false;
        return true;
    }
};

struct Grid {
    float x0 = 0, z0 = 0;
    int w = 0, h = 0;
    std::vector<char> reached;

    glm::vec2 centre(int i, int j) const { return {x0 + (i + 0.5f) * kCell, z0 + (j + 0.5f) * kCell}; }
    int column(float x) const { return std::clamp(static_cast<int>(std::floor((x - x0) / kCell)), 0, w - 1); }
    int row(float z) const { return std::clamp(static_cast<int>(std::floor((z - z0) / kCell)), 0, h - 1); }
    bool at(int i, int j) const { return reached[static_cast<size_t>(j * w + i)] != 0; }

    bool anyWithin(glm::vec2 p, float radius) const {
        for (int j = row(p.y - radius); j <= row(p.y + radius); ++j)
            for (int i = column(p.x - radius); i <= column(p.x + radius); ++i) {
                const glm::vec2 d = centre(i, j) - p;
                if (at(i, j) && d.x * d.x + d.y * d.y <= radius * radius) return true;
            }
        return false;
    }
};

Grid flood(const HouseData& house, const Floor& floor) {
    Box2 all = floorBox(house.rooms[0]);
    for (const Room& room : house.rooms) {
        const Box2 b = floorBox(room);
        all = {std::min(all.minX, b.minX), std::min(all.minZ, b.minZ), std::max(all.maxX, b.maxX),
               std::max(all.maxZ, b.maxZ)};
    }
    Grid g;
    g.x0 = all.minX;
    g.z0 = all.minZ;
    g.w = static_cast<int>(std::ceil((all.maxX - all.minX) / kCell));
    g.h = static_cast<int>(std::ceil((all.maxZ - all.minZ) / kCell));
    g.reached.assign(static_cast<size_t>(g.w * g.h), 0);
    std::vector<char> known(g.reached.size(), 0);
    std::queue<std::pair<int, int>> next;
    const auto visit = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= g.w || j >= g.h) return;
        const size_t k = static_cast<size_t>(j * g.w + i);
        if (known[k]) return;
        known[k] = 1;
        if (!floor.open(g.centre(i, j))) return;
        g.reached[k] = 1;
        next.push({i, j});
    };
    visit(g.column(house.spawn.position.x), g.row(house.spawn.position.y));
    while (!next.empty()) {
        const auto [i, j] = next.front();
        next.pop();
        visit(i + 1, j);
        visit(i - 1, j);
        visit(i, j + 1);
        visit(i, j - 1);
    }
    return g;
}

glm::vec2 onWall(const Room& room, const WallRect& place) {
    const WallLine line = wallLine(room, place.side);
    const Span s = worldSpan(room, place);
    const float along = 0.5f * (s.from + s.to);
    return line.alongX ? glm::vec2(along, line.at) : glm::vec2(line.at, along);
}

}  // namespace

void walkable(const HouseData& house) {
    const Grid grid = flood(house, Floor(house));
    for (const Room& room : house.rooms) {
        // Standing in the doorway is not being in the room: look past the reach of the passages.
        const Box2 b = innerBox(room).grown(-(kCapsuleRadius + 2 * kCell));
        bool entered = false;
        for (int j = grid.row(b.minZ); j <= grid.row(b.maxZ) && !entered; ++j)
            for (int i = grid.column(b.minX); i <= grid.column(b.maxX) && !entered; ++i)
                entered = grid.at(i, j) && b.contains(grid.centre(i, j));
        if (!entered) fail(roomWhere(room), "cannot be walked into from the spawn point: furniture closes the way");
        for (size_t n = 0; n < room.items.size(); ++n) {
            const WorkItem& item = room.items[n];
            glm::vec2 p = item.position;
            if (item.onWall) p = onWall(room, item.wall);
            if (item.kind == ItemKind::DirtyWindow)
                p = onWall(room, room.openings[static_cast<size_t>(item.window)].place);
            if (!grid.anyWithin(p, kReach))
                fail(roomWhere(room) + ": " + itemWhere(room, static_cast<int>(n)),
                     "is out of reach: the player cannot walk to within " + num(kReach) + " m of it");
        }
    }
}

}  // namespace rv::house::check
