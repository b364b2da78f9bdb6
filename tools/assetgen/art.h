#pragma once
// Drawing habits shared by every picture: outlined cartoon parts, gloss, sparkles.
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace ag {

// One piece of a cartoon object: filled, thinly lined, shaded on its lower right.
struct Part {
    Shape shape;
    Paint fill;
    Color shadeColor{0, 0, 0, 0};  // none when transparent
    float lineWidth = 3.5f;
};

Part part(const Shape& s, Color c, float shadeK = -0.18f, float line = 3.5f);

// Thick outline around the union of the parts, then each part in order.
void cartoon(Canvas& c, const std::vector<Part>& parts, float outline = pal::outline, float shadeDx = -7,
             float shadeDy = -9);

// A soft white highlight across the top-left of a shape.
void gloss(Canvas& c, const Shape& s, float opacity = 0.45f);
// Four-pointed twinkle.
void sparkle(Canvas& c, float x, float y, float r, Color col = pal::white);
// Soft oval shadow on the ground under an object.
void groundShadow(Canvas& c, float cx, float cy, float rx, float ry, float opacity = 0.18f);
// Rotates a list of points about a centre.
std::vector<V2> rotated(const std::vector<V2>& pts, V2 centre, float deg);
V2 rotatedPoint(V2 p, V2 centre, float deg);

// Hands used by hints and tutorial pictures: a pointing hand with the finger tip at `tip`,
// leaning by `deg` (0 = finger straight up), `size` ~ its height in pixels.
void pointingHand(Canvas& c, V2 tip, float size, float deg, Color sleeve = pal::teal);
// A thick arrow from a to b with a head at b.
void arrow(Canvas& c, V2 a, V2 b, float w, Color col, bool headAtStart = false);

}  // namespace ag
