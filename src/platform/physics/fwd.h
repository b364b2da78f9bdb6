#pragma once
// The physics folder's types declared (colliders, rigid bodies, the character capsule and the world),
// for headers that name them only by pointer or reference.
#include <cstdint>

namespace rv {

struct Bounds;
class BoxCollider;
class CapsuleCollider;
class CharacterController;
class Collider;
struct Collision;
enum class CollisionDetectionMode;
struct ContactPoint;
class ContactTracker;
struct ControllerHit;
class ControllerHitListener;
enum class ForceMode;
class MeshCollider;
class PhysicsWorld;
struct RaycastHit;
class Rigidbody;
enum class RigidbodyInterpolation;
struct ShapeDesc;
class SphereCollider;
enum class RigidbodyConstraints : std::uint32_t;
enum class CollisionFlags : std::uint32_t;

}  // namespace rv
