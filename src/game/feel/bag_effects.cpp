// The bags' part of the work's feel: a thrown bag flies in an arc onto the pile by the bin at
// the house's entrance (beside the spawn point) and stays there for the visit; a house played
// again shows the bags already thrown in the visit on its pile.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/core/camera_sound.h"
#include "game/core/play_parts.h"
#include "game/core/tags.h"
#include "game/feel/work_effects.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace rv::game {

namespace {

constexpr float kFlightTime = 1.f;  // the throw's own time: the bag lands as it is counted
constexpr int kPileSlots = 12;      // more bags than this land on the top of the pile
constexpr int kBlockers = (1 << GameLayers::Walls) | (1 << GameLayers::Furniture) | (1 << GameLayers::Objects);
constexpr glm::vec3 kPileRoom{0.6f, 0.5f, 0.6f};       // half the room the bin and its bags take
constexpr float kWallSearch = 4.f, kPileClear = 0.7f;  // how far a wall is looked for; the player's room

// The first trash bag of the house, thrown or not: the look the pile's bags copy.
MeshRenderer* bagLookIn(Object& house) {
    MeshRenderer* found = nullptr;
    for (int r = 0; r < house.childCount() && !found; ++r) {
        Object* room = house.child(r);
        for (int i = 0; room && i < room->childCount() && !found; ++i)
            if (room->child(i)->tag() == tags::kTrashBag)
                found = room->child(i)->getComponentInChildren<MeshRenderer>(true);
    }
    return found;
}

// A round bin with its lid, rim and a handle across the lid: one mesh, one draw.
std::shared_ptr<Mesh> binMesh() {
    MeshBuilder b;
    b.add(*Mesh::cylinder(14), trs({0.f, 0.42f, 0.f}, {0, 0, 0}, {0.52f, 0.84f, 0.52f}));
    b.add(*Mesh::cylinder(14), trs({0.f, 0.82f, 0.f}, {0, 0, 0}, {0.56f, 0.05f, 0.56f}));
    b.add(*Mesh::sphere(14, 5), trs({0.f, 0.85f, 0.f}, {0, 0, 0}, {0.54f, 0.12f, 0.54f}));
    b.add(*Mesh::box(), trs({0.f, 0.92f, 0.f}, {0, 0, 0}, {0.2f, 0.04f, 0.05f}));
    return b.build("Bin");
}

}  // namespace

glm::vec3 WorkEffects::pileSlot(int n) const {
    // Round the front of the bin, then a second layer over the first.
    static constexpr glm::vec3 kSlots[kPileSlots] = {{0.42f, 0.f, 0.28f}, {-0.42f, 0.f, 0.3f},   {0.05f, 0.f, 0.52f},
                                                     {0.5f, 0.f, -0.18f}, {-0.5f, 0.f, -0.16f},  {-0.18f, 0.f, 0.85f},
                                                     {0.3f, 0.f, 0.82f},  {0.2f, 0.42f, 0.4f},   {-0.25f, 0.42f, 0.45f},
                                                     {0.5f, 0.4f, 0.1f},  {-0.48f, 0.4f, 0.12f}, {0.f, 0.78f, 0.42f}};
    const glm::vec3 s = kSlots[std::clamp(n, 0, kPileSlots - 1)];
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0.f, 1.f, 0.f), pileAway_));
    return pileAt_ + side * s.x + pileAway_ * s.z + glm::vec3(0.f, s.y, 0.f);
}

void WorkEffects::addToPile(const Ref<Object>& bagLook, glm::vec3 at, float yaw) {
    if (!pile_) return;
    const MeshRenderer* look = bagLook ? bagLook->getComponentInChildren<MeshRenderer>(true) : nullptr;
    if (!look) return;
    Object& bag = engine().createObject("PiledBag", pile_.get());
    bag.transform().setPosition(at);
    bag.transform().setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.f, 1.f, 0.f)));
    bag.transform().setLocalScale(glm::vec3(0.9f));
    bag.addComponent<MeshRenderer>(look->mesh, look->sharedMaterials()).castShadows = false;
    ++pileCount_;
}

