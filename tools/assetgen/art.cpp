/*
 * Turns plain shapes into outlined cartoon drawings on a canvas. The common path is to make a list
 * of parts with part() and give it to cartoon(), which paints them in list order, so later parts
 * cover earlier ones. The hand and the arrow are built that way, while the gloss, sparkle and
 * ground shadow paint straight onto what is already there. Coordinates grow downward, so a
 * positive angle turns clockwise on screen.
 */
#include "art.h"

#include <cmath>

namespace ag {

namespace {
constexpr float kPi = 3.14159265f;
}

// A shadeK of 0 gives a fully transparent shade colour, which cartoon() takes as a sign to skip
// the shading.
Part part(const Shape& s, Color c, float shadeK, float line) {
    Part p{s, solid(c), shadeK != 0 ? shade(c, shadeK) : Color{0, 0, 0, 0}, line};
    return p;
}

void cartoon(Canvas& c, const std::vector<Part>& parts, float outline, float dx, float dy) {
    std::vector<Shape> all;
    all.reserve(parts.size());
    for (const Part& p : parts) all.push_back(p.shape);
    // The outline is made from the union and painted first, so the parts cover its inside and no
    // thick line runs between them.
    if (outline > 0) c.fill(grow(unite(all), outline), pal::navy);
    for (const Part& p : parts) {
        // Painted just before the part's own fill, so a rim of lineWidth is left around it. The
        // rim also crosses earlier parts and marks the seam.
        if (p.lineWidth > 0) c.fill(grow(p.shape, p.lineWidth), pal::navy);
        c.fill(p.shape, p.fill);
        if (p.shadeColor.a > 0) c.innerShade(p.shape, dx, dy, p.shadeColor);
    }
}

void gloss(Canvas& c, const Shape& s, float opacity) {
    Box b = s.bounds;
    float w = b.x1 - b.x0, h = b.y1 - b.y0;
    // The inset keeps the highlight off the edge. For a 100 x 50 shape at the origin it is 4, and
    // the ellipse sits at (36, 10) with radii 42 and 10.
    Shape hi =
        intersect(grow(s, -std::min(w, h) * 0.08f), ellipse(b.x0 + w * 0.36f, b.y0 + h * 0.2f, w * 0.42f, h * 0.2f));
    c.fill(hi, withAlpha(pal::white, opacity));
}

void sparkle(Canvas& c, float x, float y, float r, Color col) {
    Shape s = star(x, y, r, r * 0.28f, 4, -90);
    // The halo is at least 1.5 wide: r = 16 would give 0.96 and is raised, while r = 50 gives 3.
    c.fill(grow(s, std::max(1.5f, r * 0.06f)), withAlpha(col, col.a * 0.35f));
    c.fill(s, col);
}

void groundShadow(Canvas& c, float cx, float cy, float rx, float ry, float opacity) {
    Mask m = Mask::ofShape(ellipse(cx, cy, rx, ry), ry);
    m.blur(ry * 0.6f);
    c.fillMask(m, withAlpha(pal::navy, opacity));
}

V2 rotatedPoint(V2 p, V2 o, float deg) {
    float r = deg * kPi / 180.0f, cs = std::cos(r), sn = std::sin(r);
    float dx = p.x - o.x, dy = p.y - o.y;
    return {o.x + dx * cs - dy * sn, o.y + dx * sn + dy * cs};
}

std::vector<V2> rotated(const std::vector<V2>& pts, V2 o, float deg) {
    std::vector<V2> out;
    out.reserve(pts.size());
    for (V2 p : pts) out.push_back(rotatedPoint(p, o, deg));
    return out;
}

void pointingHand(Canvas& c, V2 tip, float size, float deg, Color sleeve) {
    // The unscaled drawing runs from the finger tip at y = 0 to the sleeve's end at 214, so a size
    // of 107 halves it.
    float k = size / 214.0f;
    // Drawn with the tip at the origin, finger up; then placed.
    auto place = [&](const Shape& s) {
        // Moving comes first, then scaling and turning about the tip, which therefore stays
        // exactly where the caller asked.
        return rotate(scaleAbout(translate(s, tip.x, tip.y), tip.x, tip.y, k), tip.x, tip.y, deg);
    };
    Color skin = pal::skin0;
    std::vector<Part> parts;
    parts.push_back(part(place(roundRect(-20, 176, 90, 38, 10)), sleeve, -0.2f, 3.5f * k));
    parts.push_back(part(place(roundRect(-24, 84, 96, 100, 34)), skin, -0.12f, 3.5f * k));
    parts.push_back(part(place(line({0, 17}, {0, 110}, 34)), skin, 0, 3.5f * k));
    parts.push_back(part(place(line({16, 104}, {60, 104}, 28)), skin, -0.1f, 3.5f * k));
    parts.push_back(part(place(line({16, 130}, {64, 130}, 28)), skin, -0.1f, 3.5f * k));
    parts.push_back(part(place(line({16, 156}, {58, 156}, 26)), skin, -0.1f, 3.5f * k));
    parts.push_back(part(place(line({-10, 160}, {-40, 122}, 30)), skin, -0.1f, 3.5f * k));
    cartoon(c, parts, 6.5f * k, -5 * k, -6 * k);
    c.fill(place(roundRect(-8, 12, 16, 16, 7)), withAlpha(pal::white, 0.55f));
}

void arrow(Canvas& c, V2 a, V2 b, float w, Color col, bool headAtStart) {
    // Returns the middle of the head's base along with the head, so the shaft can stop there. From
    // (0, 0) to (100, 0) with w = 10 the base is at (81, 0) and its corners 15 to each side. The
    // two points must differ, as their distance is a divisor.
    auto head = [&](V2 from, V2 to) {
        float dx = to.x - from.x, dy = to.y - from.y, l = std::sqrt(dx * dx + dy * dy);
        float ux = dx / l, uy = dy / l;
        float hl = w * 1.9f, hw = w * 1.5f;
        V2 base{to.x - ux * hl, to.y - uy * hl};
        return std::make_pair(
            base,
            roundPolygon({{to.x, to.y}, {base.x - uy * hw, base.y + ux * hw}, {base.x + uy * hw, base.y - ux * hw}},
                         w * 0.18f));
    };
    auto [endBase, endHead] = head(a, b);
    V2 start = a;
    std::vector<Part> parts;
    if (headAtStart) {
        auto [startBase, startHead] = head(b, a);
        start = startBase;
        parts.push_back(part(startHead, col, 0, 0));
    }
    // The shaft goes to the front of the list so that both heads are painted over its ends.
    parts.insert(parts.begin(), part(line(start, endBase, w), col, 0, 0));
    parts.push_back(part(endHead, col, 0, 0));
    cartoon(c, parts, w * 0.28f);
}

}  // namespace ag
