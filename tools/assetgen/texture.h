#pragma once
// Per-pixel pictures for surfaces: every pixel is a function of its position.
#include <functional>

#include "canvas.h"

namespace ag {

// u and v run 0..1 across the picture (pixel centres), x and y are the pixel indices.
using PixelFn = std::function<Color(float u, float v, int x, int y)>;
Canvas shader(int w, int h, const PixelFn& f);

// Distance between u-coordinates on a loop of length 1 (for tileable features).
float wrapDelta(float a, float b);

// A crooked crack from `start`: straight runs and sudden jags; it stops 16 px short of
// the edges of a 512 px tile so tiles still meet.
std::vector<V2> crackPath(V2 start, float heading, int steps, float stepLen, uint32_t seed);

}  // namespace ag
