#pragma once
// Colours with straight alpha in 0..1, plus the few blends the drawings need.
#include <algorithm>
#include <cstdint>

namespace ag {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Color hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

inline Color mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// k > 0 moves towards white, k < 0 towards a deep version of the colour (not grey mud).
inline Color shade(Color c, float k) {
    if (k >= 0) return mix(c, Color{1, 1, 1, c.a}, k);
    float t = -k;
    return {c.r * (1 - t) + c.r * c.r * 0.35f * t, c.g * (1 - t) + c.g * c.g * 0.35f * t,
            c.b * (1 - t) + (c.b * c.b * 0.35f + 0.06f) * t, c.a};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

}  // namespace ag
