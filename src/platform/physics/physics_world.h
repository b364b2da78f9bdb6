#pragma once
// The physics world of an engine (Bullet underneath): steps the simulation once per engine
// physics step, reports contacts, and answers ray, box and sphere queries.
//
// Contacts are reported per pair of colliders per physics step, after the simulation step:
// first every exit, then every enter, then every stay, each in a fixed order (by the order the
// colliders joined the world; the earlier collider's side hears first). Trigger contacts
// need one trigger and one party with a rigid body or a character capsule; solid contacts need
// two solid colliders, one of them on a non-kinematic body (the capsule reports only trigger
// contacts and its own hits). Each goes to every component of both colliders' objects and of
// their bodies' objects, when those are active (disabled components hear them too). A collider
// that is disabled, deactivated or destroyed while touching gives its exits at once (queued to
// the end of the report when that happens inside a contact handler). Changes that only alter a
// pair's kind or rules (a trigger flag switched while touching, a body removed) show at the next
// step: the exit of the old kind, then the enter of the new kind if the pair still reports.
// Loading a scene ends every pair without reports.
//
// Transforms are read back into the world at the start of each physics step, and before the
// first query or capsule move of each phase of the frame: the per-step calls of a physics step,
// what runs after that step, and the per-frame part of a frame. Changes made through physics
// calls (enable, trigger flag, sizes, bodies, layers of the matrix) are seen by the next query
// at once; a transform moved or an object layer changed by hand, then queried in the same phase,
// needs syncTransforms() first.
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics_types.h"
#include "platform/scene/engine.h"

namespace rv {

class PhysicsWorld : public EngineSystem {
public:
    // Makes the world, registers it as the engine's facility and system and takes in the
    // colliders and bodies that are live already. The world must not outlive the engine.
    static std::unique_ptr<PhysicsWorld> install(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    // Layer collision matrix (all pairs collide at first); used by the simulation, contacts and
    // the character capsule.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    // The layers that collide with this one, as a mask.
    int collisionMask(int layer) const;

    // Nearest hit along a ray; a ray starting inside a shape does not hit that shape.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      int layerMask = ~0, bool hitTriggers = true);
    // Every hit along the ray, nearest first, one per collider.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask = ~0, bool hitTriggers = true);
    // Colliders whose shape overlaps the box (exact shape test, not bounds), in a fixed order.
    std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1, 0, 0, 0), int layerMask = ~0,
                                      bool hitTriggers = true);
    // Nearest hit of a sphere swept along the direction; shapes the sphere starts in are not hit.
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, int layerMask = ~0, bool hitTriggers = true);

    // Reads every transform back into the world now.
    void syncTransforms();

    // EngineSystem.
    void physicsStep(Engine& engine) override;
    void sceneUnloading(Engine& engine) override;

    Engine& engine() const;
    int colliderCount() const;  // registered colliders (for tests and benchmarks)

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit PhysicsWorld(Engine& engine);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rv
