// Doors, room volumes, movable furniture, the player's sensors and the plaster bucket template.
#include <cmath>

#include <glm/trigonometric.hpp>

#include "game/activities/bucket_script.h"
#include "game/activities/door_script.h"
#include "game/activities/moveable_script.h"
#include "game/activities/room_detector.h"
#include "game/core/game_facts.h"
#include "game/core/play_parts.h"
#include "game/core/tags.h"
#include "game/economy/shop_state.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/parts.h"
#include "scenes/hooks/house_hooks.h"

namespace rv::scenes {
namespace {

// The player's volume reaches this far past the walker's capsule, so a piece turns solid
// before the capsule gets to it, even at a run.
constexpr float kVolumeMargin = 0.15f;
constexpr float kDetectorRadius = 0.2f;

// The bucket: a pail of pale plastic with a wire handle, filled with plaster.
constexpr float kBucketRadius = 0.15f;
constexpr float kBucketHeight = 0.3f;
constexpr float kBucketMass = 4.f;

Rigidbody& carrierBody(Object& o) {
    auto& rb = o.addComponent<Rigidbody>();
    rb.setKinematic(true);
    rb.setUseGravity(false);
    return rb;
}

build::Model bucketModel() {
    build::Primitives prims;
    build::Parts p(prims);
    const float d = 2 * kBucketRadius, h = kBucketHeight;
    p.cylinder(build::Slot::Look, {0, h * 0.5f, 0}, {d, h, d});
    p.cylinder(build::Slot::LookDark, {0, h - 0.012f, 0}, {d + 0.02f, 0.024f, d + 0.02f});
    p.cylinder(build::Slot::LookLight, {0, h - 0.02f, 0}, {d - 0.01f, 0.012f, d - 0.01f});
    // A heap of plaster in the middle, and the wire handle arching over the rim.
    p.sphere(build::Slot::LookLight, {0, h - 0.015f, 0}, {d * 0.7f, 0.05f, d * 0.7f});
    const int segments = 9;
    for (int i = 0; i < segments; ++i) {
        const float a = 3.14159265f * (static_cast<float>(i) + 0.5f) / segments;
        const glm::vec3 at(std::cos(a) * kBucketRadius, h + std::sin(a) * 0.12f, 0);
        const float tilt = 90.f - glm::degrees(a);
        p.turnedBox(build::Slot::Metal, at, {0.006f, 0.045f, 0.006f}, {0, 0, tilt});
    }
    for (float side : {-1.f, 1.f}) p.sphere(build::Slot::Metal, {side * kBucketRadius, h - 0.01f, 0}, glm::vec3(0.02f));
    return p.build("Plaster bucket");
}

std::vector<std::shared_ptr<Material>> bucketMaterials(Engine& engine, const build::Model& m) {
    std::shared_ptr<Texture2D> plaster;
    if (auto* res = engine.find<Resources>()) plaster = res->texture("Textures/Plaster");
    std::vector<std::shared_ptr<Material>> out;
    for (build::Slot s : m.slots) {
        switch (s) {
            case build::Slot::Look: out.push_back(Material::make("Bucket", {0.36f, 0.55f, 0.78f, 1.f})); break;
            case build::Slot::LookDark: out.push_back(Material::make("Bucket rim", {0.25f, 0.4f, 0.6f, 1.f})); break;
            case build::Slot::LookLight: {
                auto mat = Material::make("Plaster", {0.93f, 0.91f, 0.86f, 1.f});
                mat->setMainTexture(plaster);
                out.push_back(mat);
                break;
            }
            default: out.push_back(Material::make("Bucket handle", {0.55f, 0.56f, 0.58f, 1.f})); break;
        }
    }
    return out;
}

}  // namespace

void attachDoor(Engine&, Object& frame, Object&, const house::Opening&) { frame.addComponent<game::DoorScript>(); }

// The room volume is all the room label needs: a trigger on "Ignore Raycast" as a direct
// child of the room, which the player's room detector meets.
void attachRoom(Engine&, Object&, Object&, const house::Room&) {}

void attachFurniture(Engine&, Object& piece, const house::Furniture& data) {
    if (!data.movable) return;
    piece.addComponent<game::moveableScript>();
    game::moveableScript::settleAtRest(piece);
}

void attachPlayerSensors(Engine& engine, const game::PlayerRig& rig) {
    if (!rig.body) return;
    const CharacterController* cc = rig.capsule;
    const float radius = (cc ? cc->radius() : 0.35f) + kVolumeMargin;
    const float height = (cc ? cc->height() : 1.8f) + 2 * kVolumeMargin;
    const glm::vec3 centre = cc ? cc->center() : glm::vec3(0.f);

    // What furniture and door volumes meet of the player.
    Object& volume = engine.createObject("PlayerVolume", rig.body);
    volume.setTag(game::tags::kPlayer);
    volume.setLayer(GameLayers::Player);
    carrierBody(volume);
    auto& shape = volume.addComponent<CapsuleCollider>(radius, height);
    shape.setCenter(centre);
    shape.setTrigger(true);

    Object& detector = engine.createObject("RoomDetector", rig.body);
    detector.setLayer(Layers::IgnoreRaycast);
    carrierBody(detector);
    detector.addComponent<SphereCollider>(kDetectorRadius, centre).setTrigger(true);
    detector.addComponent<game::RoomDetector>();
}

void buildBucketTemplate(Engine& engine, const game::PlayParts& controller) {
    Object& bucket = engine.createObject("plasterBucket", nullptr, false);
    bucket.setTag(game::tags::kBucket);
    bucket.setLayer(GameLayers::Bucket);
    const build::Model m = bucketModel();
    bucket.addComponent<MeshRenderer>(m.mesh, bucketMaterials(engine, m));
    auto& rb = bucket.addComponent<Rigidbody>();
    rb.setMass(kBucketMass);
    rb.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    const float d = 2 * kBucketRadius;
    bucket.addComponent<BoxCollider>(glm::vec3(d, kBucketHeight, d), glm::vec3(0, kBucketHeight * 0.5f, 0));
    bucket.addComponent<game::BucketScript>();
    controller.shopState().plasterBucket = bucket;
}

}  // namespace rv::scenes
