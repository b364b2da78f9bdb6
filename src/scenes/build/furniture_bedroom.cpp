// Bedroom and study pieces: bed, nightstand, wardrobe, dresser, desk, chair.
#include <algorithm>

#include "scenes/build/furniture_models.h"

namespace rv::scenes::build::furniture {

// The origin is the middle of the footprint at floor level, with the headboard at -z. Frame and
// mattress heights are shares of h, so they stack in order at any height: h = 0.6 gives legs to
// 0.1, frame to 0.3 and mattress to 0.492.
void bed(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f;
    const float base = std::min(0.1f, h * 0.18f), frameTop = h * 0.5f, mattress = h * 0.82f;
    // The cover first: it is what the bed looks like.
    p.box(Slot::Look, {-hw + 0.015f, frameTop + 0.03f, -hd + 0.55f}, {hw - 0.015f, mattress + 0.02f, hd - 0.02f});
    // The turned-down edge stands 3 mm wider and 8 mm higher than the cover, so their faces never
    // share a plane and flicker.
    p.box(Slot::LookLight, {-hw + 0.012f, mattress - 0.01f, -hd + 0.5f}, {hw - 0.012f, mattress + 0.028f, -hd + 0.64f});
    // Inset further than the cover, which hides it except for the strip between the headboard and
    // the fold.
    p.box(Slot::Linen, {-hw + 0.04f, frameTop, -hd + 0.07f}, {hw - 0.04f, mattress, hd - 0.04f});
    // A throw over the foot end in an accent colour, so a white bed still has some cheer.
    const float throwLength = std::min(0.5f, d * 0.25f);
    // Outermost of the bedding layers at the sides, top and foot, so it shows over the cover
    // without cutting into it.
    p.box(Slot::Cushion, {-hw + 0.006f, frameTop + 0.04f, hd - 0.012f - throwLength},
          {hw - 0.006f, mattress + 0.034f, hd - 0.012f}, AllFaces & ~NegY);
    p.box(Slot::Wood, {-hw, base, -hd}, {hw, frameTop, hd});
    legs(p, Slot::WoodDark, w, d, 0.04f, 0.07f, 0, base);
    p.box(Slot::LookDark, {-hw, base, -hd}, {hw, h, -hd + 0.06f});
    const int pillows = w >= 1.3f ? 2 : 1;
    // Two pillows share the width less margins, capped at 0.62: w = 1.4 gives 0.58 each, centred
    // at -0.32 and 0.32, which leaves 6 cm between them.
    const float pw = std::min(0.62f, (w - 0.16f) / static_cast<float>(pillows) - 0.04f);
    for (int i = 0; i < pillows; ++i) {
        const float x = pillows == 1 ? 0.f : (i == 0 ? -1.f : 1.f) * (pw * 0.5f + 0.03f);
        // The centre is only 3.5 cm above the mattress, so the underside sinks in and the pillow
        // looks as if it rests there.
        p.sphere(Slot::Pillow, {x, mattress + 0.035f, -hd + 0.27f},
                 {pw, std::min(0.11f, h - mattress - 0.005f) * 1.4f, 0.34f});
    }
}

void nightstand(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, feet = 0.06f;
    p.box(Slot::Look, {-hw + 0.01f, feet, -hd}, {hw - 0.01f, h - 0.025f, hd - 0.02f}, AllFaces & ~NegY);
    p.box(Slot::LookLight, {-hw, h - 0.025f, -hd}, {hw, h, hd});
    legs(p, Slot::WoodDark, w, d, 0.02f, 0.035f, 0, feet, true);
    // Halves the space between feet and top for two equal drawers: h = 0.55 puts the split at
    // 0.2925.
    const float mid = (feet + h - 0.025f) * 0.5f;
    for (auto [y0, y1] : {std::pair{feet, mid}, std::pair{mid, h - 0.025f}}) {
        front(p, Slot::LookLight, -hw + 0.02f, hw - 0.02f, y0, y1, hd - 0.005f);
        knob(p, {0, (y0 + y1) * 0.5f, hd - 0.005f});
    }
}

void wardrobe(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, plinth = 0.08f, crown = 0.04f;
    p.box(Slot::Look, {-hw, plinth, -hd}, {hw, h - crown, hd - 0.02f}, AllFaces & ~NegY);
    p.box(Slot::LookLight, {-hw, h - crown, -hd}, {hw, h, hd});
    p.box(Slot::LookDark, {-hw + 0.02f, 0, -hd}, {hw - 0.02f, plinth, hd - 0.04f}, AllFaces & ~NegY);
    const int doors = w > 1.5f ? 3 : 2;
    // The doors share the width less 2 cm at each side: w = 1.2 gives two of 0.58, w = 1.8 three
    // of about 0.587.
    const float dw = (w - 0.04f) / static_cast<float>(doors);
    for (int i = 0; i < doors; ++i) {
        const float x0 = -hw + 0.02f + dw * static_cast<float>(i);
        front(p, Slot::LookLight, x0, x0 + dw, plinth + 0.01f, h - crown - 0.01f, hd - 0.005f);
        // Handles meet at the middle of each pair of doors.
        const bool left = (i % 2) == 0;
        // With three doors the last has no partner, and as an even index it takes its handle at
        // its +x edge.
        bar(p, {left ? x0 + dw - 0.05f : x0 + 0.05f, h * 0.52f, hd - 0.005f}, 0.28f, true);
    }
}

void dresser(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, feet = 0.08f;
    p.box(Slot::Look, {-hw + 0.01f, feet, -hd}, {hw - 0.01f, h - 0.03f, hd - 0.02f}, AllFaces & ~NegY);
    p.box(Slot::LookLight, {-hw, h - 0.03f, -hd}, {hw, h, hd});
    legs(p, Slot::WoodDark, w, d, 0.03f, 0.045f, 0, feet, true);
    const int rows = 3, cols = w > 1.0f ? 2 : 1;
    // Drawers fill the space between feet and top exactly: h = 0.8 gives three rows of 0.23, and w
    // = 1.2 two columns of 0.58.
    const float rh = (h - 0.03f - feet) / rows, cw = (w - 0.04f) / static_cast<float>(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float x0 = -hw + 0.02f + cw * static_cast<float>(c), y0 = feet + rh * static_cast<float>(r);
            front(p, Slot::LookLight, x0, x0 + cw, y0, y0 + rh, hd - 0.005f);
            knob(p, {x0 + cw * 0.5f, y0 + rh * 0.5f, hd - 0.005f});
        }
}

void desk(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, top = 0.035f;
    p.box(Slot::Look, {-hw, h - top, -hd}, {hw, h, hd});
    legs(p, Slot::Metal, w, d, 0.03f, 0.04f, 0, h - top);
    p.box(Slot::LookDark, {-hw + 0.05f, h - 0.36f, -hd + 0.03f}, {hw - 0.05f, h - top, -hd + 0.045f});
    // A drawer under the top on the right.
    const float x0 = hw - 0.45f, x1 = hw - 0.08f;
    // True only when w is over 0.65, so a narrow desk keeps its leg room and gets no drawer.
    if (x0 > -hw + 0.2f) {
        p.box(Slot::LookLight, {x0, h - top - 0.13f, -hd + 0.05f}, {x1, h - top, hd - 0.05f}, AllFaces & ~PosY);
        knob(p, {(x0 + x1) * 0.5f, h - top - 0.065f, hd - 0.05f}, 0.02f);
    }
}

void chair(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f;
    // The seat stops rising at 0.47, so a taller chair only gains back: h = 0.9 seats at 0.468, h
    // = 1.1 at 0.47.
    const float seat = std::min(0.47f, h * 0.52f), post = 0.04f;
    p.box(Slot::Look, {-hw, seat - 0.045f, -hd}, {hw, seat, hd});
    p.box(Slot::Look, {-hw + post, h - 0.2f, -hd + 0.006f}, {hw - post, h - 0.02f, -hd + 0.034f});
    legs(p, Slot::Wood, w, d, 0.01f, post, 0, seat - 0.045f);
    // These are the posts' lower x edges, hence the extra post width taken off on the right: both
    // end 1 cm inside the seat. The rails start at the post width from the side, so they run 1 cm
    // into the posts and leave no gap.
    for (float x : {-hw + 0.01f, hw - 0.01f - post})
        p.box(Slot::Wood, {x, seat, -hd + 0.01f}, {x + post, h, -hd + 0.01f + post}, AllFaces & ~NegY);
    p.box(Slot::Wood, {-hw + post, seat + 0.16f, -hd + 0.014f}, {hw - post, seat + 0.19f, -hd + 0.03f});
}

}  // namespace rv::scenes::build::furniture
