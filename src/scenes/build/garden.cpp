// What the windows look out on: a lawn with a picket fence round the house and a path to its
// gate, trees and hedges in the garden, the neighbours' houses along the street beyond, and
// clouds in the sky. Laid out from the house's own floor plan, the same every time; nothing
// out here has a collider (the player never leaves the house).
#include <algorithm>
#include <cmath>

#include "platform/render/mesh_renderer.h"
#include "platform/render/visibility.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"

namespace rv::scenes::build {
namespace {

constexpr float kYard = 5.5f;  // from the house's walls to the fence
constexpr float kFenceHeight = 0.95f;
constexpr float kStreet = 9.f;  // from the fence to the fronts of the neighbours' houses

// A fixed spread of numbers in [0, 1) (the garden looks the same on every start).
float spread(int i, int salt) {
    const float v = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

struct Plan {
    float minX = 1e9f, minZ = 1e9f, maxX = -1e9f, maxZ = -1e9f;
    float midX() const { return (minX + maxX) * 0.5f; }
    float midZ() const { return (minZ + maxZ) * 0.5f; }
};

Plan planOf(const house::HouseData& house) {
    Plan p;
    for (const house::Room& r : house.rooms) {
        p.minX = std::min(p.minX, r.floor.x);
        p.minZ = std::min(p.minZ, r.floor.z);
        p.maxX = std::max(p.maxX, r.floor.maxX());
        p.maxZ = std::max(p.maxZ, r.floor.maxZ());
    }
    if (house.rooms.empty()) p = {0, 0, 1, 1};
    return p;
}

// One side of the fence from a to b (on the ground), leaving out [gapFrom, gapTo] along it.
void fenceRun(Parts& p, glm::vec2 a, glm::vec2 b, float gapFrom = -1, float gapTo = -1) {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len < 0.1f) return;
    const glm::vec2 u = d / len;
    const bool alongX = std::abs(u.x) > 0.5f;
    auto at = [&](float s) { return a + u * s; };
    auto inGap = [&](float s0, float s1) { return gapTo > gapFrom && s1 > gapFrom && s0 < gapTo; };
    auto piece = [&](Slot slot, float s0, float s1, float y0, float y1, float thick) {
        const glm::vec2 p0 = at(s0), p1 = at(s1);
        glm::vec3 lo(std::min(p0.x, p1.x), y0, std::min(p0.y, p1.y)),
            hi(std::max(p0.x, p1.x), y1, std::max(p0.y, p1.y));
        if (alongX) lo.z -= thick, hi.z += thick;
        else lo.x -= thick, hi.x += thick;
        p.box(slot, lo, hi, AllFaces & ~NegY);
    };
    // Rails between the posts, pickets in front.
    for (float y : {0.3f, 0.72f}) {
        float s = 0;
        while (s < len) {
            const float e = std::min(len, s + 2.f);
            if (!inGap(s, e)) piece(Slot::Fence, s, e, y, y + 0.07f, 0.018f);
            s = e;
        }
    }
    for (float s = 0; s <= len + 1e-3f; s += 2.f)
        if (!inGap(s - 0.05f, s + 0.05f)) piece(Slot::Fence, s - 0.05f, s + 0.05f, 0, kFenceHeight + 0.1f, 0.05f);
    for (float s = 0.15f; s < len - 0.05f; s += 0.36f)
        if (!inGap(s - 0.05f, s + 0.05f)) piece(Slot::Fence, s - 0.045f, s + 0.045f, 0, kFenceHeight, 0.012f);
}

Model treeModel(const Primitives& prims, int kind) {
    Parts p(prims);
    if (kind == 0) {  // a round garden tree
        p.roughCylinder(Slot::Bark, {0, 1.1f, 0}, {0.28f, 2.2f, 0.28f});
        p.roughSphere(Slot::Foliage, {0, 2.9f, 0}, {2.6f, 2.2f, 2.6f});
        p.roughSphere(Slot::FoliageDark, {0.7f, 2.4f, 0.4f}, {1.6f, 1.4f, 1.6f});
        p.roughSphere(Slot::Foliage, {-0.6f, 3.5f, -0.3f}, {1.7f, 1.5f, 1.7f});
    } else {  // a tall fir: stacked, narrowing tiers
        p.roughCylinder(Slot::Bark, {0, 0.6f, 0}, {0.25f, 1.2f, 0.25f});
        for (int t = 0; t < 4; ++t) {
            const float w = 2.2f - 0.45f * t;
            p.roughSphere(t % 2 ? Slot::Foliage : Slot::FoliageDark, {0, 1.4f + 0.95f * t, 0}, {w, 1.3f, w});
        }
    }
    return p.build(kind == 0 ? "Tree" : "Fir");
}

Model neighbourModel(const Primitives& prims, Slot walls, Slot roof) {
    Parts p(prims);
    const float w = 8.f, d = 7.f, h = 5.2f;
    p.box(walls, {-w / 2, 0, -d / 2}, {w / 2, h, d / 2}, AllFaces & ~NegY);
    // A gable roof of two slabs meeting over the ridge, and the gable ends under it.
    // At 45 degrees a square turned on its corner makes each gable end (its lower half is
    // inside the walls).
    const float run = d / 2 + 0.4f, slab = run * std::sqrt(2.f);
    for (float side : {1.f, -1.f})
        p.turnedBox(roof, {0, h + run * 0.5f, side * run * 0.5f}, {w + 0.6f, 0.16f, slab + 0.1f}, {side * 45.f, 0, 0});
    const float gable = d * 0.5f * std::sqrt(2.f);
    p.turnedBox(walls, {0, h, 0}, {w - 0.02f, gable, gable}, {45.f, 0, 0});
    // Windows and a door on the front (towards -z), windows at the back.
    for (float face : {-1.f, 1.f}) {
        const float z = face * (d / 2 + 0.02f);
        for (float x : {-2.6f, 0.f, 2.6f})
            for (float y : {1.3f, 3.7f}) {
                if (face < 0 && x == 0.f && y < 2.f) {
                    p.box(Slot::NeighbourDoor, {x - 0.5f, 0, std::min(z, z - face * 0.02f)},
                          {x + 0.5f, 2.1f, std::max(z, z - face * 0.02f)});
                    continue;
                }
                p.box(Slot::NeighbourWindow, {x - 0.6f, y - 0.6f, std::min(z, z - face * 0.02f)},
                      {x + 0.6f, y + 0.6f, std::max(z, z - face * 0.02f)});
                p.box(Slot::Fence, {x - 0.7f, y - 0.72f, std::min(z, z + face * 0.08f)},
                      {x + 0.7f, y - 0.6f, std::max(z, z + face * 0.08f)});
            }
    }
    return p.build("Neighbour house");
}

Model cloudModel(const Primitives& prims, int kind) {
    Parts p(prims);
    const int puffs = 4 + kind;
    for (int i = 0; i < puffs; ++i) {
        const float x = (static_cast<float>(i) - (puffs - 1) * 0.5f) * 5.f;
        const float r = 6.f + 3.f * spread(i, kind + 7);
        p.roughSphere(Slot::Cloud, {x, r * 0.25f, 2.f * spread(i, kind + 3) - 1.f}, {r * 1.4f, r * 0.7f, r});
    }
    return p.build("Cloud");
}

}  // namespace

void buildGarden(BuildContext& ctx, Object& root) {
    const Plan plan = planOf(ctx.house);
    Object& garden = ctx.object("Garden", root, Layers::Default);
    garden.setStatic(true);
    garden.addComponent<RenderCell>().outside = true;  // seen only through openings to the outside
    auto place = [&](const std::string& name, const Model& m, glm::vec3 pos, float yaw, float scale,
                     bool casts = true) {
        Object& o = ctx.object(name, garden, Layers::Default);
        o.setStatic(true);
        o.transform().setLocalPosition(pos);
        o.transform().setLocalEulerAngles({0, yaw, 0});
        o.transform().setLocalScale(glm::vec3(scale));
        ctx.draw(o, m, {});
        o.getComponent<MeshRenderer>()->castShadows = casts;
        return &o;
    };

    // The fence, with a gate gap on the south side (the street side) and a path to it.
    const float x0 = plan.minX - kYard, x1 = plan.maxX + kYard, z0 = plan.minZ - kYard, z1 = plan.maxZ + kYard;
    const float gate = plan.midX() - x0;
    Parts fence = ctx.parts();
    fenceRun(fence, {x0, z0}, {x1, z0}, gate - 0.7f, gate + 0.7f);
    fenceRun(fence, {x0, z1}, {x1, z1});
    fenceRun(fence, {x0, z0}, {x0, z1});
    fenceRun(fence, {x1, z0}, {x1, z1});
    Object& fenceObject = ctx.object("Fence", garden, Layers::Default);
    fenceObject.setStatic(true);
    ctx.draw(fenceObject, fence.build("Fence"), {});
    Parts path = ctx.parts();
    path.quad(Slot::Path, {plan.midX() - 0.6f, -0.02f, z0 - kStreet + 1.f}, {1.2f, 0, 0},
              {0, 0, plan.minZ - z0 + kStreet - 1.f});
    path.quad(Slot::Path, {x0 - 30.f, -0.015f, z0 - kStreet + 1.f}, {x1 - x0 + 60.f, 0, 0}, {0, 0, 2.4f});
    Object& pathObject = ctx.object("Path", garden, Layers::Default);
    pathObject.setStatic(true);
    ctx.draw(pathObject, path.build("Path"), {});
    pathObject.getComponent<MeshRenderer>()->castShadows = false;

    // Trees inside the fence, in the yard's corners and along its sides, and more beyond it.
    const Model& tree = ctx.model("garden tree", [&] { return treeModel(ctx.prims, 0); });
    const Model& fir = ctx.model("garden fir", [&] { return treeModel(ctx.prims, 1); });
    const glm::vec2 yard[] = {{x0 + 2.2f, z0 + 2.f},  {x1 - 2.f, z1 - 2.2f},          {x0 + 2.f, z1 - 2.f},
                              {x1 - 2.4f, z0 + 2.4f}, {plan.midX() + 3.f, z1 - 1.8f}, {x0 + 1.8f, plan.midZ()}};
    int n = 0;
    for (glm::vec2 t : yard) {
        const bool isFir = n % 3 == 2;
        place("Tree", isFir ? fir : tree, {t.x, 0, t.y}, 360.f * spread(n, 1), 0.85f + 0.35f * spread(n, 2));
        ++n;
    }
    for (int i = 0; i < 12; ++i) {  // a ring of trees behind the fence and the neighbours
        const float a = 6.2832f * (static_cast<float>(i) + 0.5f * spread(i, 4)) / 12.f;
        const float rx = (x1 - x0) * 0.5f + 10.f + 8.f * spread(i, 5),
                    rz = (z1 - z0) * 0.5f + 10.f + 8.f * spread(i, 6);
        const glm::vec3 pos(plan.midX() + std::cos(a) * rx, 0, plan.midZ() + std::sin(a) * rz);
        if (pos.z < z0 - kStreet + 4.f && pos.z > z0 - kStreet - 2.f) continue;  // the street stays clear
        place("Tree", i % 2 ? fir : tree, pos, 360.f * spread(i, 8), 1.1f + 0.5f * spread(i, 9));
    }
    // Hedges along the inside of the back fence.
    Parts hedge = ctx.parts();
    for (float x = x0 + 0.8f; x < x1 - 0.8f; x += 1.1f)
        hedge.roughSphere(Slot::Hedge, {x, 0.45f, z1 - 0.7f}, {1.4f, 1.f, 1.f});
    Object& hedgeObject = ctx.object("Hedge", garden, Layers::Default);
    hedgeObject.setStatic(true);
    ctx.draw(hedgeObject, hedge.build("Hedge"), {});

    // The neighbours: a row across the street, and one on each side of the garden.
    const Slot walls[] = {Slot::Neighbour, Slot::NeighbourAlt, Slot::NeighbourWarm};
    const Slot roofs[] = {Slot::Roof, Slot::RoofDark};
    int k = 0;
    auto neighbour = [&](glm::vec3 pos, float yaw) {
        const Slot w = walls[k % 3], r = roofs[(k / 2) % 2];
        const Model& m =
            ctx.model("neighbour " + std::to_string(static_cast<int>(w)) + " " + std::to_string(static_cast<int>(r)),
                      [&] { return neighbourModel(ctx.prims, w, r); });
        place("Neighbour", m, pos, yaw, 1.f);
        ++k;
    };
    for (float x = plan.midX() - 20.f; x <= plan.midX() + 20.f; x += 10.f) neighbour({x, 0, z0 - kStreet - 6.f}, 180.f);
    neighbour({x0 - 9.f, 0, plan.midZ()}, 90.f);
    neighbour({x1 + 9.f, 0, plan.midZ()}, -90.f);
    neighbour({plan.midX(), 0, z1 + 14.f}, 0.f);

    // Clouds, far off and high, all round.
    for (int i = 0; i < 7; ++i) {
        const Model& c = ctx.model("cloud " + std::to_string(i % 3), [&] { return cloudModel(ctx.prims, i % 3); });
        const float a = 6.2832f * static_cast<float>(i) / 7.f + spread(i, 11);
        const float d = 110.f + 50.f * spread(i, 12);
        place("Cloud", c, {plan.midX() + std::cos(a) * d, 38.f + 18.f * spread(i, 13), plan.midZ() + std::sin(a) * d},
              -glm::degrees(a) + 90.f, 0.9f + 0.5f * spread(i, 14), false);
    }
}

}  // namespace rv::scenes::build
