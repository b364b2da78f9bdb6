// The floor plan a house template carries for the map and the room pictures, from its file.
#include "scenes/hooks/plan_hooks.h"
#include "game/reveal/house_plan.h"
#include "platform/scene/object.h"

namespace rv::scenes {

// Copies the rooms and passages of a house file into a plan component added to the house's root
// object, as floor points (x, z). Rooms go in first and in file order, so the room numbers kept
// with each opening index the plan's own room list. The other room's number is set by the house
// check, and stays -1 if that has not run.
game::HousePlan& attachHousePlan(Object& houseRoot, const house::HouseData& data) {
    auto& plan = houseRoot.addComponent<game::HousePlan>();
    for (const house::Room& r : data.rooms)
        plan.rooms.push_back({r.objectName(), {r.floor.x, r.floor.z}, {r.floor.maxX(), r.floor.maxZ()}});
    for (size_t i = 0; i < data.rooms.size(); ++i) {
        const house::FloorRect& f = data.rooms[i].floor;
        for (const house::Opening& o : data.rooms[i].openings) {
            // Windows join no second room, so the plan holds doors and doorways alone.
            if (o.kind == house::OpeningKind::Window) continue;
            // Distances from the wall's west or south end: in a room at x = 2, a north door with
            // offset 1 and width 0.9 runs from x = 3 to 3.9.
            const float a = o.place.offset, b = o.place.offset + o.place.width;
            game::PlanOpening p;
            switch (o.place.side) {
                case house::Side::North: p.from = {f.x + a, f.maxZ()}, p.to = {f.x + b, f.maxZ()}; break;
                case house::Side::South: p.from = {f.x + a, f.z}, p.to = {f.x + b, f.z}; break;
                case house::Side::East: p.from = {f.maxX(), f.z + a}, p.to = {f.maxX(), f.z + b}; break;
                case house::Side::West: p.from = {f.x, f.z + a}, p.to = {f.x, f.z + b}; break;
            }
            // The room that lists the opening; a door is listed in one room only, so it enters the
            // plan once.
            p.roomA = static_cast<int>(i);
            p.roomB = o.otherRoom;
            p.leaf = o.kind == house::OpeningKind::Door;
            plan.openings.push_back(p);
        }
    }
    return plan;
}

}  // namespace rv::scenes
