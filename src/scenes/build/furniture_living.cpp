// Living-room pieces: sofa and armchair, tables, TV stand, bookcase and shelf, cabinet, plant,
// floor lamp and rug.
#include <algorithm>
#include <cmath>

#include "scenes/build/furniture_models.h"

namespace rv::scenes::build::furniture {

// Builds the sofa and, with single set, the armchair. The back is at -hd and the open front at
// +hd. Each fixed measure is capped by a share of the size, so small pieces keep their
// proportions: at w = 0.9 the arms are 0.144 wide, at w = 2 they stop at 0.17.
void sofa(Parts& p, glm::vec3 s, bool single) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f;
    const float feet = 0.07f, seat = std::min(0.44f, h * 0.52f), arm = std::min(0.17f, w * 0.16f);
    // The rounded arm top is a cylinder of diameter arm centred on armTop, so armTop stays half
    // that below h and the arm never rises above the piece.
    const float armTop = std::min(seat + 0.2f, h - arm * 0.5f), back = std::min(0.22f, d * 0.25f);
    p.box(Slot::Look, {-hw + arm, feet, -hd}, {hw - arm, seat - 0.1f, hd - 0.02f});
    p.box(Slot::Look, {-hw + arm, feet, -hd}, {hw - arm, h - 0.06f, -hd + back}, AllFaces & ~NegY);
    // Turned 90 degrees about z, so the capsule's length runs along x between the arms.
    p.capsule(Slot::Look, {0, h - 0.06f, -hd + back * 0.5f}, {back, w - 2 * arm, back * 0.6f}, {0, 0, 90});
    for (float sx : {-1.f, 1.f}) {
        const float x = sx * (hw - arm * 0.5f);
        // The top face is left out because the cylinder laid along z covers it.
        p.box(Slot::Look, {x - arm * 0.5f, feet, -hd}, {x + arm * 0.5f, armTop, hd - 0.02f}, AllFaces & ~NegY & ~PosY);
        p.cylinder(Slot::Look, {x, armTop, -0.01f}, {arm, d - 0.02f, arm}, {90, 0, 0});
    }
    // Seat and back cushions, one per seat.
    const int seats = single ? 1 : (w > 2.1f ? 3 : 2);
    // The width between the arms is shared equally: w = 2 gives 1.66 for two seats, so cw is 0.83.
    // Each cushion loses 0.006 at both ends, which leaves a visible seam of 0.012 between
    // neighbours.
    const float inner = w - 2 * arm, cw = inner / static_cast<float>(seats);
    for (int i = 0; i < seats; ++i) {
        const float x0 = -hw + arm + cw * static_cast<float>(i) + 0.006f, x1 = x0 + cw - 0.012f;
        p.box(Slot::LookLight, {x0, seat - 0.1f, -hd + back}, {x1, seat, hd - 0.03f});
        // The negative angle about x tips the top of the cushion towards the backrest.
        p.turnedBox(Slot::LookLight, {(x0 + x1) * 0.5f, (seat + h - 0.1f) * 0.5f, -hd + back + 0.06f},
                    {x1 - x0, h - 0.1f - seat, 0.12f}, {-8, 0, 0});
    }
    // Throw pillows in an accent colour against the arms.
    const float py = seat + 0.16f, pz = -hd + back + 0.17f;
    if (single) {
        p.sphere(Slot::Cushion, {0, py, pz}, {0.3f, 0.28f, 0.11f}, {-12, 0, 0});
    } else {
        for (float sx : {-1.f, 1.f})
            p.sphere(Slot::Cushion, {sx * (hw - arm - 0.2f), py, pz}, {0.34f, 0.3f, 0.12f}, {-12, 0, sx * 10.f});
    }
    legs(p, Slot::WoodDark, w, d, 0.04f, 0.045f, 0, feet, true);
}

