// Doors: a frame volume over the doorway with the jambs, the threshold and the stops, the leaf
// hinged on its pivot, and the handle.
//
// The frame is seen from both rooms (its portal holds it), so it carries both rooms' halves of
// the reveal and the stops the leaf shuts against: with the leaf shut nothing of the room behind
// shows round it, and the renderer may skip that room.
//
// The game swings a leaf by turning it to local y = 90 (open) and back to 0 (closed), and
// presses the handle by turning it to local z = 45. A positive turn about y is clockwise seen
// from above, so a leaf whose hinge side needs it to turn the other way into its room stands
// in a frame that is upside down (turned half about its forward axis): the same local turn is
// then counter-clockwise in the world. Leaf and handle are modelled in door terms (along the
// leaf from the hinge, up, towards the room) and mapped into the frame, so both kinds look and
// work alike.
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "game/activities/house_layout.h"
#include "game/core/tags.h"
#include "platform/physics/colliders.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/house/house_geometry.h"
#include "scenes/layout_slot.h"

namespace rv::scenes::build {
namespace {

constexpr float kLeafThickness = 0.04f;
constexpr float kLeafGap = 0.003f;  // between leaf and jamb
constexpr float kFloorGap = 0.008f;
constexpr float kLeafRecess = 0.005f;  // the leaf's room face behind the wall face
constexpr float kHandleHeight = 1.0f;
constexpr float kHandleFromEdge = 0.07f;
constexpr float kStopWidth = 0.015f;  // from the jamb's face, over the leaf's edge
constexpr float kStopDepth = 0.013f;
constexpr float kStopClearance = 0.001f;  // between the stop and the shut leaf

// Door terms to frame terms: along and up keep or flip together, towards the room is the
// frame's -z (or +z upside down).
glm::mat4 doorToFrame(float s) {
    return glm::mat4(glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, s, 0), glm::vec3(0, 0, -s)));
}
glm::vec3 toFrame(float s, glm::vec3 p) { return {s * p.x, s * p.y, -s * p.z}; }

// The jamb linings of both halves of the reveal, the threshold across them, and the stops on
// the far side of the shut leaf, in the frame's space.
Model frameModel(const Primitives& prims, const WallFrame& f, house::Span span, float top,
                 const glm::mat4& roomToFrame) {
    Parts p(prims);
    p.setFrame(roomToFrame);
    auto add = [&](Slot slot, float a0, float a1, float y0, float y1, float d0, float d1, unsigned faces) {
        const glm::vec3 a = f.at(a0, y0, d0), b = f.at(a1, y1, d1);
        p.box(slot, glm::min(a, b), glm::max(a, b), faces);
    };
    const float t = house::kWallThickness, reach = t + kCasingDepth;
    const unsigned inner = faceOf(f.inward), outer = faceOf(-f.inward);
    const unsigned toStart = faceOf(-f.along), toEnd = faceOf(f.along);
    // Depths from the wall line into the room that lists the door, and out of it.
    const float halves[2][2] = {{0.f, reach}, {-reach, 0.f}};
    for (int i = 0; i < 2; ++i) {
        const float d0 = halves[i][0], d1 = halves[i][1];
        const unsigned room = i == 0 ? inner : outer;
        add(Slot::Trim, span.from, span.from + kJamb, 0, top - kJamb, d0, d1, room | toEnd);
        add(Slot::Trim, span.to - kJamb, span.to, 0, top - kJamb, d0, d1, room | toStart);
        add(Slot::Trim, span.from, span.to, top - kJamb, top, d0, d1, room | NegY);
    }
    // A threshold across both leaves covers the seam where the two rooms' floors meet.
    add(Slot::Door, span.from, span.to, 0, kThreshold, -t, t, PosY | inner | outer);
    // The stops: round the leaf on the side it does not swing to.
    const float back = t - kLeafRecess - kLeafThickness - kStopClearance, d0 = back - kStopDepth;
    const float in0 = span.from + kJamb, in1 = span.to - kJamb;
    add(Slot::Trim, in0, in0 + kStopWidth, kThreshold, top - kJamb, d0, back, AllFaces);
    add(Slot::Trim, in1 - kStopWidth, in1, kThreshold, top - kJamb, d0, back, AllFaces);
    add(Slot::Trim, in0 + kStopWidth, in1 - kStopWidth, top - kJamb - kStopWidth, top - kJamb, d0, back, AllFaces);
    add(Slot::Trim, in0 + kStopWidth, in1 - kStopWidth, kThreshold, kFloorGap + kStopWidth, d0, back, AllFaces);
    return p.build("Door frame");
}

Model leafModel(const Primitives& prims, float s, float wl, float hl) {
    Parts p(prims);
    p.setFrame(doorToFrame(s));
    const float t = kLeafThickness;
    p.box(Slot::Door, {0, kFloorGap, -t}, {wl, hl, 0});
    // Two raised panels on each face.
    const float inset = 0.1f, rise = 0.008f;
    const float bands[2][2] = {{0.15f, 0.95f}, {1.1f, hl - 0.15f}};
    for (const auto& band : bands) {
        if (band[1] - band[0] < 0.2f) continue;
        p.box(Slot::DoorPanel, {inset, band[0], 0}, {wl - inset, band[1], rise}, AllFaces & ~NegZ);
        p.box(Slot::DoorPanel, {inset, band[0], -t - rise}, {wl - inset, band[1], -t}, AllFaces & ~PosZ);
    }
    // Hinge knuckles on the pivot line, on the room side.
    for (float y : {0.25f, hl - 0.25f}) p.cylinder(Slot::Metal, {0, y, 0}, {0.022f, 0.1f, 0.022f});
    return p.build("Door leaf");
}

