// Bullet shapes from collider settings and the object's scale.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/physics_internal.h"
#include "platform/scene/object.h"

namespace rv::physics_detail {
namespace {

// Floor for radii and half extents, so a zero size or scale still gives Bullet a shape with some
// extent.
constexpr float kMinSize = 1e-4f;

// Bullet's capsule height counts only the cylinder between the two cap centres, so the caller must
// take the caps off first. Any axis but 0 and 2 gives the Y capsule.
std::unique_ptr<btCollisionShape> makeCapsule(float radius, float cylinder, int axis) {
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

// Bakes the scale into the points and leaves s.shape null when there is nothing to build. The
// point and index arrays belong to the ColliderState because the triangle array stores pointers
// into them and copies nothing; neither may change or grow while a triangle mesh shape uses them.
void buildMesh(ColliderState& s, const ShapeDesc& desc, const glm::vec3& scale, bool convex) {
    const auto& verts = *desc.vertices;
    const auto& idx = *desc.indices;
    s.meshPoints.clear();
    s.meshIndices.clear();
    for (const glm::vec3& v : verts) {
        s.meshPoints.push_back(v.x * scale.x);
        s.meshPoints.push_back(v.y * scale.y);
        s.meshPoints.push_back(v.z * scale.z);
    }
    const int n = static_cast<int>(verts.size());
    // Takes whole triples only: 7 indices give two triangles and the last index is dropped. A
    // triangle that names a vertex outside the list is left out, since Bullet would read past the
    // points.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        s.meshIndices.insert(s.meshIndices.end(), {a, b, c});
    }
    if (convex) {
        if (verts.empty()) return;
        auto hull = std::make_unique<btConvexHullShape>();
        for (size_t i = 0; i < verts.size(); ++i)
            hull->addPoint(btVector3(s.meshPoints[3 * i], s.meshPoints[3 * i + 1], s.meshPoints[3 * i + 2]), false);
        // Each addPoint was told not to refresh the bounds, so this single pass at the end has to
        // do it.
        hull->recalcLocalAabb();
        s.shape = std::move(hull);
        return;
    }
    if (s.meshIndices.empty()) return;
    s.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(s.meshIndices.size() / 3), s.meshIndices.data(), static_cast<int>(3 * sizeof(int)), n,
        s.meshPoints.data(), static_cast<int>(3 * sizeof(btScalar)));
    s.shape = std::make_unique<btBvhTriangleMeshShape>(s.meshArray.get(), true);
}

}  // namespace

// Builds the shape anew. The old shape goes before the array it points into, and a mirrored
// (negative) scale counts as its absolute value. A mesh without vertices or indices leaves the
// shape null.
void buildShape(ColliderState& s, const ShapeDesc& desc, const glm::vec3& rawScale, bool convexOnly) {
    s.shape.reset();
    s.meshArray.reset();
    const glm::vec3 scale = glm::abs(rawScale);
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: {
            const glm::vec3 half = glm::max(glm::abs(desc.size) * scale * 0.5f, glm::vec3(kMinSize));
            s.shape = std::make_unique<btBoxShape>(toBt(half));
            break;
        }
        case ShapeDesc::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2,
            // 3) becomes 1.5.
            const float r = std::max(std::abs(desc.radius) * std::max({scale.x, scale.y, scale.z}), kMinSize);
            s.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ShapeDesc::Kind::Capsule: {
            const int axis = std::clamp(desc.direction, 0, 2);
            float radial = 0.f;
            for (int i = 0; i < 3; ++i)
                if (i != axis) radial = std::max(radial, scale[i]);
            const float r = std::max(std::abs(desc.radius) * radial, kMinSize);
            // The height includes both caps and is at least one diameter, which keeps the cylinder
            // from going negative. Radius 0.5, height 2 along Y at scale (2, 3, 1): r is 1, h is
            // 6, the cylinder is 4.
            const float h = std::max(std::abs(desc.height) * scale[axis], 2.f * r);
            s.shape = makeCapsule(r, h - 2.f * r, axis);
            break;
        }
        case ShapeDesc::Kind::Mesh:
            if (desc.vertices && desc.indices) buildMesh(s, desc, scale, convexOnly || desc.convex);
            break;
    }
}

btTransform shapePose(const Collider& c) {
    const Transform& t = c.transform();
    const glm::vec3 center = t.transformPoint(c.shapeDesc().center);
    // A character capsule keeps its axis upright however its object is turned; only its centre
    // follows the transform.
    if (c.physicsState() && c.physicsState()->capsule) return toBt(center, glm::quat(1, 0, 0, 0));
    return toBt(center, t.rotation());
}

// Volume of the bounding box, not of the shape itself: a sphere of radius 1 counts as 8. The floor
// keeps the result above zero.
float shapeVolume(const btCollisionShape& s) {
    btTransform id;
    id.setIdentity();
    btVector3 lo, hi;
    s.getAabb(id, lo, hi);
    const btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 1e-6f);
}

}  // namespace rv::physics_detail