// The legs end at the underside of the top, h - top, while the lower shelf sits at a fixed height
// and does not scale with h.
void coffeeTable(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, top = 0.04f, leg = 0.05f;
    p.box(Slot::Look, {-hw, h - top, -hd}, {hw, h, hd});
    legs(p, Slot::LookDark, w, d, 0.03f, leg, 0, h - top);
    const float shelf = 0.1f;
    p.box(Slot::LookDark, {-hw + 0.04f, shelf, -hd + 0.04f}, {hw - 0.04f, shelf + 0.025f, hd - 0.04f});
    // A couple of books on the shelf.
    const float along = std::max(w, d) * 0.5f;
    // The books move along the longer side and turn with it, so they lie the same way on the shelf
    // whether the table is wide or deep.
    const bool long_x = w >= d;
    auto flat = [&](Slot slot, float y, float sz, float offset) {
        const glm::vec3 c = long_x ? glm::vec3(offset * along, y, 0.f) : glm::vec3(0.f, y, offset * along);
        const glm::vec3 size = long_x ? glm::vec3(0.24f, sz, 0.17f) : glm::vec3(0.17f, sz, 0.24f);
        p.box(slot, c - size * 0.5f, c + size * 0.5f, AllFaces & ~NegY);
    };
    // The y passed in is the centre of the book: the shelf's upper side is at 0.125, so the first
    // book, 0.03 thick, is centred at 0.14. The second rests on it, at 0.125 + 0.03 + 0.0125 =
    // 0.1675. Change one thickness and the centres must follow.
    flat(Slot::BookBlue, shelf + 0.025f + 0.015f, 0.03f, 0.35f);
    flat(Slot::BookRed, shelf + 0.025f + 0.0425f, 0.025f, 0.33f);
}

void table(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, top = 0.04f, leg = 0.06f;
    p.box(Slot::Look, {-hw, h - top, -hd}, {hw, h, hd});
    legs(p, Slot::LookDark, w, d, 0.04f, leg, 0, h - top);
    // The apron under the top: four boards 0.08 high whose outer faces lie 0.07 inside the edge.
    // The legs span 0.04 to 0.10 from the edge, so the boards run into the middle of them. Their
    // upper faces touch the table top and are left out.
    const float ax = hw - 0.07f, az = hd - 0.07f, a0 = h - top - 0.08f, a1 = h - top;
    p.box(Slot::LookDark, {-ax, a0, az - 0.02f}, {ax, a1, az}, AllFaces & ~PosY);
    p.box(Slot::LookDark, {-ax, a0, -az}, {ax, a1, -az + 0.02f}, AllFaces & ~PosY);
    p.box(Slot::LookDark, {ax - 0.02f, a0, -az}, {ax, a1, az}, AllFaces & ~PosY);
    p.box(Slot::LookDark, {-ax, a0, -az}, {-ax + 0.02f, a1, az}, AllFaces & ~PosY);
}

// The height s.y covers the cabinet and the television together; the cabinet takes at most 0.5 of
// it.
void tvStand(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f;
    const float feet = 0.05f, cab = std::min(0.5f, h * 0.45f);
    p.box(Slot::Look, {-hw, feet, -hd}, {hw, cab, hd - 0.02f}, AllFaces & ~NegY);
    legs(p, Slot::Black, w, d, 0.03f, 0.04f, 0, feet);
    const int doors = w > 1.2f ? 3 : 2;
    const float dw = (w - 0.04f) / static_cast<float>(doors);
    for (int i = 0; i < doors; ++i) {
        const float x0 = -hw + 0.02f + dw * static_cast<float>(i);
        // The front is 0.015 thick, so with its plane at hd - 0.005 its back meets the cabinet's
        // face at hd - 0.02.
        front(p, Slot::LookLight, x0, x0 + dw, feet + 0.01f, cab - 0.01f, hd - 0.005f);
        bar(p, {x0 + dw * 0.5f, cab - 0.06f, hd - 0.005f}, 0.12f, false);
    }
    // The television on its foot, screen to the front.
    const float room = h - cab - 0.07f;
    // The largest 16:9 screen that fits both limits. For w = 1.6 and h = 1.2 the cabinet is 0.5,
    // room is 0.63 and the width 1.12, below the 1.36 allowed by w, so the top edge lands exactly
    // at h.
    const float tw = std::min(w * 0.85f, room * 16.f / 9.f), th = tw * 9.f / 16.f, ty = cab + 0.07f;
    p.box(Slot::Black, {-0.16f, cab, -0.09f}, {0.16f, cab + 0.015f, 0.05f}, AllFaces & ~NegY);
    p.box(Slot::Black, {-0.03f, cab + 0.015f, -0.05f}, {0.03f, ty + 0.05f, -0.02f}, AllFaces & ~NegY);
    p.box(Slot::Black, {-tw * 0.5f, ty, -0.02f}, {tw * 0.5f, ty + th, 0.01f});
    // Lies 0.0005 in front of the casing's face, because two surfaces in one plane would flicker.
    // The casing shows as a 0.015 border.
    p.quad(Slot::Screen, {tw * 0.5f - 0.015f, ty + 0.015f, 0.0105f}, {-(tw - 0.03f), 0, 0}, {0, th - 0.03f, 0});
}

