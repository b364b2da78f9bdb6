#pragma once
// Fixed-seed randomness and tileable noise, so every run draws the same pictures.
#include <cstdint>

namespace ag {

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next();
  float uniform();                    // [0, 1)
  float range(float lo, float hi);    // [lo, hi)
  int below(int n);                   // [0, n)

 private:
  uint64_t s_;
};

// Fractal noise in roughly -1..1 that repeats every `period` units in x and y
// (u, v in units of the period: 0..1 covers one tile). Octave k has 2^k times the cells.
float tileFbm(float u, float v, int cells, int octaves, int seed, float gain = 0.5f);
// Plain (non-repeating) fractal noise for pictures that are not tiled.
float fbm(float x, float y, int octaves, int seed, float gain = 0.5f);
// Cheap hash in 0..1 for per-cell variation.
float hash01(int x, int y, int seed);

}  // namespace ag
