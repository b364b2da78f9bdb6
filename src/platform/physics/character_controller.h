#pragma once
// The walker's capsule. It is moved only by move(): sweeps against the solid colliders on
// layers that collide with its object's layer, sliding along walls, stepping up small steps
// and refusing slopes steeper than the limit. It stays upright whatever its object's rotation.
// It is also a collider of its own, so rays and trigger volumes see it (a trigger touched by
// the capsule reports as if touched by a rigid body). Moving its transform directly teleports it.
//
// Hits: every collider touched during a move is reported once per move, after the capsule has
// reached its new place (flags, grounded state and velocity already those of this move), to
// `hitHandler` and then to each component of the capsule's object that implements
// ControllerHitListener.
#include <functional>

#include "platform/physics/collider.h"

namespace rv {

class CharacterController : public ComponentT<CharacterController, Collider> {
public:
    CharacterController() = default;
    // The handler is not copied with the component (it would call into the original).
    CharacterController(const CharacterController& o);

    CollisionFlags move(const glm::vec3& displacement);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Actual displacement of the last move over the time step it ran in.
    glm::vec3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }  // end to end, never less than twice the radius
    void setHeight(float h);
    const glm::vec3& center() const { return center_; }  // local offset of the capsule's middle
    void setCenter(const glm::vec3& c);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float s) { stepOffset_ = s < 0 ? 0 : s; }
    float slopeLimit() const { return slopeLimit_; }  // degrees
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    // Gap the capsule keeps from what it touches.
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float w) { skinWidth_ = w < 0.001f ? 0.001f : w; }
    // Moves shorter than this are not made.
    float minMoveDistance() const { return minMoveDistance_; }
    void setMinMoveDistance(float d) { minMoveDistance_ = d < 0 ? 0 : d; }

    std::function<void(const ControllerHit&)> hitHandler;

    ShapeDesc shapeDesc() const override;
    static void describe(TypeBuilder<CharacterController>& b);

    // Engine use: world centre of the capsule, as the transform places it.
    glm::vec3 worldCenter() const;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    glm::vec3 center_{0.f};
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.f;
    float skinWidth_ = 0.02f;
    float minMoveDistance_ = 0.001f;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.f};
};

}  // namespace rv