// A closed bookcase has a back panel and books on each shelf; an open one has no back and swaps
// the books on odd shelves for a basket and a pot.
void bookcase(Parts& p, glm::vec3 s, bool open) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, side = 0.03f, plinth = 0.07f;
    p.box(Slot::Look, {-hw, 0, -hd}, {-hw + side, h, hd});
    p.box(Slot::Look, {hw - side, 0, -hd}, {hw, h, hd});
    p.box(Slot::Look, {-hw + side, h - side, -hd}, {hw - side, h, hd});
    p.box(Slot::LookDark, {-hw + side, 0, -hd}, {hw - side, plinth, hd - 0.01f});
    if (!open) p.box(Slot::LookDark, {-hw + side, plinth, -hd}, {hw - side, h - side, -hd + 0.012f}, PosZ);
    // Rounds to the number of bays closest to 0.34 high, at least two, then stretches the gap to
    // fill: h = 2 leaves 1.9, giving 6 bays of about 0.317.
    const int shelves = std::max(2, static_cast<int>(std::lround((h - plinth - side) / 0.34f)));
    const float gap = (h - plinth - side) / static_cast<float>(shelves), board = 0.022f;
    // Seeded by the size alone, so two bookcases of equal size and type hold identical books.
    Sequence seq(s);
    for (int i = 0; i < shelves; ++i) {
        const float y = plinth + gap * static_cast<float>(i);
        // The lowest bay uses the plinth as its board. Other boards hang below y, which is why
        // room is the gap less one board.
        if (i > 0) p.box(Slot::Look, {-hw + side, y - board, -hd + 0.012f}, {hw - side, y, hd - 0.005f});
        const float room = gap - board;
        if (open && i % 2 == 1) {
            // Baskets and a small pot on every other shelf of an open shelf.
            const float bw = std::min(0.3f, (w - 2 * side) * 0.4f);
            p.box(Slot::Linen, {-hw + side + 0.03f, y, -hd + 0.04f},
                  {-hw + side + 0.03f + bw, y + room * 0.55f, hd - 0.03f});
            p.cylinder(Slot::Terracotta, {hw - side - 0.1f, y + 0.06f, 0}, {0.1f, 0.12f, 0.1f});
            p.sphere(Slot::LeafDark, {hw - side - 0.1f, y + 0.12f + std::min(0.08f, room * 0.3f), 0},
                     glm::vec3(std::min(0.16f, room * 0.6f)));
            continue;
        }
        // For a closed bookcase the fill is drawn before books() takes its own numbers, so an
        // extra draw anywhere changes all the books after it.
        books(p, seq, -hw + side + 0.01f, hw - side - 0.01f, y, room, -hd + 0.03f, hd - 0.02f,
              open ? 0.55f : seq.range(0.6f, 0.85f));
    }
}

void cabinet(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hw = w * 0.5f, hd = d * 0.5f, plinth = 0.07f, top = 0.03f;
    p.box(Slot::Look, {-hw, plinth, -hd}, {hw, h - top, hd - 0.02f}, AllFaces & ~NegY);
    p.box(Slot::LookLight, {-hw, h - top, -hd}, {hw, h, hd});
    p.box(Slot::LookDark, {-hw + 0.02f, 0, -hd}, {hw - 0.02f, plinth, hd - 0.04f}, AllFaces & ~NegY);
    const int cols = w > 0.8f ? 2 : 1, rows = h > 1.4f ? 2 : 1;
    // With two rows the lower doors take 42 percent of the height between plinth and top: h = 1.8
    // puts the split at 0.784.
    const float cw = (w - 0.04f) / static_cast<float>(cols),
                split = rows == 2 ? plinth + (h - top - plinth) * 0.42f : h - top;
    for (int r = 0; r < rows; ++r) {
        const float y0 = r == 0 ? plinth + 0.01f : split, y1 = r == 0 ? split : h - top - 0.01f;
        for (int c = 0; c < cols; ++c) {
            const float x0 = -hw + 0.02f + cw * static_cast<float>(c);
            front(p, Slot::LookLight, x0, x0 + cw, y0, y1, hd - 0.005f);
            // In a pair the handles meet in the middle; a single door has its handle on the right.
            const bool left = cols == 1 || c == 0;
            // Handles sit near the split, high on lower doors and low on upper ones.
            const float hy = r == 0 ? y1 - 0.12f : y0 + 0.14f;
            bar(p, {left ? x0 + cw - 0.05f : x0 + 0.05f, hy, hd - 0.005f}, 0.16f, true);
        }
    }
}

