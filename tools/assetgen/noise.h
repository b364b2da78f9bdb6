#pragma once
// Fixed-seed randomness and tileable noise, so every run draws the same pictures.
#include <cstdint>

namespace ag {

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    float uniform();                  // [0, 1)
    float range(float lo, float hi);  // [lo, hi)
    int below(int n);                 // [0, n)

private:
    uint64_t s_;
};

// Fractal noise in roughly -1..1 that repeats when u or v moves by 1 (one tile).
// The first octave has cellsX by cellsY cells, octave k 2^k times as many;
// cells times 2^(octaves-1) must stay within 256.
float tileFbm(float u, float v, int cellsX, int cellsY, int octaves, int seed, float gain = 0.5f);
inline float tileFbm(float u, float v, int cells, int octaves, int seed) {
    return tileFbm(u, v, cells, cells, octaves, seed);
}
// Plain (non-repeating) fractal noise for pictures that are not tiled.
float fbm(float x, float y, int octaves, int seed, float gain = 0.5f);
// Cheap hash in 0..1 for per-cell variation.
float hash01(int x, int y, int seed);

}  // namespace ag
