// Dust on the tops of furniture in the "before" house. Each dusty top belongs to the dirt or
// mould patch nearest it in the room: it shows while that patch is in the job and goes when
// the patch is mopped, so no new kind of work is needed to clean it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/build/dust_cover.h"

namespace rv::scenes::build {
namespace {

using house::FurnitureKind;

constexpr float kLift = 0.003f;       // over the top it lies on
constexpr float kHighestTop = 1.45f;  // tops above this are over the player's eyes: nobody sees them
constexpr const char* kDustTexture = "Textures/Dust";

// A dusty rectangle in the piece's own frame: centre (x, z) at height y, size along x and z.
struct Top {
    glm::vec3 centre;
    glm::vec2 size;
};

// Where dust settles on a piece of this kind and size (the models' tops; see the furniture
// makers): table tops, cabinet and counter tops, the TV stand under the set, the seat and the
// top of a sofa's back.
std::vector<Top> topsOf(FurnitureKind kind, glm::vec3 s) {
    const float w = s.x, h = s.y, d = s.z, hd = d * 0.5f;
    switch (kind) {
        case FurnitureKind::Table:
        case FurnitureKind::CoffeeTable:
        case FurnitureKind::Desk:
        case FurnitureKind::Nightstand:
        case FurnitureKind::Dresser:
        case FurnitureKind::Cabinet:
        case FurnitureKind::KitchenCounter:
        case FurnitureKind::Bookcase:
        case FurnitureKind::Shelf:
            if (h > kHighestTop) return {};
            return {{{0, h, 0}, {w - 0.02f, d - 0.02f}}};
        case FurnitureKind::TvStand: return {{{0, std::min(0.5f, h * 0.45f), -0.01f}, {w - 0.02f, d - 0.04f}}};
        case FurnitureKind::Sofa:
        case FurnitureKind::Armchair: {
            // As the sofa maker lays out its seat, arms and back.
            const float seat = std::min(0.44f, h * 0.52f), arm = std::min(0.17f, w * 0.16f),
                        back = std::min(0.22f, d * 0.25f);
            const float inner = w - 2 * arm, seatFrom = -hd + back + 0.14f, seatTo = hd - 0.05f;
            std::vector<Top> out;
            if (seatTo > seatFrom) out.push_back({{0, seat, (seatFrom + seatTo) * 0.5f}, {inner, seatTo - seatFrom}});
            out.push_back({{0, h - 0.06f + back * 0.5f, -hd + back * 0.5f}, {inner, back * 0.3f}});
            return out;
        }
        default: return {};
    }
}

std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

Model dustModel(const Primitives& prims, const std::vector<Top>& tops, std::uint32_t seed) {
    Parts p(prims);
    const float tile = textureTile(kDustTexture);
    for (const Top& t : tops) {
        // Each top starts somewhere else in the picture, so two tables never show the same drifts.
        const glm::vec2 uv0(static_cast<float>(seed % 101) / 101.f, static_cast<float>((seed / 101) % 103) / 103.f);
        seed = seed * 1664525u + 1013904223u;
        const glm::vec3 o(t.centre.x - t.size.x * 0.5f, t.centre.y + kLift, t.centre.z - t.size.y * 0.5f);
        p.quad(Slot::Look, o, {t.size.x, 0, 0}, {0, 0, t.size.y}, uv0, uv0 + t.size / tile);
    }
    return p.build("Dust");
}

}  // namespace

void buildDust(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    std::vector<Object*> patches;
    for (const house::WorkItem& item : room.items)
        if (item.kind == house::ItemKind::Dirt || item.kind == house::ItemKind::Mould)
            if (Object* o = roomObject.findChild(item.name)) patches.push_back(o);
    if (patches.empty()) return;

    std::vector<DustCover*> covers(patches.size(), nullptr);
    const auto material = ctx.looks.decal(kDustTexture, RenderMode::Transparent);
    for (const house::Furniture& piece : room.furniture) {
        const std::vector<Top> tops = topsOf(piece.kind, piece.size);
        Object* pieceObject = roomObject.findChild(piece.name);
        if (tops.empty() || !pieceObject) continue;
        // The dust rides on the piece (it is carried with it) and starts hidden: its patch
        // shows it once the patch is known to be in the job.
        Object& layer = ctx.object(kDustName, *pieceObject, Layers::Default);
        layer.setActive(false);
        const Model m = dustModel(ctx.prims, tops, hashOf(room.objectName() + piece.name));
        auto& renderer = layer.addComponent<MeshRenderer>(m.mesh, material);
        renderer.castShadows = false;

        const glm::vec3 at(piece.position.x, 0, piece.position.y);
        size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < patches.size(); ++i) {
            glm::vec3 p = patches[i]->transform().localPosition();
            p.y = 0;
            const float dist = glm::distance(p, at);
            if (dist < best) best = dist, nearest = i;
        }
        if (!covers[nearest]) covers[nearest] = &patches[nearest]->addComponent<DustCover>();
        covers[nearest]->layers.emplace_back(&layer);
    }
}

}  // namespace rv::scenes::build
