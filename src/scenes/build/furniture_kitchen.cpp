// Kitchen and bathroom pieces: counter, stove, fridge, sink, bathtub, toilet.
#include <algorithm>
#include <cmath>

#include "scenes/build/furniture_models.h"

namespace rv::scenes::build::furniture {
namespace {

// A base cabinet with a recessed plinth and doors, under a worktop of thickness `top`.
void baseUnit(Parts& p, glm::vec3 s, float top, float doorWidth) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, kick = 0.1f;
    // The top face is left out because a worktop covers it, and because sink() lets a basin down
    // through this level: a lid here would lie above the basin's floor and hide it.
    p.box(Slot::Look, {-hw, kick, -hd}, {hw, h - top, hd - 0.04f}, AllFaces & ~NegY & ~PosY);
    p.box(Slot::LookDark, {-hw + 0.01f, 0, -hd}, {hw - 0.01f, kick, hd - 0.08f}, AllFaces & ~NegY);
    // Rounds to the door count nearest the wanted width, then stretches the doors to fit: w = 1.3
    // at 0.5 gives three of about 0.433. The floor of one keeps a very narrow unit from dividing
    // by zero.
    const int doors = std::max(1, static_cast<int>(std::lround(w / doorWidth)));
    const float dw = w / static_cast<float>(doors);
    for (int i = 0; i < doors; ++i) {
        const float x0 = -hw + dw * static_cast<float>(i);
        front(p, Slot::LookLight, x0, x0 + dw, kick, h - top - 0.005f, hd - 0.025f);
        bar(p, {x0 + dw * 0.5f, h - top - 0.07f, hd - 0.025f}, std::min(0.16f, dw * 0.4f), false);
    }
}

}  // namespace

void kitchenCounter(Parts& p, glm::vec3 s) {
    const float hw = s.x * 0.5f, hd = s.z * 0.5f, top = 0.04f;
    // The same thickness goes to the cabinet and the slab below, so the slab closes the open top
    // exactly.
    baseUnit(p, s, top, 0.5f);
    p.box(Slot::Counter, {-hw, s.y - top, -hd}, {hw, s.y, hd});
}

void stove(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, hob = 0.03f;
    p.box(Slot::Look, {-hw, 0, -hd}, {hw, h - hob, hd - 0.02f}, AllFaces & ~NegY);
    p.box(Slot::Black, {-hw, h - hob, -hd}, {hw, h, hd});
    // Four rings on the hob.
    const float rx = w * 0.22f, rz = d * 0.2f, ring = std::min(w, d) * 0.3f;
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
            // Rings on one diagonal are full size and the other two are 0.8 of it: a 0.6 by 0.6
            // hob gets 0.18 and 0.144.
            const float r = sx * sz > 0 ? ring : ring * 0.8f;
            p.cylinder(Slot::Metal, {sx * rx, h - 0.001f, sz * rz}, {r, 0.004f, r});
            // Its top is 1.2 mm above the ring's, so the dark centre shows instead of fighting
            // with the metal.
            p.cylinder(Slot::Black, {sx * rx, h + 0.0012f, sz * rz}, {r * 0.6f, 0.002f, r * 0.6f});
        }
    // Oven door with its window, a handle and a row of knobs.
    const float doorTop = h - hob - 0.16f;
    p.box(Slot::Black, {-hw + 0.04f, 0.1f, hd - 0.02f}, {hw - 0.04f, doorTop, hd - 0.006f}, AllFaces & ~NegZ);
    // Lies 0.5 mm in front of the door. The first edge runs towards -x so that the quad faces out
    // into the room. The height stays positive only while doorTop is over 0.28, that is h over
    // 0.47.
    p.quad(Slot::Screen, {hw - 0.1f, 0.18f, hd - 0.0055f}, {-(w - 0.2f), 0, 0}, {0, doorTop - 0.28f, 0});
    // A quarter turn about z lays the cylinder along x. It stands out past hd, and so past the
    // piece's nominal depth.
    p.cylinder(Slot::Chrome, {0, doorTop - 0.04f, hd + 0.005f}, {0.018f, w - 0.16f, 0.018f}, {0, 0, 90});
    p.box(Slot::Black, {-hw + 0.02f, doorTop + 0.03f, hd - 0.02f}, {hw - 0.02f, h - hob - 0.02f, hd - 0.01f},
          AllFaces & ~NegZ);
    for (int i = 0; i < 4; ++i) {
        const float x = -hw + w * (0.2f + 0.2f * static_cast<float>(i));
        // The extra 5 mm centres the knobs on their panel, whose margins are 3 cm below and 2 cm
        // above: h = 0.9 gives a panel from 0.74 to 0.85 and knobs at 0.795.
        p.cylinder(Slot::Chrome, {x, (doorTop + h - hob) * 0.5f + 0.005f, hd - 0.004f}, {0.035f, 0.014f, 0.035f},
                   {90, 0, 0});
    }
}

