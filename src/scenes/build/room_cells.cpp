// Rooms as the renderer's visibility cells, and their door, doorway and window openings as the
// portals between them (or to the outside), so a frame skips the rooms the view cannot reach.
// The door frame and the window objects hold what is seen from both sides of their opening.
// A shut door shuts its portal: the frame carries both rooms' halves of the reveal and the stops
// round the leaf, so nothing of the room behind shows round a shut leaf.
#include <glm/common.hpp>

#include "platform/render/visibility.h"
#include "platform/scene/engine.h"
#include "scenes/build/build_context.h"
#include "scenes/house/house_geometry.h"

namespace rv::scenes::build {
namespace {

// A world box expressed in an object's space (the house turns only by right angles, so the
// box stays exact).
Aabb toLocal(const Object& o, const Aabb& world) {
    return world.transformed(glm::inverse(o.transform().localToWorld()));
}

}  // namespace

void buildRoomCells(BuildContext& ctx, const std::vector<Object*>& rooms) {
    const house::HouseData& house = ctx.house;
    std::vector<RenderCell*> cells;
    for (size_t r = 0; r < rooms.size(); ++r) {
        // Inside the room's own wall leaves: an eye in a doorway is in no room, and sees all.
        const house::Box2 in = house::innerBox(house.rooms[r]).grown(0.02f);
        RenderCell& cell = rooms[r]->addComponent<RenderCell>();
        cell.bounds = toLocal(*rooms[r], {{in.minX, -1.f, in.minZ}, {in.maxX, house.ceilingHeight + 1.f, in.maxZ}});
        cells.push_back(&cell);
    }
    for (size_t r = 0; r < rooms.size(); ++r) {
        const house::Room& room = house.rooms[r];
        Object& roomObject = *rooms[r];
        std::vector<Object*> doorFrames;
        for (int i = 0; i < roomObject.childCount(); ++i)
            if (Object* c = roomObject.child(i); c && c->name() == kDoorFrameName) doorFrames.push_back(c);
        size_t door = 0;
        for (const house::Opening& o : room.openings) {
            const WallFrame f = wallFrame(room, o.place.side);
            const house::Span span = house::worldSpan(room, o.place);
            const float depth = house::kWallThickness + 0.05f;
            const glm::vec3 p = f.at(span.from, o.place.bottom, -depth),
                            q = f.at(span.to, o.place.bottom + o.place.height, depth);
            const Aabb world{glm::min(p, q), glm::max(p, q)};
            int other = o.otherRoom;
            Object* holder = &roomObject;
            Object* leaf = nullptr;
            if (o.kind == house::OpeningKind::Window) {
                other = house::roomBehind(house, static_cast<int>(r), o.place.side, span);
                holder = roomObject.findChild("Window " + o.name);
            } else if (o.kind == house::OpeningKind::Door) {
                holder = door < doorFrames.size() ? doorFrames[door] : nullptr;
                ++door;
                if (holder) leaf = holder->findChild(kDoorName);
            }
            if (!holder) holder = &roomObject;
            RenderPortal& portal = holder->addComponent<RenderPortal>();
            portal.from = cells[r];
            portal.to =
                other >= 0 && static_cast<size_t>(other) < cells.size() ? cells[static_cast<size_t>(other)] : nullptr;
            portal.bounds = toLocal(*holder, world);
            portal.inward = glm::inverse(glm::mat3(holder->transform().localToWorld())) * f.inward;
            portal.holdsContents = holder != &roomObject;
            // Shut at the leaf's rest (local turn 0), open from the first half degree of a swing.
            if (leaf) portal.blocker = leaf;
        }
    }
}

}  // namespace rv::scenes::build
