/*
 * Keeps a body's settings and velocities on the component and passes them to Bullet while the
 * component belongs to a physics world. Enabling joins the world; disabling saves the velocities
 * and leaves it, so the fields answer outside a simulation and the Bullet body answers inside one.
 * Settings Bullet can take in place go through changed(), while mass and kinematic changes mark
 * the body dirty for the next sync. Forces act on the Bullet body directly and are dropped when
 * there is none or it is kinematic.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

using namespace physics_detail;

namespace {

// The Bullet body when it is simulated now, else null.
btRigidBody* live(const Rigidbody& b) {
    const BodyState* s = b.physicsState();
    // No sync and no kinematic test here: callers that write velocities check simKinematic
    // themselves.
    return s && s->world && s->rb ? s->rb.get() : nullptr;
}

// The Bullet body forces act on; a body that joined since the last step is built first.
btRigidBody* freeBody(const Rigidbody& b) {
    BodyState* s = b.physicsState();
    if (!s || !s->world) return nullptr;
    // setMass and setKinematic only raise dirty, so without this sync a force given right after
    // them would meet the old body. The sync may create rb, hence the second test below.
    if (s->dirty || !s->rb) s->world->ensureSynced();
    return s->rb && !s->simKinematic ? s->rb.get() : nullptr;
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Velocities come from the getters because the source's fields lag behind while Bullet moves it.
// The copy takes no physics state and joins a world through its own onEnable.
Rigidbody::Rigidbody(const Rigidbody& o)
    : ComponentT<Rigidbody>(o),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      mass_(o.mass_),
      useGravity_(o.useGravity_),
      kinematic_(o.kinematic_),
      constraints_(o.constraints_),
      interpolation_(o.interpolation_),
      detection_(o.detection_) {}

Rigidbody::~Rigidbody() {
    if (state_ && state_->world) state_->world->removeBody(*this);
}

void Rigidbody::onEnable() {
    if (auto* w = engine().find<PhysicsWorld>()) w->impl().addBody(*this);
}

void Rigidbody::onDisable() {
    if (state_ && state_->world) {
        // Must come before removeBody: the getters read the Bullet body while it is live, and
        // these fields afterwards.
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
        state_->world->removeBody(*this);
    }
}

void Rigidbody::onDestroy() { onDisable(); }

void Rigidbody::changed() {
    if (!state_ || !state_->world) return;
    // A dirty or unbuilt body is skipped; the new value already waits in the fields.
    if (state_->rb && !state_->dirty) state_->world->applyBodySettings(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* rb = live(*this)) return toGlm(rb->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    velocity_ = v;
    if (btRigidBody* rb = live(*this); rb && !state_->simKinematic) {
        // The factor cancels frozen axes: (3, 4, 0) with factor (1, 0, 1) becomes (3, 0, 0). The
        // field keeps the unmasked value.
        rb->setLinearVelocity(toBt(v) * rb->getLinearFactor());
        // Setting zero does not wake a sleeping body.
        if (v != glm::vec3(0.f)) rb->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rb = live(*this)) return toGlm(rb->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* rb = live(*this); rb && !state_->simKinematic) {
        rb->setAngularVelocity(toBt(w) * rb->getAngularFactor());
        if (w != glm::vec3(0.f)) rb->activate(true);
    }
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.f);
    changed();
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.f);
    changed();
}

void Rigidbody::setMass(float m) {
    // Bullet treats zero mass as static, so the mass stays above it.
    mass_ = std::max(m, 1e-7f);
    if (state_ && state_->world) {
        state_->dirty = true;
        state_->world->dirty = true;
    }
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    changed();
    // A sleeping body is not integrated, so it would hang in place until something else woke it.
    if (btRigidBody* rb = live(*this); rb && on) rb->activate(true);
}

void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (state_ && state_->world) {
        state_->dirty = true;
        state_->world->dirty = true;
    }
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    changed();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    detection_ = m;
    changed();
}

void Rigidbody::addForce(const glm::vec3& f, ForceMode mode) {
    btRigidBody* body = freeBody(*this);
    if (!body) return;
    btRigidBody& rb = *body;
    switch (mode) {
        case ForceMode::Force: rb.applyCentralForce(toBt(f)); break;
        // Bullet divides by mass, so multiplying first cancels it: 10 with mass 2 applies a force
        // of 20 and accelerates by 10.
        case ForceMode::Acceleration: rb.applyCentralForce(toBt(f * mass_)); break;
        case ForceMode::Impulse: rb.applyCentralImpulse(toBt(f)); break;
        case ForceMode::VelocityChange: rb.applyCentralImpulse(toBt(f * mass_)); break;
    }
    rb.activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = freeBody(*this);
    if (!body) return;
    btRigidBody& rb = *body;
    switch (mode) {
        case ForceMode::Force: rb.applyTorque(toBt(torque)); break;
        case ForceMode::Impulse: rb.applyTorqueImpulse(toBt(torque)); break;
        // Per unit of inertia: turn the wanted change into what the body's inertia needs.
        case ForceMode::Acceleration: rb.applyTorque(rb.getInvInertiaTensorWorld().inverse() * toBt(torque)); break;
        // With inertia 4 about a free axis, a wanted change of 2 becomes an impulse of 8, applied
        // to the angular velocity at once.
        case ForceMode::VelocityChange:
            rb.applyTorqueImpulse(rb.getInvInertiaTensorWorld().inverse() * toBt(torque));
            break;
    }
    rb.activate(true);
}

void Rigidbody::addForceAtPosition(const glm::vec3& f, const glm::vec3& position, ForceMode mode) {
    btRigidBody* body = freeBody(*this);
    if (!body) return;
    btRigidBody& rb = *body;
    // Bullet wants a world-axes offset from the centre of mass, not a point: position (5, 2, 0)
    // with centre (5, 0, 0) gives (0, 2, 0), so a push along x also spins the body about z.
    const btVector3 rel = toBt(position) - rb.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb.applyForce(toBt(f), rel); break;
        case ForceMode::Acceleration: rb.applyForce(toBt(f * mass_), rel); break;
        case ForceMode::Impulse: rb.applyImpulse(toBt(f), rel); break;
        case ForceMode::VelocityChange: rb.applyImpulse(toBt(f * mass_), rel); break;
    }
    rb.activate(true);
}

void Rigidbody::movePosition(const glm::vec3& p) {
    if (!state_ || !state_->world) {
        transform().setPosition(p);
        return;
    }
    // Only a request while in a world: position() keeps returning the transform's place, and a
    // later call replaces a pending target.
    state_->moveToPosition = true;
    state_->movePosition = p;
}

void Rigidbody::moveRotation(const glm::quat& q) {
    if (!state_ || !state_->world) {
        transform().setRotation(q);
        return;
    }
    state_->moveToRotation = true;
    state_->moveRotation = glm::normalize(q);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // The centre is an offset in the body's axes, turned by the rotation but not scaled; without
    // state it is the transform's origin.
    const glm::vec3 com = state_ ? state_->com : glm::vec3(0.f);
    return transform().position() + transform().rotation() * com;
}

bool Rigidbody::isSleeping() const {
    btRigidBody* rb = live(*this);
    return rb && state_->inWorld && !state_->simKinematic && !rb->isActive();
}

void Rigidbody::sleep() {
    if (btRigidBody* rb = live(*this); rb && !state_->simKinematic) {
        // Cleared first, so a later wake does not resume the old motion.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    if (btRigidBody* rb = live(*this); rb && !state_->simKinematic) rb->activate(true);
}

void Rigidbody::describe(TypeBuilder<Rigidbody>& b) {
    b.field("mass", &Rigidbody::mass_).field("drag", &Rigidbody::drag_).field("angularDrag", &Rigidbody::angularDrag_);
    b.field("useGravity", &Rigidbody::useGravity_).field("isKinematic", &Rigidbody::kinematic_);
    b.field("constraints", &Rigidbody::constraints_).field("interpolation", &Rigidbody::interpolation_);
    b.field("collisionDetectionMode", &Rigidbody::detection_);
    // Read through the getter, since the field can be stale during simulation.
    b.field("velocity", std::function<FieldValue(const Rigidbody&)>([](const Rigidbody& r) { return r.velocity(); }));
}

}  // namespace rv
