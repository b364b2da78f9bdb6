// The tools held in view (hands, mop, trowel in four shop looks each), the plaster blob on the
// trowel, the cleaning puff and the greeting confetti.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/activities/activity_state.h"
#include "game/core/animator.h"
#include "game/core/follow_pose.h"
#include "game/core/look_state.h"
#include "game/core/play_parts.h"
#include "game/core/tool_bar_layout.h"
#include "game/player/rig_layout.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/play_ui.h"

namespace rv::scenes {

namespace {

glm::vec4 rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, 1.f};
}

// The shop's colourways, matching the item pictures: look k of a tool is item 4c + k.
struct Colourway {
    unsigned main, accent, extra;
};
constexpr std::array<Colourway, 4> kGloves{{{0xFFC93C, 0x2EC4B6, 0xFFFFFF},
                                            {0x2EC4B6, 0xFF6B6B, 0xFFFFFF},
                                            {0xFF6B6B, 0xFFC93C, 0xFFFFFF},
                                            {0x9B7BFF, 0x6BCB77, 0xFFFFFF}}};
constexpr std::array<Colourway, 4> kMops{{{0x2EC4B6, 0xFFF4E0, 0xFF6B6B},
                                          {0xFF6B6B, 0xBFE7FF, 0xFFC93C},
                                          {0xFFC93C, 0xFFD1E3, 0x2EC4B6},
                                          {0x9B7BFF, 0xD4F5DA, 0x6BCB77}}};
constexpr std::array<Colourway, 4> kTrowels{{{0xC98B5A, 0xDDE4EE, 0xFFF4E0},
                                             {0xFF6B6B, 0xDDE4EE, 0xFFF4E0},
                                             {0x2EC4B6, 0xF3E3B3, 0xFFF4E0},
                                             {0x3D4F7C, 0xE9D5FF, 0xFFF4E0}}};

// A unit cylinder (or capsule, sphere ...) stretched from a to b with the given thickness.
glm::mat4 between(const glm::vec3& a, const glm::vec3& b, float thickness, float unitLength = 1.f) {
    const glm::vec3 d = b - a;
    const float len = glm::length(d);
    const glm::quat q(glm::vec3(0, 1, 0), d / len);  // the shortest turn from up onto d
    return glm::translate(glm::mat4(1.f), (a + b) * 0.5f) * glm::mat4_cast(q) *
           glm::scale(glm::mat4(1.f), {thickness, len / unitLength, thickness});
}

// Gloved right hand reaching forward, fingers slightly up: submesh 0 glove, 1 cuff roll.
std::shared_ptr<Mesh> gloveMesh() {
    MeshBuilder b;
    const auto capsule = Mesh::capsule(12, 4);
    const auto cyl = Mesh::cylinder(16);
    b.add(*Mesh::box(), trs({0, 0, 0}, {-20, -10, 0}, {0.085f, 0.03f, 0.1f}));  // palm
    for (int i = 0; i < 4; ++i) {
        const float x = -0.03f + i * 0.02f;
        const float len = i == 1 || i == 2 ? 0.085f : 0.07f;
        const glm::vec3 base{x, 0.017f, 0.045f};
        b.add(*capsule, between(base, base + glm::vec3(0.f, 0.03f, len), 0.019f, 2.f));
    }
    b.add(*capsule, between({-0.04f, -0.005f, -0.01f}, {-0.075f, 0.02f, 0.04f}, 0.022f, 2.f));  // thumb
    b.add(*cyl, between({0.f, -0.015f, -0.05f}, {0.f, -0.035f, -0.13f}, 0.075f));               // cuff
    b.add(*cyl, between({0.f, -0.012f, -0.045f}, {0.f, -0.018f, -0.07f}, 0.085f), 1);           // roll
    return b.build("Glove");
}

// Mop in its object's local space: the grip at the origin, the handle running forward and
// down to the head. Submesh 0 handle, 1 strands, 2 band.
std::shared_ptr<Mesh> mopMesh() {
    MeshBuilder b;
    const auto cyl = Mesh::cylinder(12);
    const glm::vec3 grip{0.f, 0.f, 0.f}, neck{-0.08f, -0.3f, 1.f};
    b.add(*cyl, between(grip, neck, 0.022f));
    b.add(*cyl, between(grip, grip + (neck - grip) * 0.12f, 0.03f));
    b.add(*cyl, between(neck, neck + glm::vec3(-0.01f, -0.05f, 0.06f), 0.07f), 2);  // band
    for (int i = 0; i < 9; ++i) {
        const float t = (i - 4) / 4.f;
        const glm::vec3 from = neck + glm::vec3(-0.012f + t * 0.03f, -0.05f, 0.06f);
        const glm::vec3 to = from + glm::vec3(t * 0.12f, -0.16f + 0.02f * t * t, 0.08f);
        b.add(*cyl, between(from, to, 0.022f), 1);
    }
    return b.build("Mop");
}

// Plastering trowel: a flat steel blade with a post up to a handle along it. Submesh 0 handle,
// 1 blade, 2 post.
std::shared_ptr<Mesh> trowelMesh() {
    MeshBuilder b;
    b.add(*Mesh::box(), trs({0, 0, 0}, {0, 0, 0}, {0.1f, 0.004f, 0.22f}), 1);
    b.add(*Mesh::box(), trs({0, 0.025f, -0.02f}, {0, 0, 0}, {0.012f, 0.05f, 0.02f}), 2);
    b.add(*Mesh::cylinder(12), between({0, 0.06f, -0.1f}, {0, 0.06f, 0.04f}, 0.026f));
    return b.build("Trowel");
}

std::shared_ptr<Material> colour(const std::string& name, unsigned hex) { return Material::make(name, rgb(hex)); }