void fridge(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, feet = 0.03f;
    p.box(Slot::Look, {-hw, feet, -hd}, {hw, h, hd - 0.03f}, AllFaces & ~NegY);
    legs(p, Slot::Black, w, d, 0.03f, 0.04f, 0, feet);
    const float split = h * 0.36f;
    p.box(Slot::LookLight, {-hw + 0.005f, feet + 0.005f, hd - 0.03f}, {hw - 0.005f, split - 0.004f, hd - 0.012f},
          AllFaces & ~NegZ);
    p.box(Slot::LookLight, {-hw + 0.005f, split + 0.004f, hd - 0.03f}, {hw - 0.005f, h - 0.005f, hd - 0.012f},
          AllFaces & ~NegZ);
    const float hx = hw - 0.06f;
    // The two handles differ in length, but their offsets leave both ending 6 cm from the split.
    bar(p, {hx, split + 0.22f, hd - 0.012f}, 0.32f, true);
    bar(p, {hx, split - 0.16f, hd - 0.012f}, 0.2f, true);
    // Two notes held by magnets.
    p.quad(Slot::BookYellow, {-hw + 0.2f, h * 0.7f, hd - 0.0115f}, {-0.1f, 0, 0}, {0, 0.1f, 0});
    p.quad(Slot::BookBlue, {-hw + 0.31f, h * 0.64f, hd - 0.0115f}, {-0.08f, 0, 0}, {0, 0.09f, 0});
}

void sink(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, top = 0.04f;
    baseUnit(p, s, top, 0.45f);
    // The worktop around the basin, the basin let into it and a tap behind it.
    const bool kitchen = w >= 0.9f;
    // Width alone tells the two uses apart: from 0.9 up it is a steel basin in a counter, below
    // that porcelain throughout.
    const Slot basin = kitchen ? Slot::Steel : Slot::Porcelain;
    const float bw = std::min(w - 0.16f, kitchen ? 0.55f : 0.42f), bd = std::min(d - 0.18f, 0.38f);
    // The basin sits 3 cm forward of centre to leave room for the tap: with d = 0.6 it starts at z
    // = -0.16 and the tap stands at -0.21.
    const float bz = 0.03f, bx0 = -bw * 0.5f, bx1 = bw * 0.5f, bz0 = bz - bd * 0.5f, bz1 = bz + bd * 0.5f;
    const Slot worktop = kitchen ? Slot::Counter : Slot::Porcelain;
    // Four pieces ring the opening, since one slab would cover the basin. Front and back run the
    // full width and the side pieces fit between them.
    p.box(worktop, {-hw, h - top, -hd}, {hw, h, bz0});
    p.box(worktop, {-hw, h - top, bz1}, {hw, h, hd});
    p.box(worktop, {-hw, h - top, bz0}, {bx0, h, bz1}, PosY | NegY | PosX);
    p.box(worktop, {bx1, h - top, bz0}, {hw, h, bz1}, PosY | NegY | NegX);
    const float deep = std::min(0.16f, h * 0.2f);
    p.box(basin, {bx0, h - deep, bz0}, {bx1, h - deep + 0.01f, bz1}, PosY);
    // Each basin wall is a 1 mm sheet drawn only on its inner side. It stands just inside the
    // worktop's cut edge and stops 1 mm under its surface, so neither pair of faces coincides.
    p.box(basin, {bx0, h - deep, bz0}, {bx1, h - 0.001f, bz0 + 0.001f}, PosZ);
    p.box(basin, {bx0, h - deep, bz1 - 0.001f}, {bx1, h - 0.001f, bz1}, NegZ);
    p.box(basin, {bx0, h - deep, bz0}, {bx0 + 0.001f, h - 0.001f, bz1}, PosX);
    p.box(basin, {bx1 - 0.001f, h - deep, bz0}, {bx1, h - 0.001f, bz1}, NegX);
    // Half its 4 mm height below this centre is the top of the basin floor, so the drain rests on
    // it.
    p.cylinder(Slot::Black, {0, h - deep + 0.012f, bz}, {0.04f, 0.004f, 0.04f});
    const float tz = bz0 - 0.05f, tap = 0.12f;
    p.cylinder(Slot::Chrome, {0, h + tap * 0.5f, tz}, {0.03f, tap, 0.03f});
    // Centred half its length ahead of the tap, so it starts at the post and ends 7 cm over the
    // basin.
    p.cylinder(Slot::Chrome, {0, h + tap - 0.012f, tz + 0.06f}, {0.022f, 0.12f, 0.022f}, {90, 0, 0});
    p.cylinder(Slot::Chrome, {0.06f, h + 0.02f, tz}, {0.03f, 0.04f, 0.03f});
}

