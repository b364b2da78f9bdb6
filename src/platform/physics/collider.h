#pragma once
// Base of every collider. A collider follows its object's transform (moved, turned, scaled,
// activated, deactivated, destroyed) and its object's layer. Without a rigid body in its object
// or a parent it is a static collider; under a body, a solid collider becomes part of the
// body's shape, while a trigger stays a volume of its own that moves with the body.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace rv {

namespace physics_detail {
struct ColliderState;
}

// The shape a collider asks for, in its object's local space (before the object's scale).
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};                               // box: full size
    float radius = 0.5f;                               // sphere, capsule
    float height = 2.f;                                // capsule, end to end
    int direction = 1;                                 // capsule axis: 0 = x, 1 = y, 2 = z
    const std::vector<glm::vec3>* vertices = nullptr;  // mesh
    const std::vector<int>* indices = nullptr;         // mesh: three per triangle
    bool convex = false;                               // mesh: use the convex hull
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);

    // World-space box around the shape as it stands now.
    Bounds bounds() const;
    // The live rigid body this collider belongs to (its own object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const;

    virtual ShapeDesc shapeDesc() const = 0;

    // Engine use.
    physics_detail::ColliderState* physicsState() const { return state_.get(); }
    std::unique_ptr<physics_detail::ColliderState>& physicsStateSlot() { return state_; }

protected:
    Collider();
    Collider(const Collider& o);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Concrete colliders call this when their shape settings change.
    void shapeChanged();

private:
    bool trigger_ = false;
    std::unique_ptr<physics_detail::ColliderState> state_;  // Bullet side; never copied
};

}  // namespace rv
