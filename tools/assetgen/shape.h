#pragma once
// Shapes as signed distance functions (negative inside, in pixels) with a bounding box.
// Distances give anti-aliased edges, outlines and offsets for free.
#include <functional>
#include <vector>

namespace ag {

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float k) { return {a.x * k, a.y * k}; }

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float r) const { return {x0 - r, y0 - r, x1 + r, y1 + r}; }
    Box united(const Box& o) const;
    Box intersected(const Box& o) const;
};

struct Shape {
    std::function<float(float, float)> dist;
    Box bounds;
    float operator()(float x, float y) const { return dist(x, y); }
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float r);
Shape rect(float x, float y, float w, float h);
// A stroke of width w from a to b with round caps.
Shape line(V2 a, V2 b, float w);
Shape polyline(const std::vector<V2>& pts, float w);
Shape polygon(const std::vector<V2>& pts);
// A polygon with every corner rounded by r (grown after shrinking).
Shape roundPolygon(const std::vector<V2>& pts, float r);
Shape star(float cx, float cy, float outer, float inner, int points, float rotDeg = -90);
Shape burst(float cx, float cy, float outer, float inner, int points, float rotDeg = 0);
Shape heart(float cx, float cy, float size);
// Quadratic Bezier flattened into a thick polyline.
Shape curve(V2 a, V2 ctrl, V2 b, float w, int steps = 24);
std::vector<V2> bezierPoints(V2 a, V2 ctrl, V2 b, int steps);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& parts);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape grow(const Shape& a, float r);
Shape ring(const Shape& a, float w);  // a band of width w centred on the edge
Shape translate(const Shape& a, float dx, float dy);
Shape rotate(const Shape& a, float cx, float cy, float deg);
Shape scaleAbout(const Shape& a, float cx, float cy, float k);

}  // namespace ag
