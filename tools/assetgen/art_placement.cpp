// The signs of a piece of furniture being moved, told by shape as well as colour: a tick on a
// green disc where it can stand, a cross on a red one where it cannot, and the stripes laid
// over a copy whose place is taken.
#include "art.h"
#include "generators.h"

namespace ag {

namespace {

Canvas sign(bool free) {
    Canvas c(128, 128);
    const Shape disc = circle(64, 64, 58);
    c.shadow(disc, 0, 4, 5, withAlpha(pal::navy, 0.3f));
    c.outlined(disc, free ? pal::green : pal::coral, pal::navy, 6);
    const Shape mark = free ? polyline({{34, 66}, {56, 88}, {96, 40}}, 16)
                            : unite(line({40, 40}, {88, 88}, 16), line({88, 40}, {40, 88}, 16));
    c.fill(grow(mark, 4), pal::navy);
    c.fill(mark, pal::white);
    return c;
}

// Diagonal stripes that tile: light on a white ground, so the red tint shows them as darker bands.
Canvas stripes() {
    Canvas c(64, 64);
    c.fill(rect(0, 0, 64, 64), pal::white);
    for (int k = -2; k <= 2; ++k) {
        const float o = 32.f * static_cast<float>(k);
        c.fill(polygon({{o, 0}, {o + 14, 0}, {o + 78, 64}, {o + 64, 64}}), hex(0x6B6B6B));
    }
    return c;
}

}  // namespace

void addPlacementSigns(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.png("UI/PlaceFree", sign(true));
        o.png("UI/PlaceTaken", sign(false));
        o.png("Textures/Hatch", stripes());
    });
}

}  // namespace ag
