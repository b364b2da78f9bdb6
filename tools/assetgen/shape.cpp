/*
 * Builds shapes as closures that return a signed distance, each paired with a box covering its
 * inside. Primitives compute the distance directly, while the combinators wrap the closures of
 * existing shapes and adjust the sample point or the result. The closures capture by value, so a
 * shape keeps its own copies of its points and parts and can outlive the arguments. Whoever
 * changes a distance function must keep its box in step, since nothing here derives one from the
 * other.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {
constexpr float kPi = 3.14159265f;

float len(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects the point on the segment and clamps to its ends, which is what gives strokes their
// round caps. A zero-length segment falls back to the distance from a.
float segDist(float px, float py, V2 a, V2 b) {
    float bax = b.x - a.x, bay = b.y - a.y;
    float pax = px - a.x, pay = py - a.y;
    float l2 = bax * bax + bay * bay;
    float h = l2 > 0 ? std::clamp((pax * bax + pay * bay) / l2, 0.0f, 1.0f) : 0.0f;
    return len(pax - bax * h, pay - bay * h);
}

// Starts inverted so the first point sets all four sides; with no points the box stays inverted,
// that is, empty.
Box boundsOf(const std::vector<V2>& pts) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (V2 p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}
}  // namespace

Box Box::united(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that don't overlap give an inverted result: x ranges 0..1 and 5..6 become x0 = 5, x1 = 1.
Box Box::intersected(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return len(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    if (std::fabs(rx - ry) < 1e-3f) return circle(cx, cy, rx);
    // Close to the true distance near the edge, which is all anti-aliasing needs.
    return {[=](float x, float y) {
                float px = (x - cx) / rx, py = (y - cy) / ry;
                float k0 = len(px, py);
                float k1 = len(px / rx, py / ry);
                // At the centre both lengths vanish and the quotient would be 0/0, so the depth is
                // given directly as the smaller radius.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                // On an axis this is exact: with rx 4, ry 2 and a point 6 to the right, k0 = 1.5
                // and k1 = 0.375, giving 2.
                return k0 * (k0 - 1.0f) / k1;
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape roundRect(float x, float y, float w, float h, float r) {
    // The radius can't exceed half the shorter side, or the half extents below would go negative.
    // A 10 by 4 box asked for r = 5 gets r = 2, hx = 3, hy = 0: a capsule.
    r = std::min({r, w * 0.5f, h * 0.5f});
    float cx = x + w * 0.5f, cy = y + h * 0.5f, hx = w * 0.5f - r, hy = h * 0.5f - r;
    return {[=](float px, float py) {
                float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
                // The first term measures outside the inner box, the second is negative only
                // within it; subtracting r then moves the edge out to the full size.
                return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x, y, x + w, y + h}};
}

Shape rect(float x, float y, float w, float h) { return roundRect(x, y, w, h, 0); }

Shape line(V2 a, V2 b, float w) {
    float r = w * 0.5f;
    return {[=](float x, float y) { return segDist(x, y, a, b) - r; },
            Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(r)};
}

// Needs at least two points to cover anything; with fewer the distance stays huge.
Shape polyline(const std::vector<V2>& pts, float w) {
    float r = w * 0.5f;
    return {[=](float x, float y) {
                float d = 1e9f;
                for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, segDist(x, y, pts[i - 1], pts[i]));
                return d - r;
            },
            boundsOf(pts).grown(r)};
}

Shape polygon(const std::vector<V2>& v) {
    // Exact distance to the edges, sign from the crossing count.
    return {
        [=](float x, float y) {
            float d = 1e18f;
            bool inside = false;
            size_t n = v.size();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                float wx = x - v[i].x, wy = y - v[i].y;
                float l2 = ex * ex + ey * ey;
                float h = l2 > 0 ? std::clamp((wx * ex + wy * ey) / l2, 0.0f, 1.0f) : 0.0f;
                float bx = wx - ex * h, by = wy - ey * h;
                // Squared distances are compared here, so one square root after the loop is
                // enough.
                d = std::min(d, bx * bx + by * by);
                // The strict test on both ends counts a vertex level with the point only once. It
                // also skips horizontal edges, so the division never sees a zero height. Either
                // winding works, as only the parity of crossings matters.
                if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                    inside = !inside;
            }
            float s = std::sqrt(d);
            return inside ? -s : s;
        },
        boundsOf(v)};
}

// Neighbouring points must differ, because each edge is divided by its length, and r should be
// small enough that the inset outline doesn't turn inside out.
Shape roundPolygon(const std::vector<V2>& pts, float r) {
    // Push every edge inwards by r, then grow back by r: convex corners come out round.
    size_t n = pts.size();
    // Twice the signed area; only its sign is used, to make the normals below point inwards for
    // either winding.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        V2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    float side = area > 0 ? 1.0f : -1.0f;
    std::vector<V2> inset(n);
    for (size_t i = 0; i < n; ++i) {
        V2 p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n];
        V2 d0 = p1 - p0, d1 = p2 - p1;
        float l0 = len(d0.x, d0.y), l1 = len(d1.x, d1.y);
        d0 = d0 * (1 / l0);
        d1 = d1 * (1 / l1);
        V2 n0{-d0.y * side, d0.x * side}, n1{-d1.y * side, d1.x * side};
        V2 a = p0 + n0 * r, b = p1 + n1 * r;
        float den = d0.x * d1.y - d0.y * d1.x;
        // Edges in line with each other have no single crossing point, so the corner is just moved
        // along the normal.
        if (std::fabs(den) < 1e-5f) {
            inset[i] = p1 + n1 * r;
            continue;
        }
        // Solves for where the two shifted edge lines meet. For a square from (0,0) to (4,4) with
        // r = 1, the first corner lands on (1,1).
        float t = ((b.x - a.x) * d1.y - (b.y - a.y) * d1.x) / den;
        inset[i] = a + d0 * t;
    }
    return grow(polygon(inset), r);
}

// Alternates outer and inner vertices, starting with a tip at rotDeg. Five points make ten
// vertices 36 degrees apart.
Shape star(float cx, float cy, float outer, float inner, int points, float rotDeg) {
    std::vector<V2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = (rotDeg + i * 180.0f / points) * kPi / 180.0f;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return polygon(v);
}

Shape burst(float cx, float cy, float outer, float inner, int points, float rotDeg) {
    return star(cx, cy, outer, inner, points, rotDeg);
}

// For s = 100 the lobes have radius 30 and centres 26 either side of cx, so they overlap by 8 in
// the middle and leave no gap above the tip.
Shape heart(float cx, float cy, float s) {
    Shape l = circle(cx - s * 0.26f, cy - s * 0.12f, s * 0.3f);
    Shape r = circle(cx + s * 0.26f, cy - s * 0.12f, s * 0.3f);
    Shape tip = roundPolygon({{cx - s * 0.53f, cy - s * 0.02f}, {cx + s * 0.53f, cy - s * 0.02f}, {cx, cy + s * 0.5f}},
                             s * 0.05f);
    return unite({l, r, tip});
}

// Returns steps + 1 points including both ends; steps must be at least 1 because t divides by it.
std::vector<V2> bezierPoints(V2 a, V2 c, V2 b, int steps) {
    std::vector<V2> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps, u = 1 - t;
        pts.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
    return pts;
}

Shape curve(V2 a, V2 c, V2 b, float w, int steps) { return polyline(bezierPoints(a, c, b, steps), w); }

Shape unite(const Shape& a, const Shape& b) {
    return {[=](float x, float y) { return std::min(a(x, y), b(x, y)); }, a.bounds.united(b.bounds)};
}

Shape unite(const std::vector<Shape>& parts) {
    // Begins with a real part's box, as a default Box would drag the origin into the union. The
    // list must therefore not be empty.
    Box b = parts.front().bounds;
    for (const Shape& s : parts) b = b.united(s.bounds);
    return {[=](float x, float y) {
                float d = 1e9f;
                for (const Shape& s : parts) d = std::min(d, s(x, y));
                return d;
            },
            b};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[=](float x, float y) { return std::max(a(x, y), b(x, y)); }, a.bounds.intersected(b.bounds)};
}

// Negating b swaps its inside and outside. Cutting can only remove area, so the box of a still
// covers the result.
Shape subtract(const Shape& a, const Shape& b) {
    return {[=](float x, float y) { return std::max(a(x, y), -b(x, y)); }, a.bounds};
}

// A negative r shrinks the shape but leaves the box alone, which stays large enough.
Shape grow(const Shape& a, float r) {
    return {[=](float x, float y) { return a(x, y) - r; }, a.bounds.grown(std::max(r, 0.0f))};
}

// Taking the absolute value folds the inside outwards, so both sides of the edge count: width 6
// covers distances from -3 to 3.
Shape ring(const Shape& a, float w) {
    float h = w * 0.5f;
    return {[=](float x, float y) { return std::fabs(a(x, y)) - h; }, a.bounds.grown(h)};
}

Shape translate(const Shape& a, float dx, float dy) {
    Box b = a.bounds;
    return {[=](float x, float y) { return a(x - dx, y - dy); }, {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}};
}

// The box corners turn forwards by deg, while the sample point is turned backwards into the
// unrotated shape; the signs of s differ for that reason. Distances survive rotation, so the
// result needs no correction.
Shape rotate(const Shape& a, float cx, float cy, float deg) {
    float rad = deg * kPi / 180.0f, c = std::cos(rad), s = std::sin(rad);
    // Bounds: rotate the four corners of the old box.
    Box b = a.bounds;
    std::vector<V2> corners;
    for (V2 p : {V2{b.x0, b.y0}, V2{b.x1, b.y0}, V2{b.x0, b.y1}, V2{b.x1, b.y1}}) {
        float dx = p.x - cx, dy = p.y - cy;
        corners.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
    }
    return {[=](float x, float y) {
                float dx = x - cx, dy = y - cy;
                return a(cx + dx * c + dy * s, cy - dx * s + dy * c);
            },
            boundsOf(corners)};
}

// Sampling in shrunken coordinates also shrinks the distance, so it is multiplied by k to stay in
// pixels. A circle of radius 3 with k = 2, sampled 10 from its centre, gives (5 - 3) * 2 = 4. k
// must be positive.
Shape scaleAbout(const Shape& a, float cx, float cy, float k) {
    Box b = a.bounds;
    return {[=](float x, float y) { return a(cx + (x - cx) / k, cy + (y - cy) / k) * k; },
            {cx + (b.x0 - cx) * k, cy + (b.y0 - cy) * k, cx + (b.x1 - cx) * k, cy + (b.y1 - cy) * k}};
}

}  // namespace ag
