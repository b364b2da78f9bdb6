/*
 * Ties a collider to the physics world and works out its world-space box. Enabling registers the
 * collider, disabling or destroying removes it, and a changed setting just raises dirty marks on
 * the collider's state and on the world. The box is computed from the shape description and the
 * transform, not from Bullet, so it also holds for a collider that is not registered.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

// ---- bounds ------------------------------------------------------------------------------

bool Bounds::contains(const glm::vec3& p) const {
    const glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// Touching faces count: with half sizes 1 and 1, centres 2 apart on x still intersect.
bool Bounds::intersects(const Bounds& o) const {
    const glm::vec3 d = glm::abs(o.center - center);
    const glm::vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

void Bounds::encapsulate(const glm::vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }

// ---- collider ----------------------------------------------------------------------------

Collider::Collider() = default;
// state_ stays null, so the copy does not share the original's registration.
Collider::Collider(const Collider& o) : Component(o), trigger_(o.trigger_) {}

Collider::~Collider() {
    if (state_ && state_->world) state_->world->removeCollider(*this, false);
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (!state_ || !state_->world) return;
    state_->dirty = true;
    state_->world->dirty = true;
}

void Collider::onEnable() {
    if (auto* w = engine().find<PhysicsWorld>()) w->impl().addCollider(*this);
}

void Collider::onDisable() {
    if (state_ && state_->world) state_->world->removeCollider(*this, true);
}

void Collider::onDestroy() {
    if (state_ && state_->world) state_->world->removeCollider(*this, true);
}

// While the collider is registered and clean the stored answer is used; otherwise the search goes
// upward from its own object and the first active body wins.
Rigidbody* Collider::attachedRigidbody() const {
    if (state_ && state_->world && !state_->dirty) return state_->attached;
    for (const Object* o = &object(); o; o = o->parent())
        for (Rigidbody* b : o->getComponents<Rigidbody>())
            if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    const ShapeDesc desc = shapeDesc();
    const Transform& t = transform();
    const glm::mat3 m(t.localToWorld());
    const glm::vec3 c = t.transformPoint(desc.center);
    const glm::vec3 scale = glm::abs(t.lossyScale());
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: {
            const glm::vec3 half = glm::abs(desc.size) * 0.5f;
            glm::vec3 e(0.f);
            // The columns carry rotation and scale, so their absolute values add up to the reach:
            // a unit cube turned 45 degrees about z gets 0.354 + 0.354, about 0.707, on x.
            for (int col = 0; col < 3; ++col) e += glm::abs(m[col]) * half[col];
            return {c, e};
        }
        case ShapeDesc::Kind::Sphere: {
            const float r = std::abs(desc.radius) * std::max({scale.x, scale.y, scale.z});
            return {c, glm::vec3(r)};
        }
        case ShapeDesc::Kind::Capsule: {
            const int axis = std::clamp(desc.direction, 0, 2);
            float radial = 0.f;
            for (int i = 0; i < 3; ++i)
                if (i != axis) radial = std::max(radial, scale[i]);
            const float r = std::abs(desc.radius) * radial;
            // The caps must fit: radius 0.5 and height 2 under scale (3, 1, 1) give r 1.5, so h
            // rises from 2 to 3.
            const float h = std::max(std::abs(desc.height) * scale[axis], 2.f * r);
            glm::vec3 dir(0.f);
            dir[axis] = 1.f;
            const bool upright = dynamic_cast<const CharacterController*>(this) != nullptr;
            const glm::vec3 worldAxis = upright ? dir : t.rotation() * dir;
            // Half the straight part lies along the axis and the radius is added all round: r 0.5
            // and h 2 upright give (0.5, 1, 0.5).
            return {c, glm::abs(worldAxis) * (h * 0.5f - r) + glm::vec3(r)};
        }
        case ShapeDesc::Kind::Mesh: {
            // With no vertices the limits below would stay infinite.
            if (!desc.vertices || desc.vertices->empty()) return {c, glm::vec3(0.f)};
            glm::vec3 lo(INFINITY), hi(-INFINITY);
            for (const glm::vec3& v : *desc.vertices) {
                const glm::vec3 w = t.transformPoint(v);
                lo = glm::min(lo, w);
                hi = glm::max(hi, w);
            }
            return Bounds::fromMinMax(lo, hi);
        }
    }
    return {c, glm::vec3(0.f)};
}

}  // namespace rv