void plant(Parts& p, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, pot = std::min(0.36f * h, 0.42f);
    const float crown = std::min(w, d);
    // Leaves first: the plant's own colour.
    Sequence seq(s);
    const int clusters = h > 1.15f ? 7 : 5;
    const float top = h - crown * 0.3f, low = pot + (h - pot) * 0.35f;
    for (int i = 0; i < clusters; ++i) {
        // Runs from 0 at the lowest cluster to 1 at the highest; the divisor is safe from zero as
        // there are at least five clusters.
        const float f = static_cast<float>(i) / static_cast<float>(clusters - 1);
        const float y = low + (top - low) * f, r = crown * (0.62f - 0.22f * f) * seq.range(0.85f, 1.f);
        // The offset is at most 0.9 of what is left between the cluster and the crown's edge, so
        // leaves stay inside the footprint. With crown 0.5 and r 0.31 that is 0.0855, reaching
        // 0.2405 of the 0.25 available.
        const float a = seq.range(0.f, 6.283f), off = (crown * 0.5f - r * 0.5f) * seq.range(0.2f, 0.9f);
        const Slot slot = i % 3 == 0 ? Slot::LeafDark : (i % 3 == 1 ? Slot::Look : Slot::LeafLight);
        p.sphere(slot, {std::cos(a) * off, std::min(y, h - r * 0.5f), std::sin(a) * off}, {r, r * 0.9f, r});
    }
    // The extra 0.05 sinks the stem 0.025 into the pot and as far into the leaves.
    p.cylinder(Slot::WoodDark, {0, (pot + low) * 0.5f, 0}, {0.03f, low - pot + 0.05f, 0.03f});
    p.cylinder(Slot::Terracotta, {0, pot * 0.5f, 0}, {crown * 0.66f, pot, crown * 0.66f});
    p.cylinder(Slot::Terracotta, {0, pot - 0.02f, 0}, {crown * 0.74f, 0.04f, crown * 0.74f});
    // Ends at pot + 0.005, just above the pot and its rim, whose tops at pot would otherwise hide
    // it.
    p.cylinder(Slot::Soil, {0, pot + 0.002f, 0}, {crown * 0.64f, 0.006f, crown * 0.64f});
}

void lamp(Parts& p, glm::vec3 s) {
    // The smaller side sets the diameter, so the shade stays round within an oblong footprint.
    const float w = std::min(s.x, s.z), h = s.y, shade = std::min(0.3f, h * 0.2f);
    p.cylinder(Slot::Shade, {0, h - shade * 0.5f, 0}, {w, shade, w});
    // Centred just under the shade's lower edge, so the bulb shows 0.035 below it.
    p.sphere(Slot::Bulb, {0, h - shade - 0.005f, 0}, {w * 0.35f, 0.06f, w * 0.35f});
    p.cylinder(Slot::Metal, {0, (h - shade) * 0.5f, 0}, {0.025f, h - shade, 0.025f});
    p.cylinder(Slot::Black, {0, 0.015f, 0}, {w * 0.65f, 0.03f, w * 0.65f});
}

void rug(Parts& p, glm::vec3 s) {
    const float hw = s.x * 0.5f, hd = s.z * 0.5f, border = std::min(0.1f, std::min(s.x, s.z) * 0.08f);
    // The centre is a single upward face 0.0015 above the border slab, which runs on beneath it;
    // at equal heights the two would flicker. The height in s is not used.
    p.box(Slot::Look, {-hw + border, 0, -hd + border}, {hw - border, 0.0095f, hd - border}, PosY);
    p.box(Slot::LookDark, {-hw, 0, -hd}, {hw, 0.008f, hd}, AllFaces & ~NegY);
}

}  // namespace rv::scenes::build::furniture
