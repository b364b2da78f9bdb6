/*
 * Holds the settings of the concrete colliders and turns them into the common shape description.
 * Each setter stores its value and calls shapeChanged(), which marks a registered collider as
 * dirty; the new values are then read back through shapeDesc(). Sizes are kept in local space,
 * before the object's scale, and most are stored without any range check.
 */
#include "platform/physics/colliders.h"

#include <algorithm>

namespace rv {

void BoxCollider::setSize(const glm::vec3& s) {
    size_ = s;
    shapeChanged();
}
void BoxCollider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}
ShapeDesc BoxCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}
// trigger_ is private to Collider, so this field goes through isTrigger() instead of a member
// pointer like the others.
void BoxCollider::describe(TypeBuilder<BoxCollider>& b) {
    b.field("isTrigger",
            std::function<FieldValue(const BoxCollider&)>([](const BoxCollider& c) { return c.isTrigger(); }));
    b.field("size", &BoxCollider::size_).field("center", &BoxCollider::center_);
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}
void SphereCollider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}
ShapeDesc SphereCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}
void SphereCollider::describe(TypeBuilder<SphereCollider>& b) {
    b.field("isTrigger",
            std::function<FieldValue(const SphereCollider&)>([](const SphereCollider& c) { return c.isTrigger(); }));
    b.field("radius", &SphereCollider::radius_).field("center", &SphereCollider::center_);
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}
// Stored as given, even below twice the radius; bounds() raises it when it measures the capsule.
void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
    // An axis out of range goes to the nearest valid one: 5 becomes 2 and -1 becomes 0.
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}
void CapsuleCollider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}
ShapeDesc CapsuleCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}
void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& b) {
    b.field("isTrigger",
            std::function<FieldValue(const CapsuleCollider&)>([](const CapsuleCollider& c) { return c.isTrigger(); }));
    b.field("radius", &CapsuleCollider::radius_).field("height", &CapsuleCollider::height_);
    b.field("direction", &CapsuleCollider::direction_).field("center", &CapsuleCollider::center_);
}

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
    // The vectors arrive by value and are moved in, so a caller handing over temporaries pays for
    // no copy.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
}
void MeshCollider::setConvex(bool on) {
    convex_ = on;
    shapeChanged();
}
// The description points into this collider's own vectors, so it must not outlive the collider or
// be kept across a setMesh() call.
ShapeDesc MeshCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Mesh;
    s.vertices = &vertices_;
    s.indices = &indices_;
    s.convex = convex_;
    return s;
}
void MeshCollider::describe(TypeBuilder<MeshCollider>& b) {
    b.field("isTrigger",
            std::function<FieldValue(const MeshCollider&)>([](const MeshCollider& c) { return c.isTrigger(); }));
    b.field("vertices", &MeshCollider::vertices_).field("convex", &MeshCollider::convex_);
}

}  // namespace rv