void WorkEffects::ensurePile(const PlayParts& c) {
    Object* house = c.mailState().currHouse.get();
    if (house == pileHouse_.get() && (pile_ || !house)) return;
    // Behind the loading screen the house's stored progress is not read yet.
    if (house && c.panelState().LoadingScreen && c.panelState().LoadingScreen->activeSelf()) return;
    flights_.clear();
    pile_ = nullptr;
    pileCount_ = 0;
    pileHouse_ = house;
    if (!house || house->childCount() == 0) return;
    Object* spawn = house->child(0);
    auto* world = engine().find<PhysicsWorld>();
    const glm::vec3 from = spawn->transform().position() + glm::vec3(0.f, 0.5f, 0.f);
    const glm::vec3 back = -spawn->transform().forward();
    // Against the wall behind the spawn point (the way in), or the first clear wall round it;
    // in the open behind the spawn point when no wall has room.
    glm::vec3 spot = from + back * 1.2f;
    for (int k = 0; k < 16 && world; ++k) {
        // 0, then +-22.5, +-45 ... degrees away from straight behind.
        const int step = (k + 1) / 2;
        const float a = glm::radians(22.5f * static_cast<float>(step) * (k % 2 ? 1.f : -1.f));
        const glm::vec3 dir = glm::angleAxis(a, glm::vec3(0.f, 1.f, 0.f)) * back;
        const auto hit = world->raycast(from, dir, kWallSearch, kBlockers, false);
        if (!hit || hit->object->layer() != GameLayers::Walls || hit->distance < kPileRoom.x + kPileClear) continue;
        const glm::vec3 at = from + dir * (hit->distance - kPileRoom.x - 0.05f);
        if (!world->overlapBox(at, kPileRoom, glm::quat(1.f, 0.f, 0.f, 0.f), kBlockers, false).empty()) continue;
        spot = at;
        break;
    }
    Object& pile = engine().createObject("BagPile", house);
    pileAt_ = {spot.x, spawn->transform().position().y, spot.z};
    glm::vec3 toSpawn = spawn->transform().position() - pileAt_;
    toSpawn.y = 0.f;
    pileAway_ = glm::length(toSpawn) > 0.01f ? glm::normalize(toSpawn) : glm::vec3(0.f, 0.f, 1.f);
    pile.transform().setPosition(pileAt_);
    pile.transform().setRotation(math::lookRotation(pileAway_));
    Object& bin = engine().createObject("Bin", &pile);
    bin.transform().setLocalPosition({0.f, 0.f, -0.15f});
    bin.addComponent<MeshRenderer>(binMesh(), Material::make("Bin", {0.18f, 0.55f, 0.42f, 1.f}));
    pile_ = &pile;

    // The bags thrown already in this visit lie there.
    const auto& done = c.taskState().trashBagScript_tasksDone;
    const int thrown = std::min(kPileSlots, std::accumulate(done.begin(), done.end(), 0));
    if (MeshRenderer* look = bagLookIn(*house))
        for (int i = 0; i < thrown; ++i) addToPile(&look->object(), pileSlot(i), 37.f * static_cast<float>(i));
}

void WorkEffects::bagThrown(Ref<Object> bag) {
    const auto c = controller();
    if (!bag || !c) return;
    ensurePile(*c);
    MeshRenderer* look = bag->getComponentInChildren<MeshRenderer>(true);
    Object* house = c->mailState().currHouse.get();
    if (!look || !house || !pile_) return;
    Object& flying = engine().createObject("FlyingBag", house);
    flying.transform().setPosition(bag->transform().position());
    flying.transform().setRotation(bag->transform().rotation());
    flying.addComponent<MeshRenderer>(look->mesh, look->sharedMaterials());
    // The activity's own flight runs on unseen: it counts the bag when it ends.
    for (MeshRenderer* r : bag->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(false);
    const glm::vec3 from = bag->transform().position();
    const glm::vec3 to = pileSlot(pileCount_ + bagsInFlight());
    const float span = glm::length(glm::vec2(to.x - from.x, to.z - from.z));
    flights_.push_back({&flying, from, to, std::clamp(0.9f + 0.12f * span, 0.9f, 1.6f), 0.f});
}

void WorkEffects::updateBags(const PlayParts& c, float dt) {
    ensurePile(c);
    for (Flight& f : flights_) {
        Object* bag = f.bag.get();
        if (!bag) continue;
        f.age += dt;
        const float t = std::clamp(f.age / kFlightTime, 0.f, 1.f);
        glm::vec3 p = f.from + (f.to - f.from) * t;
        p.y += 4.f * f.apex * t * (1.f - t);
        bag->transform().setPosition(p);
        bag->transform().setRotation(glm::angleAxis(t * 6.2831853f * 1.25f, glm::vec3(0.3f, 1.f, 0.2f)));
        if (t >= 1.f) {
            addToPile(f.bag, f.to, 53.f * static_cast<float>(pileCount_));
            engine().destroy(*bag);
            f.bag = nullptr;
            playActionSound(c, "Sounds/BagLand");
        }
    }
    std::erase_if(flights_, [](const Flight& f) { return !f.bag; });
}

}  // namespace rv::game
