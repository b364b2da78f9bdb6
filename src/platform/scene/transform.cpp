/*
 * Does the rotation math and keeps the cached world matrix of each transform. A local setter
 * stores its value and calls invalidate, which stamps this transform and those below it, queues
 * the watched ones as moved and marks matrices dirty. The matrices are rebuilt only when
 * localToWorld is next read. World setters convert into the parent's space and then go through the
 * local setters, so they share the same no-change test.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace rv {
namespace math {

glm::quat fromEuler(const glm::vec3& e) {
    const glm::quat qx = glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

float wrapDegrees(float d) {
    float r = std::fmod(d, 360.f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here, while 725 is already
    // 5.
    if (r < 0) r += 360.f;
    if (r >= 360.f - 1e-4f) r = 0.f;  // -0.00001 would otherwise read as 360
    return r;
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes 20. A half turn reads as 180 in either
    // direction, since -180 is moved up.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

glm::vec3 toEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. With R = Ry Rx Rz, row 1 col 2 is -sin(x).
    const float r12 = m[2][1];
    float x, y, z;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.f, 1.f);
    x = std::asin(sx);
    // Within about a quarter degree of x = 90 or -90 the y and z turns share one axis and cannot
    // be told apart, so the other branch sets z to 0 and gives the whole turn to y.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);  // r02, r22
        z = std::atan2(m[0][1], m[1][1]);  // r10, r11
    } else {
        z = 0.f;
        y = std::atan2(-m[0][2], m[0][0]);  // -r20, r00
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    // forward must have a length, as normalizing zero gives NaN; lookAt checks this before
    // calling.
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // When up is parallel to forward there is no sideways direction, so the x axis stands in for
    // up. Looking along (0,1,0) then gives right (0,0,1) and up (1,0,0).
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace math

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Runs while the Object is still being constructed, so Object must declare engine_ before
// transform_.
Transform::Transform(Object& owner) : owner_(&owner), version_(owner.engine().nextTransformStamp()) {}

Transform::~Transform() {
    // Takes this transform off the engine's moved list before its memory goes. The engine pointer
    // is still valid because Object destroys transform_ before engine_.
    if (queued_) owner_->engine().forgetMoved(*this);
}

void Transform::noteMoved() {
    // queued_ keeps several moves from adding a second entry.
    if (watchers_ <= 0 || queued_) return;
    queued_ = true;
    owner_->engine().noteMoved(*this);
}

std::uint64_t Transform::worldVersion() const { return std::max(version_, above_); }

void Transform::stampBelow(std::uint64_t stamp) {
    for (int i = 0, n = owner_->childCount(); i < n; ++i) {
        Transform& c = owner_->child(i)->transform();
        c.above_ = stamp;
        c.noteMoved();
        c.stampBelow(stamp);
    }
}

void Transform::invalidate() {
    version_ = owner_->engine().nextTransformStamp();
    noteMoved();
    // Stamping comes before the dirty test: a second change with no read in between must still
    // give new versions, even though the matrices are already stale.
    stampBelow(version_);
    if (dirty_) return;  // a dirty transform's children are dirty already
    dirty_ = true;
    for (int i = 0, n = owner_->childCount(); i < n; ++i) owner_->child(i)->transform().markDirty();
}

void Transform::markDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (int i = 0, n = owner_->childCount(); i < n; ++i) owner_->child(i)->transform().markDirty();
}

// Setting what is already there is no change: nothing that follows the transform (physics,
// caches, the moved list) has to look again. A look script sets its rotation every frame.
void Transform::setLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    invalidate();
}
void Transform::setLocalRotation(const glm::quat& q) {
    const glm::quat n = glm::normalize(q);
    // The comparison is exact, so q and -q count as a change although they are the same turn.
    if (n == localRotation_) return;
    localRotation_ = n;
    invalidate();
}
void Transform::setLocalScale(const glm::vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    invalidate();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.f), localScale_);
        const Transform* p = parent();
        // The parent is rebuilt first, so a rebuild leaves no clean transform under a dirty
        // parent; the early returns in invalidate and markDirty rely on that.
        world_ = p ? p->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    // Multiplies quaternions up the chain instead of reading the matrix, whose axes also carry
    // scale.
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // A per-axis product that ignores rotation, so it is only approximate below a rotated child of
    // an unevenly scaled parent.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    const Transform* par = parent();
    // With the parent at x = 10 and scale 2, unrotated, world x = 16 is stored as local 3.
    setLocalPosition(par ? glm::vec3(par->worldToLocal() * glm::vec4(p, 1.f)) : p);
}

void Transform::setRotation(const glm::quat& q) {
    const Transform* par = parent();
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    setLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const { return glm::vec3(localToWorld() * glm::vec4(p, 1.f)); }

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.f));
}

void Transform::translate(const glm::vec3& d, bool worldSpace) {
    // A local offset is rotated but not scaled, so d keeps its length in world units.
    setPosition(position() + (worldSpace ? d : rotation() * d));
}

void Transform::rotate(const glm::vec3& e, bool worldSpace) {
    const glm::quat q = math::fromEuler(e);
    // A factor on the left turns about world axes, one on the right about the transform's own.
    if (worldSpace) setRotation(q * rotation());
    else setLocalRotation(localRotation_ * q);
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point: 90 degrees about y around the origin takes (0,0,1) to
    // (1,0,0). The axis must not be zero.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 d = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (glm::length(d) < 1e-6f) return;
    setRotation(math::lookRotation(d, up));
}

// Copies only the local pose; the owner, watchers_ and queued_ remain this transform's own.
void Transform::copyLocalFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
    dirty_ = true;
    version_ = owner_->engine().nextTransformStamp();
    noteMoved();
    stampBelow(version_);
}

}  // namespace rv
