// The mop's part of the work's feel: while a patch fades the mop's strokes land on it, the
// patch turns wet and throws up flecks of water, and once it is gone (or the scrub is broken
// off) the wet film dries away.
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/core/animator.h"
#include "game/core/camera_sound.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/feel/work_effects.h"
#include "platform/physics/colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"

namespace rv::game {

namespace {

constexpr glm::vec3 kMopHead{-0.09f, -0.45f, 1.12f};  // the strands, in the mop's own space
constexpr float kAimReach = 0.12f;                    // the furthest the grip is drawn over (m)
constexpr float kAimTurn = 0.9f;                      // how much of the way the mop turns
constexpr float kAimIn = 0.18f;                       // seconds to bring the strokes onto the patch
constexpr float kWetAlpha = 0.8f, kWetIn = 0.5f;      // the film's look, and how soon it is wet
constexpr float kDryTime = 3.f, kDryBroken = 1.6f;    // seconds the film takes to dry
constexpr float kFleckEvery = 0.22f;
constexpr float kSheenLift = 0.003f;  // over the patch's face

// The patch's face: its thin side is its normal (floor patches lie flat, wall patches face -z).
bool flatPatch(const Object& patch) {
    const auto* box = patch.getComponent<BoxCollider>();
    return !box || box->size().y <= box->size().z;
}

}  // namespace

void WorkEffects::beginScrub(rayCastSript& c, Object& patch) {
    scrubPatch_ = &patch;
    scrubAge_ = 0.f;
    fleckWait_ = 0.f;
    Object* room = patch.parent();
    const auto* box = patch.getComponent<BoxCollider>();
    const bool flat = flatPatch(patch);

    Object& sheen = engine().createObject("WetSheen", room);
    sheen.transform().setPosition(patch.transform().position());
    sheen.transform().setRotation(patch.transform().rotation());
    const glm::vec3 size = box ? box->size() : glm::vec3(0.6f, 0.01f, 0.6f);
    // A little past the patch: the mop spreads the water round it.
    if (flat) {
        sheen.transform().setPosition(patch.transform().position() + glm::vec3(0.f, kSheenLift, 0.f));
        sheen.transform().setLocalScale({size.x * 1.25f, 1.f, size.z * 1.25f});
    } else {
        sheen.transform().setPosition(patch.transform().position() - patch.transform().forward() * kSheenLift);
        sheen.transform().setLocalScale({size.x * 1.25f, size.y * 1.25f, 1.f});
    }
    auto& r = sheen.addComponent<MeshRenderer>(flat ? Mesh::plane() : Mesh::quad(),
                                               effectMaterial("WetSheen", "Effects/WetSheen"));
    r.castShadows = false;
    r.material()->color.a = 0.f;
    sheen_ = &sheen;

    Object& flecks = engine().createObject("MopFlecks", room);
    flecks.transform().setPosition(patch.transform().position());
    flecks.transform().setRotation(patch.transform().rotation());
    auto& ps = flecks.addComponent<ParticleSystem>();
    ps.burstCount = 7;
    ps.lifetime = 0.45f;
    ps.startSpeed = 1.3f;
    ps.spread = 60.f;
    ps.direction = flat ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(0.f, 0.f, -1.f);
    ps.shapeRadius = std::max(size.x, flat ? size.z : size.y) * 0.3f;
    ps.gravity = 0.9f;
    ps.startSize = 0.028f;
    ps.endSize = 0.012f;
    ps.startColor = {0.86f, 0.95f, 1.f, 0.9f};
    ps.endColor = {0.7f, 0.85f, 1.f, 0.f};
    flecks_ = &flecks;
    playActionSound(c, "Sounds/Squelch");
}

void WorkEffects::endScrub(bool finished) {
    // The sheen and the flecks belong to one scrub: none between scrubs, and a house change may
    // have taken them.
    if (Object* s = sheen_.get()) {
        const auto* r = s->getComponent<MeshRenderer>();
        const float a = r && r->sharedMaterial() ? r->sharedMaterial()->color.a : kWetAlpha;
        const float t = finished ? kDryTime : kDryBroken;
        drying_.push_back({sheen_, a, t, t});
    }
    // The flecks in the air fall on; the emitter goes with them.
    if (Object* f = flecks_.get()) engine().destroy(*f);
    scrubPatch_ = nullptr;
    sheen_ = nullptr;
    flecks_ = nullptr;
}

void WorkEffects::updateMop(rayCastSript& c, float dt) {
    Object* mop = c.lookState().mop.get();
    Animator* scrub = mop ? mop->getComponent<Animator>() : nullptr;
    const bool on = scrub && scrub->enabled() && mop->activeInHierarchy();
    if (!scrubPatch_ && on && c.lookState().IsCleaning && c.lookState().prevDetecet)
        beginScrub(c, *c.lookState().prevDetecet);
    if (!scrubPatch_ && !sheen_) return;
    Object* patch = scrubPatch_.get();
    if (!on || !patch || !patch->activeInHierarchy() || !c.lookState().IsCleaning) {
        endScrub(!patch || !patch->activeInHierarchy());
        return;
    }
    scrubAge_ += dt;

    // The strokes centred where the strands meet the patch on screen: the head is put on the
    // line from the eye to the patch, as far from the eye as it is at rest.
    const Transform& slot = c.transform();
    const glm::vec3 eye =
        c.object().parent() ? slot.inverseTransformPoint(c.object().parent()->transform().position()) : glm::vec3(0.f);
    const glm::vec3 target = slot.inverseTransformPoint(patch->transform().position());
    // The mop turns about its grip until its strands lie on that line, and reaches a little
    // forward or back for the rest.
    const glm::vec3 grip = scrub->restPosition();
    const glm::vec3 arm = scrub->restRotation() * kMopHead;
    const glm::vec3 onPatch = eye + glm::normalize(target - eye) * glm::length(grip + arm - eye);
    const float ease = std::min(1.f, scrubAge_ / kAimIn);
    const glm::quat turn(glm::normalize(arm), glm::normalize(onPatch - grip));
    scrub->aimTurn = glm::slerp(glm::quat(1.f, 0.f, 0.f, 0.f), turn, ease * kAimTurn);
    glm::vec3 rest = onPatch - (grip + scrub->aimTurn * arm);
    if (glm::length(rest) > kAimReach) rest *= kAimReach / glm::length(rest);
    scrub->aim = rest * ease;

    if (Object* s = sheen_.get())
        if (auto* r = s->getComponent<MeshRenderer>())
            r->material()->color.a = kWetAlpha * std::min(1.f, scrubAge_ / kWetIn);
    fleckWait_ -= dt;
    if (fleckWait_ <= 0.f) {
        fleckWait_ = kFleckEvery;
        if (Object* f = flecks_.get())
            if (auto* ps = f->getComponent<ParticleSystem>()) ps->play();
    }
}

}  // namespace rv::game
