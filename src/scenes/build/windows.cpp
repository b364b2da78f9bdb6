// Windows: a frame with glass in each window hole, facing into the room.
#include "game/core/game_facts.h"
#include "platform/physics/colliders.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/house/house_geometry.h"

namespace rv::scenes::build {

// Builds the mesh around the centre of the opening, with x across, y up and z through the wall, so
// the caller can place it by the hole's midpoint. The uprights run the full height and the rails
// fit between them.
Model windowModel(const Primitives& prims, float w, float h) {
    Parts p(prims);
    const float fb = kWindowFrame, fd = 0.035f, x0 = -w * 0.5f, x1 = w * 0.5f, y0 = -h * 0.5f, y1 = h * 0.5f;
    p.box(Slot::Trim, {x0, y0, -fd}, {x0 + fb, y1, fd});
    p.box(Slot::Trim, {x1 - fb, y0, -fd}, {x1, y1, fd});
    // The rails' ends butt against the uprights, so their PosX and NegX faces are left out.
    p.box(Slot::Trim, {x0 + fb, y1 - fb, -fd}, {x1 - fb, y1, fd}, PosZ | NegZ | NegY);
    p.box(Slot::Trim, {x0 + fb, y0, -fd}, {x1 - fb, y0 + fb, fd}, PosZ | NegZ | PosY);
    // Wide windows get a mullion, tall ones a transom with a top light.
    const float bar = 0.02f;
    if (w >= 1.0f) p.box(Slot::Trim, {-bar, y0 + fb, -0.025f}, {bar, y1 - fb, 0.025f}, PosZ | NegZ | PosX | NegX);
    if (h >= 1.25f) {
        // The transom is measured down from the top: at h = 1.3, y1 is 0.65 and the bar is centred
        // at 0.33. It is slightly shallower than the mullion, so their front faces do not coincide
        // where they cross.
        const float ty = y1 - 0.32f;
        p.box(Slot::Trim, {x0 + fb, ty - bar, -0.022f}, {x1 - fb, ty + bar, 0.022f}, PosZ | NegZ | PosY | NegY);
    }
    p.box(Slot::Glass, {x0 + fb, y0 + fb, -0.003f}, {x1 - fb, y1 - fb, 0.003f}, PosZ | NegZ);
    return p.build("Window");
}

// Handles the windows this room lists itself; r must be a valid room index, as it is used
// unchecked.
void buildWindows(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    for (const house::Opening& o : room.openings) {
        if (o.kind != house::OpeningKind::Window) continue;
        const WallFrame f = wallFrame(room, o.place.side);
        const house::Span span = house::worldSpan(room, o.place);
        const float w = o.place.width, h = o.place.height;
        Object& window = ctx.object("Window " + o.name, roomObject, GameLayers::Walls);
        window.setStatic(true);
        // Half the wall thickness puts the centre of the frame midway through the leaf, level with
        // the middle of the hole.
        window.transform().setLocalPosition(
            f.at((span.from + span.to) * 0.5f, o.place.bottom + h * 0.5f, house::kWallThickness * 0.5f));
        window.transform().setLocalRotation(math::lookRotation(f.inward));
        // The mesh depends on nothing but width and height, so both go into the key; windows of
        // equal size ask for the same model, whichever wall they are on.
        const Model& m = ctx.model("window " + std::to_string(w) + " " + std::to_string(h),
                                   [&] { return windowModel(ctx.prims, w, h); });
        ctx.draw(window, m, {&room, nullptr});
        // Thin enough to stay behind a dirty window's grime on the room side of the glass.
        window.addComponent<BoxCollider>(glm::vec3(w, h, 0.03f));
    }
}

}  // namespace rv::scenes::build
