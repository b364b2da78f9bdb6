#include "game/activities/bucket_place.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/activities/door_script.h"
#include "game/core/tags.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace rv::game {
namespace {

// The mouth of a doorway a bucket must keep out of, from the wall's middle on either side: the
// wall itself and room for a person to step through.
constexpr float kDoorwayDepth = 0.1f + 0.45f;

// What a bucket must not start inside: the house's solid things, not the player nor buckets.
int solidMask() { return ~((1 << GameLayers::Player) | (1 << GameLayers::Bucket) | (1 << Layers::IgnoreRaycast)); }

bool clearAt(PhysicsWorld& physics, const BoxCollider& box, const glm::vec3& at) {
    return physics.overlapBox(at + box.center(), box.size() * 0.5f, glm::quat(1, 0, 0, 0), solidMask(), false).empty();
}

}  // namespace

glm::vec3 bucketDropPoint(Engine& engine, const Object& bucket, const glm::vec3& eyes, const glm::vec3& ahead) {
    auto* physics = engine.find<PhysicsWorld>();
    const auto* box = bucket.getComponent<BoxCollider>();
    const glm::vec3 wanted = eyes + ahead;
    if (!physics || !box) return wanted;
    physics->syncTransforms();
    if (clearAt(*physics, *box, wanted)) return wanted;
    glm::vec3 level(ahead.x, 0.f, ahead.z);
    if (const float n = glm::length(level); n > 1e-4f) {
        level *= glm::length(ahead) / n;
        if (clearAt(*physics, *box, eyes + level)) return eyes + level;
    }
    // Over the feet: the capsule lets it fall through to the floor.
    return eyes;
}

bool moveOutOfDoorways(Engine& engine, Object& bucket, const glm::vec3& player) {
    const auto* own = bucket.getComponent<BoxCollider>();
    const float reach = own ? 0.5f * std::max(own->size().x, own->size().z) : 0.f;
    auto* physics = engine.find<PhysicsWorld>();
    if (physics) physics->syncTransforms();
    bool moved = false;
    for (DoorScript* door : engine.findObjectsOfType<DoorScript>()) {
        const auto* volume = door->object().getComponent<BoxCollider>();
        if (!volume || !door->object().activeInHierarchy()) continue;
        const Transform& t = door->object().transform();
        const glm::quat turn = t.rotation();
        const glm::vec3 origin = t.position() + turn * volume->center();
        // The volume spans the doorway's width and the leaf's swing; the mouth is the part
        // across the wall.
        const glm::vec3 half(volume->size().x * 0.5f, 0.f, kDoorwayDepth);
        const glm::vec3 local = glm::inverse(turn) * (bucket.transform().position() - origin);
        if (std::abs(local.x) >= half.x + reach || std::abs(local.z) >= half.z + reach) continue;
        // Out across the wall, on the player's side of it.
        // Out across the wall, on the player's side of it unless something stands there.
        const float mine = (glm::inverse(turn) * (player - origin)).z >= 0.f ? 1.f : -1.f;
        auto spot = [&](float side) {
            glm::vec3 out = local;
            out.z = side * (half.z + reach + 0.05f);
            glm::vec3 to = origin + turn * out;
            to.y = bucket.transform().position().y;
            return to;
        };
        glm::vec3 to = spot(mine);
        if (physics && own && !clearAt(*physics, *own, to) && clearAt(*physics, *own, spot(-mine))) to = spot(-mine);
        bucket.transform().setPosition(to);
        if (auto* rb = bucket.getComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0.f));
        moved = true;
    }
    return moved;
}

}  // namespace rv::game
