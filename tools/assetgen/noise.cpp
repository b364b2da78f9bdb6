/*
 * Repeatable randomness built on integer mixing and gradient noise: the generator advances one
 * counter per draw, and its float and integer helpers all consume that stream, so call order
 * decides the values. The noise functions hold no state.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace ag {

uint64_t Rng::next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so 1 is never returned.
float Rng::uniform() { return float(next() >> 40) / float(1ull << 24); }

float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

float tileFbm(float u, float v, int cellsX, int cellsY, int octaves, int seed, float gain) {
    float sum = 0, amp = 1, norm = 0;
    int cx = cellsX, cy = cellsY;
    u -= std::floor(u);
    v -= std::floor(v);
    for (int k = 0; k < octaves; ++k) {
        sum += amp * stb_perlin_noise3_wrap_nonpow2(u * cx, v * cy, seed * 0.37f + k * 1.7f, cx, cy, 0,
                                                    (unsigned char)(seed * 31 + k * 7));
        norm += amp;
        amp *= gain;
        // Frequency and wrap period double together, so each octave still closes at the tile edge.
        cx = std::min(cx * 2, 256);
        cy = std::min(cy * 2, 256);
    }
    // Dividing by the summed amplitudes (1.75 for three octaves at gain 0.5) keeps the range
    // independent of the octave count.
    return sum / norm * 1.6f;
}

float fbm(float x, float y, int octaves, int seed, float gain) {
    float sum = 0, amp = 1, norm = 0, f = 1;
    for (int k = 0; k < octaves; ++k) {
        sum += amp * stb_perlin_noise3_seed(x * f, y * f, seed * 0.37f + k * 1.7f, 0, 0, 0, seed * 13 + k);
        norm += amp;
        amp *= gain;
        f *= 2;
    }
    return sum / norm * 1.6f;
}

float hash01(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xFFFFFF) / float(0x1000000);
}

}  // namespace ag
