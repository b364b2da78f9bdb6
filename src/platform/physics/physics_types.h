#pragma once
// Plain value types of the physics layer: bounds, hits, contacts, forces and flag sets.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/fwd.h"
#include "platform/scene/fwd.h"

namespace rv {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};  // half the size

    glm::vec3 size() const { return extents * 2.f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool contains(const glm::vec3& p) const;
    bool intersects(const Bounds& o) const;
    void encapsulate(const glm::vec3& p);
    static Bounds fromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

// What a ray or a sweep hit. The pointers stay valid until the hit object is destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    Object* object = nullptr;        // the collider's object
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

struct ContactPoint {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};   // points from the other collider towards this one
    float separation = 0.f;  // negative while overlapping
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// One side's view of a solid contact: everything is about the other party.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Object* object = nullptr;
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.f};  // this side's velocity minus the other's, before the step
    glm::vec3 impulse{0.f};           // total impulse the solver applied, towards this side
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool hasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bits)) != 0;
}

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

// Where the character capsule was touched during its last move.
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool hasAny(CollisionFlags set, CollisionFlags bits) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bits)) != 0;
}

// A collider the character capsule touched while moving.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other's body, null when it has none
    Object* object = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};         // points from the touched surface towards the capsule
    glm::vec3 moveDirection{0.f};  // direction of the whole move
    float moveLength = 0.f;        // length of the whole move
};

// Components on the capsule's object that implement this hear of every collider touched.
class ControllerHitListener {
public:
    virtual ~ControllerHitListener() = default;
    virtual void onControllerColliderHit(const ControllerHit& hit) = 0;
};

}  // namespace rv