// Lever handles on both faces, pointing towards the hinge, about the spindle at the origin.
Model handleModel(const Primitives& prims, float s) {
    Parts p(prims);
    p.setFrame(doorToFrame(s));
    const float face = kLeafThickness * 0.5f;
    p.cylinder(Slot::Chrome, {0, 0, 0}, {0.016f, 2 * face + 0.1f, 0.016f}, {90, 0, 0});
    for (float side : {1.f, -1.f}) {
        p.cylinder(Slot::Chrome, {0, 0, side * (face + 0.003f)}, {0.055f, 0.006f, 0.055f}, {90, 0, 0});
        const float z0 = side * (face + 0.032f), z1 = side * (face + 0.05f);
        p.box(Slot::Chrome, {-0.12f, -0.009f, std::min(z0, z1)}, {0.008f, 0.009f, std::max(z0, z1)});
        p.sphere(Slot::Chrome, {-0.12f, 0, (z0 + z1) * 0.5f}, {0.024f, 0.024f, 0.024f});
    }
    return p.build("Door handle");
}

void buildDoor(BuildContext& ctx, const house::Room& room, const house::Opening& o, Object& roomObject) {
    const WallFrame f = wallFrame(room, o.place.side);
    const house::Span span = house::worldSpan(room, o.place);
    const float w = span.to - span.from, h = o.place.height;
    const glm::vec3 up(0, 1, 0), n = f.inward;
    const glm::vec3 d = o.hinge == house::Hinge::Start ? f.along : -f.along;  // from the hinge across the leaf
    const float s = glm::determinant(glm::mat3(d, up, -n)) > 0 ? 1.f : -1.f;
    const glm::quat turn = glm::quat_cast(glm::mat3(s * d, s * up, -s * n));

    Object& frame = ctx.object(kDoorFrameName, roomObject, Layers::Default);
    const glm::vec3 centre = f.at((span.from + span.to) * 0.5f, 0, 0);
    frame.transform().setLocalPosition(centre);
    frame.transform().setLocalRotation(turn);
    const glm::mat4 roomToFrame = glm::inverse(glm::translate(glm::mat4(1.f), centre) * glm::mat4_cast(turn));
    const float top = o.place.bottom + h;
    // Its own model: the threshold's texture runs in house space, as the floors' does.
    const house::FloorRect& fr = room.floor;
    std::string key = "door frame";
    for (float v : {fr.x, fr.z, fr.width, fr.depth, span.from, span.to, top, static_cast<float>(o.place.side), s}) {
        key += ' ';
        key += std::to_string(v);
    }
    ctx.draw(frame, ctx.model(key, [&] { return frameModel(ctx.prims, f, span, top, roomToFrame); }), {&room, nullptr});
    frame.setStatic(true);
    // The volume reaches as far as the leaf swings, on both sides.
    const float reach = std::max(w + 0.1f, 0.7f);
    frame
        .addComponent<BoxCollider>(glm::vec3(w + 0.1f, h, 2 * reach + 2 * house::kWallThickness),
                                   glm::vec3(0, s * h * 0.5f, 0))
        .setTrigger(true);

    const float hingeAlong = o.hinge == house::Hinge::Start ? span.from + kJamb + kLeafGap : span.to - kJamb - kLeafGap;
    const glm::vec3 pivot = f.at(hingeAlong, 0, house::kWallThickness - kLeafRecess);
    const float wl = w - 2 * (kJamb + kLeafGap), hl = h - kJamb - kLeafGap;

    Object& door = ctx.object(kDoorName, frame, GameLayers::Objects);
    door.setTag(game::tags::kDoor);
    atSlot(door, game::house_layout::kDoorLeaf);
    door.transform().setLocalPosition(glm::inverse(turn) * (pivot - centre));
    const Model& leaf = ctx.model("door " + std::to_string(wl) + " " + std::to_string(hl) + " " + std::to_string(s),
                                  [&] { return leafModel(ctx.prims, s, wl, hl); });
    ctx.draw(door, leaf, {&room, nullptr});
    const glm::vec3 leafCentre(wl * 0.5f, (kFloorGap + hl) * 0.5f, -kLeafThickness * 0.5f);
    door.addComponent<BoxCollider>(glm::vec3(wl, hl - kFloorGap, kLeafThickness), toFrame(s, leafCentre));

    Object& handle = ctx.object(kHandleName, door, GameLayers::Objects);
    atSlot(handle, game::house_layout::kDoorHandle);
    handle.transform().setLocalPosition(toFrame(s, {wl - kHandleFromEdge, kHandleHeight, -kLeafThickness * 0.5f}));
    ctx.draw(handle, ctx.model("handle " + std::to_string(s), [&] { return handleModel(ctx.prims, s); }),
             {&room, nullptr});

    ctx.hook("door hook", [&] {
        if (ctx.hooks.onDoor) ctx.hooks.onDoor(frame, door, o);
    });
}

}  // namespace

void buildDoors(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    for (const house::Opening& o : room.openings)
        if (o.kind == house::OpeningKind::Door) buildDoor(ctx, room, o, roomObject);
}

}  // namespace rv::scenes::build