// One tool: its object under the controller and its four looks, look 0 shown.
Object& buildTool(Engine& engine, Object& parent, const std::string& name, const glm::vec3& pos, const glm::vec3& euler,
                  const std::shared_ptr<Mesh>& mesh, const std::array<Colourway, 4>& looks, bool steelBlade) {
    Object& tool = engine.createObject(name, &parent);
    tool.transform().setLocalPosition(pos);
    tool.transform().setLocalEulerAngles(euler);
    for (int k = 0; k < 4; ++k) {
        const Colourway& cw = looks[static_cast<size_t>(k)];
        Object& look = engine.createObject(name + std::to_string(k), &tool);
        std::vector<std::shared_ptr<Material>> mats{colour(name + "Main" + std::to_string(k), cw.main),
                                                    colour(name + "Accent" + std::to_string(k), cw.accent),
                                                    colour(name + "Extra" + std::to_string(k), cw.extra)};
        if (steelBlade) {
            // A tinted steel that still reads as metal under the bright house lighting.
            mats[1]->color = glm::vec4(glm::vec3(mats[1]->color) * 0.78f, 1.f);
            mats[2] = colour("TrowelPost", 0x8C97A8);
        }
        // Held close to the eye: lit per pixel, so the highlight slides over the handle, and
        // casting no shadow over the room.
        for (auto& m : mats) m->pixelLit = true;
        look.addComponent<MeshRenderer>(mesh, std::move(mats)).castShadows = false;
        look.setActive(k == 0);
    }
    return tool;
}

ParticleSystem& puffs(Object& o) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.burstCount = 36;
    ps.lifetime = 0.8f;
    ps.startSpeed = 0.9f;
    ps.spread = 75.f;
    ps.shapeRadius = 0.15f;
    ps.gravity = 0.15f;
    ps.startSize = 0.09f;
    ps.endSize = 0.03f;
    ps.startColor = {1.f, 1.f, 1.f, 0.9f};
    ps.endColor = {0.85f, 0.95f, 1.f, 0.f};
    return ps;
}

ParticleSystem& confetti(Object& o) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.burstCount = 80;
    ps.lifetime = 1.6f;
    ps.startSpeed = 3.2f;
    ps.speedJitter = 0.6f;
    ps.spread = 55.f;
    ps.shapeRadius = 0.3f;
    ps.gravity = 0.35f;
    ps.startSize = 0.05f;
    ps.endSize = 0.035f;
    ps.startColor = rgb(0xFFC93C);
    ps.endColor = {1.f, 0.42f, 0.42f, 0.f};
    return ps;
}

}  // namespace

void buildToolModels(Engine& engine, const game::PlayerRig& rig, const game::PlayParts& controller) {
    Object& slot = controller.object();

    // In this order: the shop and the picker address them by index.
    Object& hands = buildTool(engine, slot, "Hands", {0.2f, -0.2f, 0.42f}, {0, -12, 0}, gloveMesh(), kGloves, false);
    Object& mop = buildTool(engine, slot, "Mop", {0.3f, -0.22f, 0.3f}, {0, -8, 0}, mopMesh(), kMops, false);
    Object& trowel =
        buildTool(engine, slot, "Trowel", {0.2f, -0.26f, 0.7f}, {-20, -25, 10}, trowelMesh(), kTrowels, true);
    atSlot(hands, game::tool_bar_layout::kHeldHands);
    atSlot(mop, game::tool_bar_layout::kHeldMop);
    atSlot(trowel, game::tool_bar_layout::kHeldTrowel);
    mop.addComponent<game::Animator>();
    mop.setActive(false);
    trowel.setActive(false);

    // The blob rides on the blade but lives beside the tools, out of the looks' way.
    Object& blob = engine.createObject("plaster_onTrowler", &slot);
    MeshBuilder blobParts;
    blobParts.add(*Mesh::sphere(16, 10), trs({0, 0, 0}, {0, 0, 0}, {0.08f, 0.03f, 0.11f}));
    blobParts.add(*Mesh::sphere(12, 8), trs({0.025f, 0.012f, 0.03f}, {0, 0, 0}, {0.05f, 0.025f, 0.05f}));
    auto& blobRenderer =
        blob.addComponent<MeshRenderer>(blobParts.build("PlasterBlob"), Material::make("Plaster", rgb(0xB9C2CF)));
    blobRenderer.castShadows = false;
    auto& follow = blob.addComponent<game::FollowPose>();
    follow.target = trowel;
    follow.localOffset = {0.f, 0.012f, 0.05f};
    blob.setActive(false);

    Object* camera = rig.camera;
    Object* cleaningParent = camera ? camera : &slot;
    if (camera) {
        Object& greeting = engine.createObject("GreetingVFX", camera);
        greeting.transform().setLocalPosition({0.f, -0.6f, 2.f});
        confetti(greeting);
        greeting.setSiblingIndex(game::rig_layout::kGreetingEffect);
    }
    Object& cleaning = engine.createObject("dirt_Cleaning_PS", cleaningParent);
    cleaning.transform().setLocalPosition({0.f, -0.3f, 1.2f});
    Object& puff = engine.createObject("Puff", &cleaning);
    atSlot(puff, game::tool_bar_layout::kCleaningPuff);
    puffs(puff);

    controller.lookState().hands = hands;
    controller.lookState().mop = mop;
    controller.lookState().p_trowler = trowel;
    controller.lookState().plaster_onTrowler = blob;
    controller.activityState().dirt_Cleaning_PS = cleaning;
    controller.activityState().targetRenderer = blobRenderer;
    controller.lookState().RayCastingDistance = 3.f;
}

}  // namespace rv::scenes
