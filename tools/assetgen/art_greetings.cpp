// Cheering badges shown when a task row is finished: a burst, a ribbon and a word.
#include <cmath>
#include <string>

#include "art.h"
#include "generators.h"
#include "noise.h"

namespace ag {

namespace {

constexpr float kPi = 3.14159265f;

struct Greeting {
    const char* word;
    Color burst, disc, ribbon;
};

// addGreetings takes entries 0 to 5 by index, so the table and that loop's bound must change
// together.
const Greeting kGreetings[] = {
    {"Great!", pal::yellow, hex(0xFFF1C2), pal::coral},   {"Awesome!", pal::teal, hex(0xD5F6F2), pal::purple},
    {"Well Done!", pal::coral, hex(0xFFE0DC), pal::teal}, {"Super!", pal::purple, hex(0xEAE2FF), pal::yellowDeep},
    {"Perfect!", pal::green, hex(0xE2F7E5), pal::coral},  {"Amazing!", pal::orange, hex(0xFFE9D2), pal::navySoft},
};

// Layers are painted from back to front: burst, disc, rays, stars, ribbon, word, then confetti.
// The seed alone drives the random choices, so the same greeting is drawn alike each time.
Canvas greeting(const Greeting& g, const Fonts& f, int seed) {
    Canvas c(512, 512);
    Rng rng(seed);
    std::vector<V2> pts;
    for (int i = 0; i < 36; ++i) {
        // The radius switches every 10 degrees between 228 and 192, which makes 18 spikes. The -90
        // puts the first one at the top, at (256, 8).
        float a = (i * 10.0f - 90) * kPi / 180.0f, r = (i % 2) ? 192.0f : 228.0f;
        pts.push_back({256 + std::cos(a) * r, 236 + std::sin(a) * r});
    }
    Shape b = roundPolygon(pts, 6);
    c.shadow(b, 0, 12, 14, withAlpha(pal::navy, 0.3f));
    c.outlined(b, g.burst, pal::navy, 8);
    Shape disc = circle(256, 236, 168);
    c.fill(grow(disc, 6), shade(g.burst, -0.15f));
    c.fill(disc, radial({220, 180}, 220, pal::white, g.disc));
    for (int i = 0; i < 12; ++i) {
        // Each ray is 14 degrees wide in a 30 degree step, leaving gaps of 16. The triangle
        // reaches far past the disc's radius of 168, so the cut gives it a round end.
        float a0 = (i * 30.0f) * kPi / 180.0f, a1 = a0 + 14 * kPi / 180.0f;
        Shape ray = intersect(disc, polygon({{256, 236},
                                             {256 + std::cos(a0) * 300, 236 + std::sin(a0) * 300},
                                             {256 + std::cos(a1) * 300, 236 + std::sin(a1) * 300}}));
        c.fill(ray, withAlpha(g.burst, 0.14f));
    }
    for (int i = -1; i <= 1; ++i) {
        // The three stars sit at x = 194, 256 and 318. The outer two are 14 lower and lean 12
        // degrees away from the middle one.
        float x = 256 + i * 62.0f, y = 128 + std::fabs(float(i)) * 14;
        Shape s = roundPolygon(rotated({{x, y - 30},
                                        {x + 9, y - 10},
                                        {x + 30, y - 9},
                                        {x + 14, y + 5},
                                        {x + 19, y + 27},
                                        {x, y + 16},
                                        {x - 19, y + 27},
                                        {x - 14, y + 5},
                                        {x - 30, y - 9},
                                        {x - 9, y - 10}},
                                       {x, y}, i * 12.0f),
                               3);
        c.outlined(s, pal::yellow, pal::navy, 5);
    }
    // Ribbon with folded tails behind its ends.
    Color tail = shade(g.ribbon, -0.3f);
    for (int side : {-1, 1}) {
        // One list of points serves both tails, with side mirroring it. On the right x is 442, so
        // the tail runs from 402 to tips at 494 with a notch at 474. The band painted next reaches
        // 466 and hides the inner end.
        float x = 256 + side * 186.0f;
        std::vector<V2> t = {{x - side * 40, 282},
                             {x + side * 52, 282},
                             {x + side * 32, 322},
                             {x + side * 52, 362},
                             {x - side * 40, 362}};
        Shape ts = roundPolygon(t, 6);
        c.outlined(ts, tail, pal::navy, 6);
    }
    Shape band = roundPolygon({{46, 244}, {466, 244}, {452, 346}, {60, 346}}, 16);
    c.outlined(band, linear({0, 244}, shade(g.ribbon, 0.12f), {0, 346}, g.ribbon), pal::navy, 7);
    c.fill(roundRect(74, 254, 364, 10, 5), withAlpha(pal::white, 0.35f));
    TextStyle st;
    st.px = f.bold.fit(g.word, 360, 84);
    st.fill = linear({0, 260}, pal::white, {0, 330}, hex(0xFFF3CF));
    st.rim = pal::navy;
    st.rimWidth = 7;
    st.shadow = withAlpha(pal::navy, 0.5f);
    st.shadowDrop = 6;
    drawText(c, f.bold, g.word, 256, 292, st);
    const Color confetti[] = {pal::coral, pal::teal, pal::yellow, pal::purple, pal::green, pal::pink};
    for (int i = 0; i < 18; ++i) {
        float a = rng.range(0, 2 * kPi), r = rng.range(212, 246);
        float x = 256 + std::cos(a) * r, y = 244 + std::sin(a) * r * 0.98f;
        // Pieces too near the edge are dropped, so fewer than 18 may appear. A dropped piece also
        // skips its later random draws, so moving these limits changes the pieces that follow.
        if (x < 14 || x > 498 || y < 14 || y > 498) continue;
        // Pieces 0, 3, 6 and so on are sparkles, the rest coloured strips.
        if (i % 3 == 0) {
            sparkle(c, x, y, rng.range(10, 18), pal::white);
        } else {
            Shape p = rotate(roundRect(x - 9, y - 4.5f, 18, 9, 4), x, y, rng.range(0, 180));
            // The bound of 6 is the length of confetti and must follow it.
            c.outlined(p, confetti[rng.below(6)], pal::navy, 3);
        }
    }
    sparkle(c, 150, 180, 16);
    sparkle(c, 372, 196, 12);
    return c;
}

}  // namespace

void addGreetings(std::vector<Job>& jobs) {
    for (int i = 0; i < 6; ++i) {
        // The index is captured by value because the loop variable is gone when the job runs
        // later. Job 0 writes Greeting1 with seed 100.
        jobs.push_back([i](Output& o) {
            o.png("Greetings/Greeting" + std::to_string(i + 1), greeting(kGreetings[i], o.fonts(), 100 + i));
        });
    }
}

}  // namespace ag
