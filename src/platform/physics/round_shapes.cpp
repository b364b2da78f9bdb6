// Exact distances between the convex shapes the game uses most, each seen as a core (a point, a
// segment or a box) grown by a radius: a sphere is a point and its radius, a capsule a segment
// and its radius, and a box, as Bullet shapes it, a smaller box grown by its margin. Closed
// forms, where Bullet's general convex solver (GJK, and EPA once the shapes overlap) costs
// tens of support-point iterations a pair.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/physics_internal.h"

namespace rv::physics_detail {
namespace {

struct Core {
    enum class Kind { Point, Segment, Box } kind = Kind::Point;
    btVector3 a, b;    // the point, or the segment's ends (world)
    btVector3 half;    // box: half extents of the core
    btTransform pose;  // box: its pose
    btScalar radius = 0;
};

bool coreOf(const btCollisionShape& s, const btTransform& t, Core& c) {
    switch (s.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            c.kind = Core::Kind::Point;
            c.a = c.b = t.getOrigin();
            c.radius = static_cast<const btSphereShape&>(s).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(s);
            btVector3 axis(0, 0, 0);
            axis[cap.getUpAxis()] = cap.getHalfHeight();
            c.kind = Core::Kind::Segment;
            c.a = t * -axis;
            c.b = t * axis;
            c.radius = cap.getRadius();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(s);
            c.kind = Core::Kind::Box;
            c.half = box.getHalfExtentsWithoutMargin();
            c.pose = t;
            c.radius = box.getMargin();
            return true;
        }
        default: return false;
    }
}

// Closest points of segments p0-p1 and q0-q1 (either may be a point).
void segmentSegment(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1, btVector3& onP,
                    btVector3& onQ) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
    constexpr btScalar kTiny = 1e-12f;
    btScalar s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        s = t = 0;
    } else if (a <= kTiny) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

// Closest points of the segment p0-p1 (in the box's frame) and the box of half extents h about
// the origin. The squared distance to the box is convex and piecewise quadratic along the
// segment, its pieces bounded where a coordinate crosses a face plane: each piece's minimum is
// found in closed form.
void segmentBox(const btVector3& p0, const btVector3& p1, const btVector3& h, btVector3& onSegment, btVector3& onBox) {
    const btVector3 d = p1 - p0;
    std::array<btScalar, 8> cuts{};
    int n = 0;
    cuts[static_cast<size_t>(n++)] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) continue;
        for (const btScalar plane : {-h[i], h[i]}) {
            const btScalar t = (plane - p0[i]) / d[i];
            if (t > 0 && t < 1) cuts[static_cast<size_t>(n++)] = t;
        }
    }
    cuts[static_cast<size_t>(n++)] = 1;
    for (int i = 1; i < n; ++i)  // at most eight: an insertion sort
        for (int j = i; j > 0 && cuts[static_cast<size_t>(j)] < cuts[static_cast<size_t>(j - 1)]; --j)
            std::swap(cuts[static_cast<size_t>(j)], cuts[static_cast<size_t>(j - 1)]);
    btScalar bestT = 0, best = SIMD_INFINITY;
    for (int k = 0; k + 1 < n; ++k) {
        const btScalar lo = cuts[static_cast<size_t>(k)], hi = cuts[static_cast<size_t>(k + 1)];
        const btScalar mid = (lo + hi) * 0.5f;
        // On this piece each coordinate stays below, within or above the box: a quadratic.
        btScalar qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = p0[i] + d[i] * mid;
            if (x > h[i] || x < -h[i]) {
                const btScalar off = p0[i] - (x > h[i] ? h[i] : -h[i]);
                qa += d[i] * d[i];
                qb += 2 * d[i] * off;
            }
        }
        const btScalar t = qa > 1e-12f ? std::clamp(-qb / (2 * qa), lo, hi) : lo;
        btScalar f = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = p0[i] + d[i] * t;
            const btScalar e = x > h[i] ? x - h[i] : (x < -h[i] ? -h[i] - x : 0);
            f += e * e;
        }
        if (f < best) best = f, bestT = t;
    }
    onSegment = p0 + d * bestT;
    for (int i = 0; i < 3; ++i) onBox[i] = std::clamp(onSegment[i], -h[i], h[i]);
}

}  // namespace

bool roundShapeDistance(const btCollisionShape& shapeA, const btTransform& poseA, const btCollisionShape& shapeB,
                        const btTransform& poseB, RoundDistance& out) {
    Core a, b;
    if (!coreOf(shapeA, poseA, a) || !coreOf(shapeB, poseB, b)) return false;
    if (a.kind == Core::Kind::Box && b.kind == Core::Kind::Box) return false;
    const bool swapped = a.kind == Core::Kind::Box;
    if (swapped) std::swap(a, b);
    btVector3 onA, onB;
    if (b.kind == Core::Kind::Box) {
        const btTransform inv = b.pose.inverse();
        btVector3 localA, localB;
        segmentBox(inv * a.a, inv * a.b, b.half, localA, localB);
        onA = b.pose * localA;
        onB = b.pose * localB;
    } else {
        segmentSegment(a.a, a.b, b.a, b.b, onA, onB);
    }
    btVector3 n = onA - onB;
    const btScalar len = n.length();
    // Cores that meet: the shapes overlap by at least both radii; the normal only has to point
    // somewhere sensible.
    n = len > 1e-6f ? n / len : btVector3(0, 1, 0);
    if (swapped) {
        std::swap(onA, onB);
        std::swap(a, b);
        n = -n;
    }
    out.distance = len - a.radius - b.radius;
    out.normalOnB = n;
    out.pointOnB = onB + n * b.radius;
    return true;
}

}  // namespace rv::physics_detail
