/*
 * Turns a furniture kind and a size into a finished model. furnitureModel collects the shapes in
 * one Parts object, which the maker for that kind fills and build() then converts. The makers
 * share the small helpers here for legs, fronts, handles and books. Random variety comes from a
 * Sequence seeded by the caller, so the outcome depends on the seed and on the order in which
 * numbers are drawn.
 */
#include "scenes/build/furniture_models.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rv::scenes::build {
namespace furniture {

// An FNV-1a style hash over the three components, each rounded to thousandths, so 1.8 enters as
// 1800 and smaller differences give the same sequence.
Sequence::Sequence(glm::vec3 seed) {
    state_ = 2166136261u;
    for (int i = 0; i < 3; ++i)
        state_ = (state_ ^ static_cast<std::uint32_t>(std::lround(seed[i] * 1000.f))) * 16777619u;
    // Xorshift can never leave zero, so each number after it would be zero too.
    if (state_ == 0) state_ = 1;
}

float Sequence::next() {
    // xorshift32: plenty for picking book sizes.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps 24 bits, which a float holds exactly. Both 0 and 1 can come out, so code that picks an
    // index must allow for 1.
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void legs(Parts& p, Slot slot, float w, float d, float inset, float thick, float y0, float y1, bool round) {
    // Measures to the leg's centre: w = 2, inset 0.04 and thick 0.045 give x = 0.9375, which
    // leaves the outer side exactly inset from the edge.
    const float x = w * 0.5f - inset - thick * 0.5f, z = d * 0.5f - inset - thick * 0.5f;
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
            const glm::vec3 c(sx * x, (y0 + y1) * 0.5f, sz * z);
            if (round) p.cylinder(slot, c, {thick, y1 - y0, thick});
            else
                p.box(slot, c - glm::vec3(thick * 0.5f, (y1 - y0) * 0.5f, thick * 0.5f),
                      c + glm::vec3(thick * 0.5f, (y1 - y0) * 0.5f, thick * 0.5f), AllFaces & ~NegY);
        }
}

void front(Parts& p, Slot slot, float x0, float x1, float y0, float y1, float z, float gap) {
    p.box(slot, {x0 + gap, y0 + gap, z - 0.015f}, {x1 - gap, y1 - gap, z}, AllFaces & ~NegZ);
}

void knob(Parts& p, glm::vec3 at, float size) {
    // Moved forward by 0.3 of its size, so a fifth of the knob is sunk into the face.
    p.sphere(Slot::Chrome, at + glm::vec3(0, 0, size * 0.3f), glm::vec3(size));
}

void bar(Parts& p, glm::vec3 centre, float length, bool upright) {
    const glm::vec3 size = upright ? glm::vec3(0.014f, length, 0.012f) : glm::vec3(length, 0.014f, 0.012f);
    // Moved forward by half its thickness, so the back lies on the face at centre.z and can be
    // left out.
    p.box(Slot::Chrome, centre - size * 0.5f + glm::vec3(0, 0, 0.006f), centre + size * 0.5f + glm::vec3(0, 0, 0.006f),
          AllFaces & ~NegZ);
}

void books(Parts& p, Sequence& seq, float x0, float x1, float y, float room, float z0, float z1, float fill) {
    static constexpr Slot kColours[] = {Slot::BookRed,   Slot::BookBlue,  Slot::BookYellow,
                                        Slot::BookGreen, Slot::BookCream, Slot::BookPurple};
    // A book may start anywhere before this point and reach past it, but not past x1.
    const float end = x0 + (x1 - x0) * fill;
    float x = x0 + seq.range(0.f, 0.05f);
    while (x < end) {
        const float bw = seq.range(0.022f, 0.05f), bh = std::min(room - 0.02f, seq.range(0.17f, 0.28f));
        if (bh < 0.08f || x + bw > x1) break;
        const float depth = seq.range(0.75f, 0.95f) * (z1 - z0);
        // The factor just under 6 keeps the index at 5 or less even when next() returns 1.
        const Slot colour = kColours[static_cast<int>(seq.next() * 5.999f)];
        p.box(colour, {x, y, z1 - depth}, {x + bw, y + bh, z1 - 0.01f}, AllFaces & ~NegY);
        x += bw + 0.002f;
    }
    // One book leaning on the last, when there is room for it.
    const float bw = 0.03f, bh = std::min(room - 0.04f, 0.22f), c = std::cos(0.21f), sn = std::sin(0.21f);
    // bw * c + bh * sn is the width of the tilted book, about 0.075 at full height; 0.21 radians
    // matches the 12 degrees below, so change them together.
    if (bh > 0.12f && x + bw * c + bh * sn < x1 - 0.01f)
        p.turnedBox(Slot::BookCream, {x + 0.5f * (bw * c + bh * sn), y + 0.5f * (bw * sn + bh * c), (z0 + z1) * 0.5f},
                    {bw, bh, (z1 - z0) * 0.8f}, {0, 0, 12});
}

}  // namespace furniture

// There is no default case: a kind not listed would give a model built from no shapes.
Model furnitureModel(const Primitives& prims, house::FurnitureKind kind, glm::vec3 s) {
    using K = house::FurnitureKind;
    namespace f = furniture;
    Parts p(prims);
    switch (kind) {
        case K::Bed: f::bed(p, s); break;
        case K::Nightstand: f::nightstand(p, s); break;
        case K::Wardrobe: f::wardrobe(p, s); break;
        case K::Dresser: f::dresser(p, s); break;
        case K::Desk: f::desk(p, s); break;
        case K::Chair: f::chair(p, s); break;
        case K::Sofa: f::sofa(p, s, false); break;
        case K::Armchair: f::sofa(p, s, true); break;
        case K::CoffeeTable: f::coffeeTable(p, s); break;
        case K::Table: f::table(p, s); break;
        case K::TvStand: f::tvStand(p, s); break;
        case K::Bookcase: f::bookcase(p, s, false); break;
        case K::Shelf: f::bookcase(p, s, true); break;
        case K::Cabinet: f::cabinet(p, s); break;
        case K::KitchenCounter: f::kitchenCounter(p, s); break;
        case K::Stove: f::stove(p, s); break;
        case K::Fridge: f::fridge(p, s); break;
        case K::Sink: f::sink(p, s); break;
        case K::Bathtub: f::bathtub(p, s); break;
        case K::Toilet: f::toilet(p, s); break;
        case K::Plant: f::plant(p, s); break;
        case K::Lamp: f::lamp(p, s); break;
        case K::Rug: f::rug(p, s); break;
    }
    return p.build(std::string(house::kindName(kind)));
}

}  // namespace rv::scenes::build