void bathtub(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, wall = 0.07f, floor = 0.14f;
    // The shell: a panel all round with a rolled rim.
    p.box(Slot::Look, {-hw, 0, hd - wall}, {hw, h, hd});
    p.box(Slot::Look, {-hw, 0, -hd}, {hw, h, -hd + wall}, AllFaces & ~NegY);
    // The end walls fit between the long panels, so their z faces would be buried. Both x faces
    // are drawn because the inside shows too.
    p.box(Slot::Look, {-hw, 0, -hd + wall}, {-hw + wall, h, hd - wall}, PosY | NegX | PosX);
    p.box(Slot::Look, {hw - wall, 0, -hd + wall}, {hw, h, hd - wall}, PosY | NegX | PosX);
    p.box(Slot::Porcelain, {-hw + wall, floor - 0.01f, -hd + wall}, {hw - wall, floor, hd - wall}, PosY);
    // Water, half full, and a duck on it.
    p.box(Slot::Glass, {-hw + wall, floor, -hd + wall}, {hw - wall, h - 0.18f, hd - wall}, PosY);
    // The height repeats the water's surface, so the two must change together. The body's centre
    // is 2.5 cm above it with a half height of 3.25 cm, which dips the duck slightly.
    const glm::vec3 duck(hw * 0.35f, h - 0.18f, 0.02f);
    p.sphere(Slot::BookYellow, duck + glm::vec3(0, 0.025f, 0), {0.1f, 0.065f, 0.075f});
    p.sphere(Slot::BookYellow, duck + glm::vec3(0.035f, 0.075f, 0), {0.05f, 0.05f, 0.05f});
    p.sphere(Slot::Terracotta, duck + glm::vec3(0.065f, 0.07f, 0), {0.03f, 0.012f, 0.02f});
    // Tap on the inside of the end wall.
    p.cylinder(Slot::Chrome, {-hw + wall + 0.04f, h - 0.07f, 0}, {0.025f, 0.08f, 0.025f}, {0, 0, 90});
    // Half the 12 mm thickness is more than the 5 mm offset, so the disc sinks 1 mm into the wall
    // and shows no gap.
    p.cylinder(Slot::Chrome, {-hw + wall + 0.005f, h - 0.05f, 0.08f}, {0.04f, 0.012f, 0.04f}, {0, 0, 90});
    p.cylinder(Slot::Chrome, {-hw + wall + 0.005f, h - 0.05f, -0.08f}, {0.04f, 0.012f, 0.04f}, {0, 0, 90});
}

void toilet(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f;
    const float tank = std::min(0.19f, d * 0.3f), seat = std::min(0.42f, h * 0.52f),
                bowlZ = -hd + tank + (d - tank) * 0.45f;
    // The tank starts 3 cm above seat height because the lid, whose top is at seat + 0.029,
    // reaches back under it: with d = 0.7 the tank's front is at z = -0.16 and the lid's back at
    // about -0.17.
    p.box(Slot::Look, {-hw + 0.01f, seat + 0.03f, -hd}, {hw - 0.01f, h - 0.025f, -hd + tank}, AllFaces & ~NegY);
    p.box(Slot::LookLight, {-hw, h - 0.025f, -hd}, {hw, h, -hd + tank + 0.01f});
    p.cylinder(Slot::Chrome, {0, h + 0.001f, -hd + tank * 0.5f}, {0.05f, 0.006f, 0.05f});
    // Rises 5 cm into the bowl, whose underside is at seat - 0.15, so the two join without a seam.
    p.box(Slot::Look, {-0.11f, 0, -hd + 0.06f}, {0.11f, seat - 0.1f, bowlZ + 0.06f}, AllFaces & ~NegY);
    const glm::vec3 bowl(w - 0.04f, 0.14f, d - tank - 0.02f);
    p.cylinder(Slot::Look, {0, seat - 0.08f, bowlZ}, {bowl.x, bowl.y, bowl.z});
    p.cylinder(Slot::Pillow, {0, seat - 0.0f, bowlZ}, {bowl.x + 0.01f, 0.025f, bowl.z + 0.01f});
    // Overlaps the seat ring by 1.5 mm, so no slit shows between them.
    p.cylinder(Slot::LookLight, {0, seat + 0.02f, bowlZ}, {bowl.x - 0.01f, 0.018f, bowl.z - 0.01f});
    // Bridges the gap between the bowl and the raised tank.
    p.box(Slot::Look, {-0.09f, seat - 0.01f, -hd + tank - 0.01f}, {0.09f, seat + 0.04f, -hd + tank + 0.03f});
}

}  // namespace rv::scenes::build::furniture
