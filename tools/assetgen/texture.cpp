/*
 * Builds pictures by calling a function at every pixel centre, and supplies helpers for tileable
 * distances and random crack paths.
 */
#include "texture.h"

#include <cmath>

#include "noise.h"

namespace ag {

Canvas shader(int w, int h, const PixelFn& f) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, f((x + 0.5f) / w, (y + 0.5f) / h, x, y));
    return c;
}

float wrapDelta(float a, float b) {
    float d = a - b;
    // Rounding removes whole turns, leaving the short way round with its sign: 0.9 to 0.1 gives
    // 0.8 - 1 = -0.2.
    return d - std::round(d);
}

std::vector<V2> crackPath(V2 start, float heading, int steps, float stepLen, uint32_t seed) {
    Rng rng(seed);
    std::vector<V2> pts = {start};
    V2 p = start;
    for (int i = 0; i < steps; ++i) {
        // Mostly straight runs with a sharp jag now and then, the way plaster splits.
        heading += rng.uniform() < 0.2f ? rng.range(-0.9f, 0.9f) : rng.range(-0.15f, 0.15f);
        p = p + V2{std::cos(heading), std::sin(heading)} * stepLen;
        if (p.x < 16 || p.y < 16 || p.x > 496 || p.y > 496) break;
        pts.push_back(p);
    }
    return pts;
}

}  // namespace ag
