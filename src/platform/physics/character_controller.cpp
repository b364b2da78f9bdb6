/*
 * Moves a character by a requested displacement, stopping at and sliding along colliders, and
 * reports what it touched. move() syncs the physics world, lets moveCapsule work out the final
 * centre, shifts the transform by the difference, then stores flags, grounded state and velocity
 * before telling the hit listeners. The grounded state carries over between calls, as the next
 * move may step up only from the ground.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>

#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

using namespace physics_detail;

// Only the settings are copied; grounded_ and velocity_ are not taken from the source.
CharacterController::CharacterController(const CharacterController& o)
    : ComponentT<CharacterController, Collider>(o),
      radius_(o.radius_),
      height_(o.height_),
      center_(o.center_),
      stepOffset_(o.stepOffset_),
      slopeLimit_(o.slopeLimit_),
      skinWidth_(o.skinWidth_),
      minMoveDistance_(o.minMoveDistance_) {}

void CharacterController::setRadius(float r) {
    // Zero or negative radii become 0.001, so the capsule never loses its thickness.
    radius_ = std::max(r, 1e-3f);
    shapeChanged();
}
void CharacterController::setHeight(float h) {
    height_ = h;
    shapeChanged();
}
void CharacterController::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}

ShapeDesc CharacterController::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = 1;
    return s;
}

glm::vec3 CharacterController::worldCenter() const { return transform().transformPoint(center_); }

CollisionFlags CharacterController::move(const glm::vec3& displacement) {
    Transform& t = transform();
    const float dt = engine().time().deltaTime();
    // A move that is too short keeps the flags and grounded state of the previous one. With a
    // minimum of 0 even a zero displacement goes on to the full move.
    if (glm::length(displacement) < minMoveDistance_) {
        velocity_ = glm::vec3(0.f);
        return flags_;
    }
    PhysicsWorld* world = engine().find<PhysicsWorld>();
    ColliderState* s = physicsState();
    // Synced before the shape and object are tested, so the test and the sweeps see the state
    // after the sync.
    if (world && s && s->world) world->impl().ensureSynced();
    if (!world || !s || !s->world || !s->shape || !s->object) {
        // Nothing to collide with: the move is made as asked.
        t.setPosition(t.position() + displacement);
        flags_ = CollisionFlags::None;
        grounded_ = false;
        velocity_ = dt > 0.f ? displacement / dt : glm::vec3(0.f);
        return flags_;
    }
    PhysicsWorld::Impl& impl = world->impl();
    const glm::vec3 start = worldCenter();
    const CapsuleMove m = moveCapsule(impl, *this, start, displacement);
    // Standing still against the floor is no move: what follows the transform stays put.
    if (m.center != start) {
        // Adds the centre's shift rather than the centre itself, which keeps the center_ offset: a
        // centre going from y 1.0 to 1.2 lifts the transform by 0.2.
        t.setPosition(t.position() + (m.center - start));
        impl.placeCapsule(*this, worldCenter());
    }
    flags_ = m.flags;
    // Below is set only by the downward pass, so a move without any downward part clears
    // grounded_.
    grounded_ = hasAny(flags_, CollisionFlags::Below);
    // Measured from the distance really covered: asked for 0.1 but stopped after 0.04, with dt
    // 0.02, the speed is 2, not 5. A dt of 0 gives zero instead of a division by zero.
    velocity_ = dt > 0.f ? (m.center - start) / dt : glm::vec3(0.f);

    Engine& e = engine();
    // Runs last, so handlers see the new position and flags. Each collider appears once per move,
    // with its first contact.
    for (const ControllerHit& hit : m.hits) {
        if (hitHandler) e.guarded(this, "controller hit", [&] { hitHandler(hit); });
        for (Component* c : object().getComponents<Component>())
            if (auto* listener = dynamic_cast<ControllerHitListener*>(c))
                e.guarded(c, "controller hit", [&] { listener->onControllerColliderHit(hit); });
    }
    return flags_;
}

void CharacterController::describe(TypeBuilder<CharacterController>& b) {
    b.field("radius", &CharacterController::radius_).field("height", &CharacterController::height_);
    b.field("center", &CharacterController::center_).field("stepOffset", &CharacterController::stepOffset_);
    b.field("slopeLimit", &CharacterController::slopeLimit_).field("skinWidth", &CharacterController::skinWidth_);
    b.field("isGrounded", &CharacterController::grounded_).field("velocity", &CharacterController::velocity_);
}

}  // namespace rv
