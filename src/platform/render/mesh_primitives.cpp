// The built-in shapes. Every quad is laid out with s to the viewer's right and t up as seen
// from outside, which in our left-handed space means cross(s, t) = -normal; the corner order
// (00, 01, 11), (00, 11, 10) then winds clockwise seen from outside.
#include <cmath>
#include <numbers>

#include "platform/render/mesh.h"

namespace rv {
namespace {

// Appends to a mesh it refers to but does not own, so the mesh must outlive it. Each call to
// vertex adds a new vertex and returns its index, which lets faces that meet at an edge keep
// different normals.
struct Grid {
    Mesh& m;
    std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(uv);
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    }
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        m.indices.push_back(a);
        m.indices.push_back(b);
        m.indices.push_back(c);
    }
    // a is (s0, t0), b (s0, t1), c (s1, t1), d (s1, t0).
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        tri(a, b, c);
        tri(a, c, d);
    }
    // Builds one side of the unit cube from its outward normal and the two axes in its plane. With
    // n = (0, 0, -1), s = (1, 0, 0) and t = (0, 1, 0), the corner o is (-0.5, -0.5, -0.5) and
    // cross(b - a, c - a) points along n.
    void face(glm::vec3 n, glm::vec3 s, glm::vec3 t) {
        const glm::vec3 o = n * 0.5f - s * 0.5f - t * 0.5f;
        const auto a = vertex(o, n, {0, 0}), b = vertex(o + t, n, {0, 1}), c = vertex(o + s + t, n, {1, 1}),
                   d = vertex(o + s, n, {1, 0});
        quad(a, b, c, d);
    }
};

// Rows of rings around y: each latitude gives a ring of points at (radius, height).
struct Ring {
    float radius, y;
    glm::vec3 normalBase;  // normal at angle 0 before turning: (cos phi, sin phi, 0)
    float v;
};

// Sweeps the ring profile round y and joins neighbouring rings with quads. Rings must be listed
// from bottom to top, since the reverse order would turn the triangles inside out.
std::shared_ptr<Mesh> lathe(const std::vector<Ring>& rings, int segments, const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    Grid g{*mesh};
    // The first column is repeated at the end, because the same points need u = 0 on one side of
    // the seam and u = 1 on the other. 24 segments make 25 columns.
    const int cols = segments + 1;
    for (const Ring& r : rings)
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float th = u * 2.f * std::numbers::pi_v<float>;
            const float c = std::cos(th), s = std::sin(th);
            const glm::vec3 n(r.normalBase.x * c, r.normalBase.y, r.normalBase.x * s);
            g.vertex({r.radius * c, r.y, r.radius * s}, n, {u, r.v});
        }
    for (size_t j = 0; j + 1 < rings.size(); ++j)
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<std::uint32_t>(j * cols + i);
            g.quad(a, a + cols, a + cols + 1, a + 1);
        }
    return mesh;
}

// Samples the arc between two latitudes into rings + 1 rings; rings must be at least 1, or f
// divides zero by zero. Halfway from -pi/2 to pi/2 the radius is 0.5 and y is yOffset.
std::vector<Ring> hemisphereRings(int rings, float from, float to, float yOffset, float vFrom, float vTo) {
    std::vector<Ring> out;
    for (int k = 0; k <= rings; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(rings);
        const float phi = from + (to - from) * f;
        const float c = std::cos(phi), s = std::sin(phi);
        out.push_back({0.5f * c, 0.5f * s + yOffset, {c, s, 0}, vFrom + (vTo - vFrom) * f});
    }
    return out;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::box() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    Grid g{*mesh};
    g.face({0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    g.face({0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    g.face({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    g.face({-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    g.face({0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    g.face({0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::plane() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    Grid g{*mesh};
    // The top face of the unit cube, moved down to y = 0.
    g.face({0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    for (auto& p : mesh->positions) p.y = 0;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    Grid g{*mesh};
    g.face({0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    for (auto& p : mesh->positions) p.z = 0;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::cylinder(int segments) {
    segments = std::max(segments, 3);
    auto mesh = lathe({{0.5f, -0.5f, {1, 0, 0}, 0.f}, {0.5f, 0.5f, {1, 0, 0}, 1.f}}, segments, "Cylinder");
    // The caps get their own vertices because their normals point along y while the side's point
    // outward. 24 segments give 50 side vertices plus 26 for each cap.
    Grid g{*mesh};
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? 0.5f : -0.5f;
        const glm::vec3 n(0, cap ? 1.f : -1.f, 0);
        const auto centre = g.vertex({0, y, 0}, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (int i = 0; i <= segments; ++i) {
            const float th = static_cast<float>(i) / static_cast<float>(segments) * 2.f * std::numbers::pi_v<float>;
            const float c = std::cos(th), s = std::sin(th);
            g.vertex({0.5f * c, y, 0.5f * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = first + static_cast<std::uint32_t>(i);
            // Rising angles wind clockwise seen from below, so the top cap swaps its last two
            // corners.
            if (cap) g.tri(centre, a + 1, a);
            else g.tri(centre, a, a + 1);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::sphere(int segments, int rings) {
    const float h = std::numbers::pi_v<float> / 2.f;
    // The poles are rings of practically zero radius, so one triangle of each quad there has next
    // to no area.
    return lathe(hemisphereRings(std::max(rings, 2), -h, h, 0.f, 0.f, 1.f), std::max(segments, 3), "Sphere");
}

std::shared_ptr<Mesh> Mesh::capsule(int segments, int rings) {
    const float h = std::numbers::pi_v<float> / 2.f;
    rings = std::max(rings, 1);
    // Half circles centred at y = -0.5 and 0.5 reach from -1 to 1; v takes 0 to 0.25 below, 0.25
    // to 0.75 along the middle and the rest above.
    std::vector<Ring> all = hemisphereRings(rings, -h, 0.f, -0.5f, 0.f, 0.25f);
    const std::vector<Ring> top = hemisphereRings(rings, 0.f, h, 0.5f, 0.75f, 1.f);
    all.insert(all.end(), top.begin(), top.end());  // the two equators make the straight middle
    return lathe(all, std::max(segments, 3), "Capsule");
}

}  // namespace rv
