// A room's shell: floor, walls with their openings cut out, skirting, cornice, door and window
// frames, ceiling, ceiling lamp and the room volume.
#include <algorithm>

#include "game/core/tags.h"
#include "platform/physics/colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/build/wall_layout.h"
#include "scenes/house/house_geometry.h"

namespace rv::scenes::build {
namespace {

using house::kWallThickness;
constexpr float kEps = 1e-3f;
constexpr float kCorniceHeight = 0.05f, kCorniceDepth = 0.025f;
constexpr house::Side kSides[] = {house::Side::North, house::Side::South, house::Side::East, house::Side::West};

// Walls are laid out in wall terms (along the line, up, depth from the line into the room);
// this turns a stretch of that into a world box and names its faces.
struct WallBoxes {
    const WallFrame& f;
    Parts& parts;
    unsigned inner() const { return faceOf(f.inward); }
    unsigned outer() const { return faceOf(-f.inward); }
    unsigned towardStart() const { return faceOf(-f.along); }
    unsigned towardEnd() const { return faceOf(f.along); }
    // World box of a stretch: centre and size.
    std::pair<glm::vec3, glm::vec3> world(float a0, float a1, float y0, float y1, float d0, float d1) const {
        const glm::vec3 p = f.at(a0, y0, d0), q = f.at(a1, y1, d1);
        return {(p + q) * 0.5f, glm::abs(q - p)};
    }
    void add(Slot slot, float a0, float a1, float y0, float y1, float d0, float d1, unsigned faces) const {
        const glm::vec3 p = f.at(a0, y0, d0), q = f.at(a1, y1, d1);
        parts.box(slot, glm::min(p, q), glm::max(p, q), faces);
    }
};

struct Hole {
    float from, to, bottom, top;
    bool window;
    bool door;  // with a leaf: its jambs and threshold go with the door frame (doors.cpp)
    bool ours;  // listed by this room (a doorway is built once, by the room listing it)
};

std::vector<Hole> holesOf(const house::HouseData& house, int r, house::Side side) {
    std::vector<Hole> out;
    for (const house::WallHole& h : house::holesInWall(house, r, side)) {
        const auto kind = house.rooms[static_cast<size_t>(h.room)].openings[static_cast<size_t>(h.opening)].kind;
        out.push_back({h.span.from, h.span.to, h.bottom, h.top, kind == house::OpeningKind::Window,
                       kind == house::OpeningKind::Door, h.room == r});
    }
    return out;
}

// The wall leaf itself: solid pieces around the holes, each with a box collider.
void wallLeaf(BuildContext& ctx, int r, const WallBoxes& b, house::Span extent, const std::vector<Hole>& holes,
              Object& walls) {
    const float top = ctx.house.ceilingHeight, t = kWallThickness;
    const bool alongX = b.f.axis == 0;
    std::vector<WallCut> cuts;
    cuts.reserve(holes.size());
    for (const Hole& h : holes) cuts.push_back({h.from, h.to, h.bottom, h.top});
    for (const WallCut& p : cutWall({extent.from, extent.to, -kFloorDepth, top}, cuts)) {
        const bool fullHeight = p.bottom < -kFloorDepth + kEps && p.top > top - kEps;
        b.add(Slot::Wall, p.from, p.to, p.bottom, p.top, 0, t, b.inner());
        b.add(p.top > top - kEps ? Slot::WallTop : Slot::Wall, p.from, p.to, p.bottom, p.top, 0, t, PosY);
        if (p.bottom > -kFloorDepth + kEps) b.add(Slot::Wall, p.from, p.to, p.bottom, p.top, 0, t, NegY);
        if (house::roomBehind(ctx.house, r, b.f.side, {p.from, p.to}) < 0)
            b.add(Slot::Exterior, p.from, p.to, p.bottom, p.top, 0, t, b.outer());
        if (fullHeight) {
            // Ends at a hole are its reveal; the ends of north and south leaves are the corners.
            const bool atStart = p.from <= extent.from + kEps, atEnd = p.to >= extent.to - kEps;
            if (!atStart || alongX)
                b.add(atStart ? Slot::Exterior : Slot::Wall, p.from, p.to, p.bottom, p.top, 0, t, b.towardStart());
            if (!atEnd || alongX)
                b.add(atEnd ? Slot::Exterior : Slot::Wall, p.from, p.to, p.bottom, p.top, 0, t, b.towardEnd());
        }
        const auto [centre, size] = b.world(p.from, p.to, p.bottom, p.top, 0, t);
        walls.addComponent<BoxCollider>(size, centre);
    }
}

// Skirting along the foot of the wall and cornice along its top, on the room side.
void skirtingAndCornice(BuildContext& ctx, const WallBoxes& b, house::Span face, const std::vector<Hole>& holes) {
    const float t = kWallThickness, top = ctx.house.ceilingHeight;
    const bool alongX = b.f.axis == 0;
    // East and west runs stop short of the north and south ones, so corners do not overlap.
    const float skirtInset = alongX ? 0.f : kSkirtingDepth, corniceInset = alongX ? 0.f : kCorniceDepth;
    std::vector<std::pair<float, float>> gaps;
    for (const Hole& h : holes)
        if (!h.window) gaps.emplace_back(h.from - kCasingWidth, h.to + kCasingWidth);
    for (const auto& [a0, a1] : spansOutside(face.from + skirtInset, face.to - skirtInset, gaps))
        b.add(Slot::Trim, a0, a1, 0, kSkirtingHeight, t, t + kSkirtingDepth,
              b.inner() | PosY | b.towardStart() | b.towardEnd());
    b.add(Slot::Cornice, face.from + corniceInset, face.to - corniceInset, top - kCorniceHeight, top, t,
          t + kCorniceDepth, b.inner() | NegY);
}

// Frames around the openings on the room side, and on the outside of outside walls.
void openingFrames(BuildContext& ctx, int r, const WallBoxes& b, const std::vector<Hole>& holes) {
    const float t = kWallThickness, cw = kCasingWidth, cd = kCasingDepth;
    const unsigned sides = b.towardStart() | b.towardEnd();
    for (const Hole& h : holes) {
        if (!h.window) {
            // Casing legs and head, and (for a doorway) the jamb lining of this room's half of the reveal.
            b.add(Slot::Trim, h.from - cw, h.from, 0, h.top, t, t + cd, b.inner() | sides);
            b.add(Slot::Trim, h.to, h.to + cw, 0, h.top, t, t + cd, b.inner() | sides);
            b.add(Slot::Trim, h.from - cw, h.to + cw, h.top, h.top + cw, t, t + cd, b.inner() | sides | PosY | NegY);
            if (h.door) continue;
            b.add(Slot::Trim, h.from, h.from + kJamb, 0, h.top - kJamb, 0, t + cd, b.inner() | b.towardEnd());
            b.add(Slot::Trim, h.to - kJamb, h.to, 0, h.top - kJamb, 0, t + cd, b.inner() | b.towardStart());
            b.add(Slot::Trim, h.from, h.to, h.top - kJamb, h.top, 0, t + cd, b.inner() | NegY);
            // A threshold across both leaves covers the seam where the two rooms' floors meet.
            if (h.ours) b.add(Slot::Door, h.from, h.to, 0, kThreshold, -t, t, PosY | b.inner() | b.outer());
            continue;
        }
        // Window: casing, a sill board with an apron under it.
        const float stool = 0.03f;
        b.add(Slot::Trim, h.from - cw, h.from, h.bottom, h.top, t, t + cd, b.inner() | sides);
        b.add(Slot::Trim, h.to, h.to + cw, h.bottom, h.top, t, t + cd, b.inner() | sides);
        b.add(Slot::Trim, h.from - cw, h.to + cw, h.top, h.top + cw, t, t + cd, b.inner() | sides | PosY | NegY);
        b.add(Slot::Trim, h.from - cw - stool, h.to + cw + stool, h.bottom - stool, h.bottom + 0.005f, t - 0.01f,
              t + 0.05f, b.inner() | sides | PosY | NegY);
        b.add(Slot::Trim, h.from - cw, h.to + cw, h.bottom - stool - 0.07f, h.bottom - stool, t, t + 0.012f,
              b.inner() | sides | NegY);
        if (house::roomBehind(ctx.house, r, b.f.side, {h.from, h.to}) >= 0) continue;
        // Outside: a slim frame and a sill that sheds the rain.
        const float ew = 0.05f, ed = 0.012f;
        b.add(Slot::ExteriorTrim, h.from - ew, h.from, h.bottom, h.top, -ed, 0, b.outer() | sides);
        b.add(Slot::ExteriorTrim, h.to, h.to + ew, h.bottom, h.top, -ed, 0, b.outer() | sides);
        b.add(Slot::ExteriorTrim, h.from - ew, h.to + ew, h.top, h.top + ew, -ed, 0, b.outer() | sides | PosY | NegY);
        b.add(Slot::ExteriorTrim, h.from - ew - 0.03f, h.to + ew + 0.03f, h.bottom - 0.05f, h.bottom, -0.06f, 0.02f,
              b.outer() | sides | PosY | NegY);
    }
}

void buildWalls(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    Object& walls = ctx.object(kWallsName, roomObject, GameLayers::Walls);
    walls.setStatic(true);
    Parts parts = ctx.parts();
    for (house::Side side : kSides) {
        const WallFrame f = wallFrame(room, side);
        const WallBoxes b{f, parts};
        const house::WallLine line = house::wallLine(room, side);
        // North and south leaves run the whole side; east and west ones fit between them.
        const house::Span extent = line.alongX ? line.extent : house::innerSpan(room, side);
        const std::vector<Hole> holes = holesOf(ctx.house, r, side);
        wallLeaf(ctx, r, b, extent, holes, walls);
        skirtingAndCornice(ctx, b, house::innerSpan(room, side), holes);
        openingFrames(ctx, r, b, holes);
    }
    ctx.draw(walls, parts.build(room.objectName() + " walls"), {&room, nullptr});
}

void buildFloorAndCeiling(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    const house::FloorRect& f = room.floor;
    const float top = ctx.house.ceilingHeight;
    const glm::vec3 centre(f.x + f.width * 0.5f, 0, f.z + f.depth * 0.5f);

    Object& floor = ctx.object(kFloorName, roomObject, GameLayers::Floor);
    floor.setTag(game::tags::kFloor);
    floor.setStatic(true);
    Parts fp = ctx.parts();
    fp.quad(Slot::Floor, {f.x, 0, f.z}, {f.width, 0, 0}, {0, 0, f.depth});
    ctx.draw(floor, fp.build(room.objectName() + " floor"), {&room, nullptr});
    floor.addComponent<BoxCollider>(glm::vec3(f.width, kFloorDepth, f.depth),
                                    centre - glm::vec3(0, kFloorDepth * 0.5f, 0));

    Object& ceiling = ctx.object(kCeilingName, roomObject, GameLayers::Walls);
    ceiling.setStatic(true);
    Parts cp = ctx.parts();
    cp.quad(Slot::Ceiling, {f.x, top, f.maxZ()}, {f.width, 0, 0}, {0, 0, -f.depth});
    ctx.draw(ceiling, cp.build(room.objectName() + " ceiling"), {&room, nullptr});
    // The sun comes in as if through the roof: the ceiling and its lamp cast nothing.
    ceiling.getComponent<MeshRenderer>()->castShadows = false;
    ceiling.addComponent<BoxCollider>(glm::vec3(f.width, kFloorDepth, f.depth),
                                      centre + glm::vec3(0, top + kFloorDepth * 0.5f, 0));

    Object& lamp = ctx.object(kCeilingLampName, roomObject, Layers::Default);
    lamp.setStatic(true);
    lamp.transform().setLocalPosition(centre + glm::vec3(0, top, 0));
    const Model& lampModel = ctx.model("ceiling lamp", [&] {
        Parts p = ctx.parts();
        p.cylinder(Slot::LampRim, {0, -0.012f, 0}, {0.5f, 0.024f, 0.5f});
        p.sphere(Slot::LampGlow, {0, -0.024f, 0}, {0.42f, 0.13f, 0.42f});
        return p.build("Ceiling lamp");
    });
    ctx.draw(lamp, lampModel, {&room, nullptr});
    lamp.getComponent<MeshRenderer>()->castShadows = false;

    Object& volume = ctx.object(kRoomVolumeName, roomObject, Layers::IgnoreRaycast);
    volume.transform().setLocalPosition(centre);
    volume.addComponent<BoxCollider>(glm::vec3(f.width, top, f.depth), glm::vec3(0, top * 0.5f, 0)).setTrigger(true);
}

}  // namespace

void buildRoomShell(BuildContext& ctx, int room, Object& roomObject) {
    buildFloorAndCeiling(ctx, room, roomObject);
    buildWalls(ctx, room, roomObject);
}

}  // namespace rv::scenes::build
