// Pictures of the work's feel: the trophy of the awards, the suds and streaks a sponge leaves
// on glass, the wet sheen a mop leaves, fresh plaster in trowel strokes.
#include <cmath>

#include "art.h"
#include "generators.h"
#include "noise.h"

namespace ag {

namespace {

const Color kShadow = withAlpha(pal::navy, 0.25f);

Canvas trophy(bool earned) {
    Canvas c(256, 256);
    const Color gold = earned ? pal::yellow : hex(0xDCE2EA), deep = earned ? pal::yellowDeep : hex(0xB9C2CF);
    Shape cup = roundPolygon({{60, 36}, {196, 36}, {184, 104}, {128, 148}, {72, 104}}, 18);
    Shape handleL = ring(circle(64, 78, 30), 12), handleR = ring(circle(192, 78, 30), 12);
    Shape stem = roundRect(112, 140, 32, 46, 6), base = roundRect(70, 184, 116, 40, 12);
    c.shadow(unite(cup, base), 0, 8, 10, kShadow);
    cartoon(c, {part(handleL, deep, 0), part(handleR, deep, 0), part(stem, deep, -0.1f), part(base, deep, -0.15f),
                part(cup, gold, -0.16f)});
    Shape plate = roundRect(100, 194, 56, 18, 6);
    c.fill(plate, earned ? hex(0xFFE9A3) : hex(0xEEF1F5));
    Shape s = star(128, 80, 30, 13, 5);
    c.fill(s, earned ? hex(0xFFF1C2) : hex(0xC3CBD7));
    gloss(c, cup, 0.45f);
    if (earned) {
        sparkle(c, 214, 34, 18);
        sparkle(c, 40, 150, 12);
    }
    return c;
}

// A cluster of soap bubbles, see-through with bright rims.
Canvas suds() {
    Canvas c(128, 128);
    Rng rng(811);
    c.shadow(circle(64, 64, 40), 0, 0, 14, withAlpha(pal::white, 0.55f));
    for (int i = 0; i < 11; ++i) {
        const float r = rng.range(7, 19), x = rng.range(30, 98), y = rng.range(30, 98);
        Shape b = circle(x, y, r);
        c.fill(b, withAlpha(hex(0xF4FBFF), 0.55f));
        c.stroke(b, 2.2f, withAlpha(pal::white, 0.95f));
        c.fill(circle(x - r * 0.35f, y - r * 0.35f, r * 0.22f), withAlpha(pal::white, 0.95f));
    }
    return c;
}

// A wet smear the sponge's edge drags across the glass: faint lines along its length.
Canvas streak() {
    Canvas c(128, 128);
    c.shadow(ellipse(64, 64, 50, 20), 0, 0, 10, withAlpha(hex(0xEAF6FF), 0.42f));
    Rng rng(823);
    for (int i = 0; i < 6; ++i) {
        const float y = 48 + i * 6.4f + rng.range(-1.5f, 1.5f);
        c.fill(curve({16, y}, {64, y + rng.range(-4, 4)}, {112, y}, rng.range(1.2f, 2.6f)),
               withAlpha(i % 2 ? pal::white : hex(0xC9DCEA), 0.9f));
    }
    return c;
}

// The wet film a mop leaves: a sheen with bright glints and droplet flecks round it.
Canvas wetSheen() {
    Canvas c(256, 256);
    Rng rng(837);
    // Wet ground reads darker: a see-through slate-blue film, a few thin glints on it.
    c.shadow(ellipse(128, 128, 90, 78), 0, 0, 26, withAlpha(hex(0x40607E), 0.42f));
    for (int i = 0; i < 3; ++i) {
        const float y = 96 + i * 30.f;
        c.fill(curve({84, y}, {128, y - 12}, {172, y}, 2.f), withAlpha(hex(0xE8F4FF), 0.5f));
    }
    for (int i = 0; i < 46; ++i) {
        const float a = rng.range(0, 6.2831853f), d = rng.range(30, 118), r = rng.range(2.5f, 7.5f);
        const float x = 128 + std::cos(a) * d, y = 128 + std::sin(a) * d;
        c.fill(circle(x, y, r), withAlpha(hex(0xA8D6F5), 0.6f));
        c.fill(circle(x - r * 0.3f, y - r * 0.3f, r * 0.35f), withAlpha(pal::white, 0.95f));
    }
    return c;
}

// Fresh plaster as the trowel lays it: a creamy coat in overlapping arcs, ragged at the edges.
Canvas plasterStroke() {
    Canvas c(256, 256);
    Rng rng(851);
    const Color coat = hex(0xE9E4DA), light = hex(0xF7F4EE), dark = hex(0xCFC8BB);
    c.shadow(roundRect(26, 26, 204, 204, 40), 0, 0, 8, withAlpha(coat, 0.97f));
    for (int i = 0; i < 7; ++i) {
        const float y = 44 + i * 28.f + rng.range(-4, 4);
        const float bend = rng.range(16, 30) * (i % 2 ? 1.f : -1.f);
        c.fill(curve({36, y}, {128, y + bend}, {220, y}, rng.range(5, 9)), withAlpha(light, 0.8f));
        c.fill(curve({40, y + 8}, {128, y + bend + 8}, {216, y + 8}, 2.5f), withAlpha(dark, 0.7f));
    }
    return c;
}

}  // namespace

void addFeelArt(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.png("UI/Trophy", trophy(true));
        o.png("UI/TrophyDim", trophy(false));
        o.png("Effects/Suds", suds());
        o.png("Effects/Streak", streak());
        o.png("Effects/WetSheen", wetSheen());
        o.png("Effects/PlasterStroke", plasterStroke());
    });
}

}  // namespace ag
