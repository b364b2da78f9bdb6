// The trowel's part of the work's feel: fresh plaster goes on the wall in a coat that rises
// with the trowel's upward stroke and is drawn smooth on the way down; then it dries into the
// wall behind.
#include <algorithm>

#include "game/activities/activity_state.h"
#include "game/core/camera_sound.h"
#include "game/core/look_state.h"
#include "game/core/play_parts.h"
#include "game/feel/work_effects.h"
#include "platform/physics/colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace rv::game {

namespace {

constexpr float kStrokeUp = 0.5f, kStrokeDown = 0.5f;  // the trowel's up and down moves (s)
constexpr float kDryTime = 2.6f;
constexpr float kCoatLift = 0.002f;  // in front of the damage
const glm::vec4 kWet{0.86f, 0.85f, 0.82f, 1.f}, kSet{1.f, 1.f, 1.f, 1.f};

}  // namespace

void WorkEffects::updatePlaster(const PlayParts& c, float dt) {
    const int move = c.activityState().trowelMove_;
    Object* coat = coat_.get();
    // A coat that lost its wall or its house mid-stroke goes with them.
    if (coatPhase_ > 0 && coatPhase_ < 3 && (!coat || !coatWall_)) {
        if (coat) engine().destroy(*coat);
        coat_ = nullptr;
        coatWall_ = nullptr;
        coatPhase_ = 0;
        return;
    }
    if (coatPhase_ == 0 || coatPhase_ == 3) {
        if (move != 2 || !c.activityState().trowelWall_) return;
        // The trowel swings in: the coat waits on the wall, not yet laid.
        Object& wall = *c.activityState().trowelWall_;
        const auto* box = wall.getComponent<BoxCollider>();
        const glm::vec2 size = box ? glm::vec2(box->size()) : glm::vec2(1.f);
        Object& o = engine().createObject("FreshPlaster", wall.parent());
        o.transform().setRotation(wall.transform().rotation());
        o.transform().setPosition(wall.transform().position() - wall.transform().forward() * kCoatLift);
        o.transform().setLocalScale({size.x, 0.f, 1.f});
        auto& r = o.addComponent<MeshRenderer>(Mesh::quad(), effectMaterial("FreshPlaster", "Effects/PlasterStroke"));
        r.castShadows = false;
        r.material()->color = kWet;
        coat_ = &o;
        coatWall_ = &wall;
        coatHeight_ = size.y;
        coatAge_ = 0.f;
        coatSoundAt_ = 0.f;
        coatPhase_ = 1;
        return;
    }
    Object& wall = *coatWall_;
    if (coatPhase_ == 1) {
        if (move == 2) return;
        if (move != 3) {  // the swing ended without a stroke (the house was left)
            engine().destroy(*coat);
            coat_ = nullptr;
            coatPhase_ = 0;
            return;
        }
        coatPhase_ = 2;
        playActionSound(c, "Sounds/Smear");
    }
    coatAge_ += dt;
    // Up: the coat rises from the bottom of the damage with the trowel. Down: the trowel
    // draws over it, its marks follow and it sets.
    const float up = std::clamp(coatAge_ / kStrokeUp, 0.f, 1.f);
    const float down = std::clamp((coatAge_ - kStrokeUp) / kStrokeDown, 0.f, 1.f);
    const float h = coatHeight_ * (0.12f + 0.88f * up);
    const glm::vec3 upDir = wall.transform().rotation() * glm::vec3(0.f, 1.f, 0.f);
    coat->transform().setPosition(wall.transform().position() - wall.transform().forward() * kCoatLift -
                                  upDir * (coatHeight_ - h) * 0.5f);
    const glm::vec3 s = coat->transform().localScale();
    coat->transform().setLocalScale({s.x, h, 1.f});
    if (auto* r = coat->getComponent<MeshRenderer>()) {
        auto m = r->material();
        m->color = kWet + (kSet - kWet) * down;
        m->textureScale = {1.f, 0.25f + 0.75f * up};
        m->textureOffset = {0.f, -0.08f * down};
    }
    if (down > 0.f && coatSoundAt_ == 0.f) {
        coatSoundAt_ = coatAge_;
        playActionSound(c, "Sounds/Smear");
    }
    if (coatAge_ >= kStrokeUp + kStrokeDown || move == 0) {
        drying_.push_back({coat_, 1.f, kDryTime, kDryTime});
        coatPhase_ = 3;
        coat_ = nullptr;
        coatWall_ = nullptr;
    }
}

}  // namespace rv::game
