#pragma once
// A simulated body. The solid colliders on its object and on its children (down to the next
// body) make its shape. A dynamic body writes its pose back to the transform after every
// physics step; a kinematic one, one on a static object, or one that shares its object with a
// character capsule follows the transform instead and is never moved by the simulation.
// Settings made before the body is in a world are kept and applied when it joins.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace rv {

namespace physics_detail {
struct BodyState;
}

class Rigidbody : public ComponentT<Rigidbody> {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(const glm::vec3& w);

    // Linear drag: each step the velocity is divided by (1 + drag * step). Any huge value stops it.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    float mass() const { return mass_; }
    void setMass(float m);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    // Kept for the renderer; the pose written back at each step is not interpolated.
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    // Continuous modes sweep fast bodies so they do not pass through thin walls.
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    // Impulse at a world point (linear and turning effect).
    void addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& position) {
        addForceAtPosition(impulse, position, ForceMode::Impulse);
    }

    // Moves the body to this pose during the next physics step. A kinematic body moves there
    // with the matching velocity, so the dynamic bodies in its way are pushed.
    void movePosition(const glm::vec3& p);
    void moveRotation(const glm::quat& q);

    // Pose of the body (the object's pose; the transform is written after each step).
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 worldCenterOfMass() const;

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    static void describe(TypeBuilder<Rigidbody>& b);

    // Engine use.
    physics_detail::BodyState* physicsState() const { return state_.get(); }
    std::unique_ptr<physics_detail::BodyState>& physicsStateSlot() { return state_; }
    // The stored velocity, used while there is no simulated body.
    glm::vec3 storedVelocity() const { return velocity_; }
    glm::vec3 storedAngularVelocity() const { return angularVelocity_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void changed();  // a setting the simulated body must take up

    glm::vec3 velocity_{0.f};
    glm::vec3 angularVelocity_{0.f};
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    float mass_ = 1.f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    std::unique_ptr<physics_detail::BodyState> state_;
};

}  // namespace rv
