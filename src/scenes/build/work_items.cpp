// Work items: trash bags, dirt and mould patches, damaged walls and dirty windows, each drawn
// over the clean surface so that hiding the item shows what is behind it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/activities/house_layout.h"
#include "game/core/tags.h"
#include "platform/physics/colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/house/house_geometry.h"
#include "scenes/house/house_rules.h"
#include "scenes/layout_slot.h"

namespace rv::scenes::build {
namespace {

using house::ItemKind;
using house::kWallThickness;

constexpr float kPatchLift = 0.004f;     // floor patches over the floor
constexpr float kRugTop = 0.0095f;       // the top of a rug (furniture models)
constexpr float kPatchOffWall = 0.004f;  // wall patches in front of the wall face
constexpr float kDamageOffWall = 0.003f;
constexpr float kBagHeight = 0.55f;

// A stable number from a name, so an item keeps its look from build to build.
std::uint32_t nameHash(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

Model trashBagModel(const Primitives& prims, int variant) {
    Parts p(prims);
    const float lean = static_cast<float>(variant - 1) * 5.f, turn = static_cast<float>(variant) * 55.f;
    p.sphere(Slot::TrashBag, {0, 0.19f, 0}, {0.47f, 0.42f, 0.45f}, {0, turn, lean});
    p.sphere(Slot::TrashBag, {0.01f * lean, 0.34f, -0.01f}, {0.34f, 0.27f, 0.32f}, {0, turn, lean});
    p.cylinder(Slot::TrashBag, {0.012f * lean, 0.465f, 0}, {0.07f, 0.09f, 0.07f});
    p.cylinder(Slot::TrashTie, {0.012f * lean, 0.46f, 0}, {0.085f, 0.024f, 0.085f});
    for (float side : {-1.f, 1.f})
        p.sphere(Slot::TrashBag, {0.012f * lean + side * 0.045f, 0.515f, 0}, {0.1f, 0.05f, 0.06f},
                 {0, turn, side * 35.f});
    return p.build("Trash bag");
}

Object& trashBag(BuildContext& ctx, const house::Room& room, const house::WorkItem& item, Object& roomObject) {
    Object& bag = ctx.object(item.name, roomObject, GameLayers::Objects);
    bag.setTag(game::tags::kTrashBag);
    bag.transform().setLocalPosition({item.position.x, 0, item.position.y});
    const int variant = static_cast<int>(nameHash(room.objectName() + item.name) % 3);
    ctx.draw(bag, ctx.model("trash bag " + std::to_string(variant), [&] { return trashBagModel(ctx.prims, variant); }),
             {&room, nullptr});
    bag.addComponent<BoxCollider>(glm::vec3(house::kTrashBagSize, kBagHeight, house::kTrashBagSize),
                                  glm::vec3(0, kBagHeight * 0.5f, 0));
    return bag;
}

std::string patchTexture(const house::WorkItem& item) {
    const int look = static_cast<int>(nameHash(item.name) % 3);
    return std::string(item.kind == ItemKind::Mould ? "Textures/Mould" : "Textures/Dirt") + std::to_string(look);
}

// A flat picture on the patch's rectangle, seen from local -z (x right, y up) or from above.
Model pictureModel(const Primitives& prims, glm::vec2 size, bool flat, glm::vec2 uv0, glm::vec2 uv1,
                   bool fromFront = true) {
    Parts p(prims);
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    if (flat) p.quad(Slot::Look, {-hw, 0, -hh}, {size.x, 0, 0}, {0, 0, size.y}, uv0, uv1);
    else if (fromFront) p.quad(Slot::Look, {-hw, -hh, 0}, {size.x, 0, 0}, {0, size.y, 0}, uv0, uv1);
    else p.quad(Slot::Look, {hw, -hh, 0}, {-size.x, 0, 0}, {0, size.y, 0}, uv0, uv1);
    return p.build("Picture");
}

std::string sizeKey(const char* what, glm::vec2 s, glm::vec2 uv0 = {}) {
    return std::string(what) + " " + std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(uv0.x) +
           " " + std::to_string(uv0.y);
}

// Smaller splashes of the same grime round a patch, in the patch's own picture plane (x right,
// y up; for floor patches y is z): one mesh with the patch, so they fade and go with it. `fits`
// says whether a spot (centre and half size, in those terms) may lie there.
struct Spot {
    glm::vec2 centre, half;
    glm::vec2 uv0, uv1;
};
std::vector<Spot> spotsAround(std::uint32_t seed, glm::vec2 size,
                              const std::function<bool(glm::vec2, glm::vec2)>& fits) {
    std::vector<Spot> out;
    const float reach = std::max(size.x, size.y);
    for (int i = 0; i < 7 && out.size() < 4; ++i) {
        const std::uint32_t h = (seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(i + 1))) * 2654435761u;
        const float angle = static_cast<float>(h % 628) / 100.f;
        const float dist = reach * (0.55f + static_cast<float>((h >> 10) % 40) / 100.f);
        const float k = 0.28f + static_cast<float>((h >> 17) % 22) / 100.f;
        const glm::vec2 c(std::cos(angle) * dist, std::sin(angle) * dist * (size.y / reach));
        const glm::vec2 half = size * (k * 0.5f);
        if (!fits(c, half)) continue;
        const bool flipU = (h >> 5) & 1, flipV = (h >> 6) & 1;
        out.push_back({c, half, {flipU ? 1.f : 0.f, flipV ? 1.f : 0.f}, {flipU ? 0.f : 1.f, flipV ? 0.f : 1.f}});
    }
    return out;
}

void drawPicture(Object& o, const Model& m, const std::shared_ptr<Material>& material) {
    o.addComponent<MeshRenderer>(m.mesh, material);
}

Object& floorPatch(BuildContext& ctx, const house::Room& room, const house::WorkItem& item, Object& roomObject) {
    Object& patch = ctx.object(item.name, roomObject, GameLayers::Objects);
    patch.setTag(game::tags::kMould);
    // Patches may lie on a rug; they sit just over whatever is under them.
    float lift = kPatchLift;
    for (const house::Furniture& piece : room.furniture)
        if (piece.kind == house::FurnitureKind::Rug && house::footprint(piece).overlaps(house::footprint(item)))
            lift = kRugTop + kPatchLift;
    patch.transform().setLocalPosition({item.position.x, lift, item.position.y});
    const bool turned = (nameHash(item.name) >> 8) & 1;
    const glm::vec2 uv0 = turned ? glm::vec2(1.f) : glm::vec2(0.f), uv1 = turned ? glm::vec2(0.f) : glm::vec2(1.f);
    // The grime spreads past the patch the mop is aimed at: a larger picture, and splashes
    // round it, all inside the room's walls.
    const house::Box2 inner = house::innerBox(room).grown(-0.02f);
    auto inside = [&](glm::vec2 c, glm::vec2 half) {
        const glm::vec2 w = item.position + c;
        return w.x - half.x >= inner.minX && w.x + half.x <= inner.maxX && w.y - half.y >= inner.minZ &&
               w.y + half.y <= inner.maxZ;
    };
    const glm::vec2 big = inside({0, 0}, item.size * 0.65f) ? item.size * 1.3f : item.size;
    const std::vector<Spot> spots = spotsAround(nameHash(room.objectName() + item.name), item.size, inside);
    Parts parts = ctx.parts();
    parts.quad(Slot::Look, {-big.x * 0.5f, 0, -big.y * 0.5f}, {big.x, 0, 0}, {0, 0, big.y}, uv0, uv1);
    for (const Spot& sp : spots)
        parts.quad(Slot::Look, {sp.centre.x - sp.half.x, 0, sp.centre.y - sp.half.y}, {sp.half.x * 2, 0, 0},
                   {0, 0, sp.half.y * 2}, sp.uv0, sp.uv1);
    drawPicture(patch, parts.build("Floor grime"), ctx.looks.decal(patchTexture(item), RenderMode::Transparent));
    const float thick = 0.012f;
    patch.addComponent<BoxCollider>(glm::vec3(item.size.x, thick, item.size.y), glm::vec3(0, thick * 0.5f - lift, 0));
    return patch;
}

// Patches and damaged plaster on a wall face: the object's -z faces into the room.
Object& wallPatch(BuildContext& ctx, int roomIndex, const house::WorkItem& item, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(roomIndex)];
    const bool damage = item.kind == ItemKind::DamagedWall;
    Object& patch = ctx.object(item.name, roomObject, GameLayers::Objects);
    patch.setTag(damage ? game::tags::kDryWall : game::tags::kMould);
    const WallFrame f = wallFrame(room, item.wall.side);
    const house::Span span = house::worldSpan(room, item.wall);
    const float off = damage ? kDamageOffWall : kPatchOffWall;
    patch.transform().setLocalPosition(
        f.at((span.from + span.to) * 0.5f, item.wall.bottom + item.wall.height * 0.5f, kWallThickness + off));
    patch.transform().setLocalRotation(math::lookRotation(-f.inward));
    const glm::vec2 size(item.wall.width, item.wall.height);
    if (damage) {
        // The damage keeps its scale on walls of every size.
        const std::uint32_t h = nameHash(item.name);
        const glm::vec2 uv0(static_cast<float>(h % 97) / 97.f, static_cast<float>((h / 97) % 89) / 89.f);
        const glm::vec2 uv1 = uv0 + size / textureTile("Textures/WallDamaged");
        const Model& m =
            ctx.model(sizeKey("damage", size, uv0), [&] { return pictureModel(ctx.prims, size, false, uv0, uv1); });
        drawPicture(patch, m, ctx.looks.decal("Textures/WallDamaged", RenderMode::Opaque));
    } else {
        // Splashes round the patch, on the same wall and clear of its openings and corners.
        const glm::vec3 localX = patch.transform().localRotation() * glm::vec3(1, 0, 0);
        const float sx = glm::dot(localX, f.along) >= 0 ? 1.f : -1.f;
        const float midAlong = (span.from + span.to) * 0.5f, midUp = item.wall.bottom + item.wall.height * 0.5f;
        const house::Span face = house::innerSpan(room, item.wall.side);
        const std::vector<house::WallHole> holes = house::holesInWall(ctx.house, roomIndex, item.wall.side);
        auto onWall = [&](glm::vec2 c, glm::vec2 half) {
            const float a = midAlong + c.x * sx, y = midUp + c.y;
            if (a - half.x < face.from + 0.05f || a + half.x > face.to - 0.05f) return false;
            if (y - half.y < 0.12f || y + half.y > ctx.house.ceilingHeight - 0.1f) return false;
            for (const house::WallHole& h : holes)
                if (a + half.x > h.span.from - 0.1f && a - half.x < h.span.to + 0.1f && y + half.y > h.bottom - 0.1f &&
                    y - half.y < h.top + 0.1f)
                    return false;
            return true;
        };
        Parts parts = ctx.parts();
        parts.quad(Slot::Look, {-size.x * 0.5f, -size.y * 0.5f, 0}, {size.x, 0, 0}, {0, size.y, 0}, {0, 0}, {1, 1});
        for (const Spot& sp : spotsAround(nameHash(room.objectName() + item.name), size, onWall))
            parts.quad(Slot::Look, {sp.centre.x - sp.half.x, sp.centre.y - sp.half.y, 0}, {sp.half.x * 2, 0, 0},
                       {0, sp.half.y * 2, 0}, sp.uv0, sp.uv1);
        drawPicture(patch, parts.build("Wall grime"), ctx.looks.decal(patchTexture(item), RenderMode::Transparent));
    }
    const float thick = 0.02f;
    patch.addComponent<BoxCollider>(glm::vec3(size, thick), glm::vec3(0, 0, off - thick * 0.5f));
    return patch;
}

// A dirty window: on the room side of the glass, facing into the room (+z).
Object& dirtyWindow(BuildContext& ctx, const house::Room& room, const house::WorkItem& item, Object& roomObject) {
    const house::Opening& o = room.openings[static_cast<size_t>(item.window)];
    const WallFrame f = wallFrame(room, o.place.side);
    const house::Span span = house::worldSpan(room, o.place);
    const float glassToItem = 0.02f;
    Object& window = ctx.object(item.name, roomObject, GameLayers::Objects);
    window.setTag(game::tags::kDirtWindow);
    window.transform().setLocalPosition(f.at((span.from + span.to) * 0.5f, o.place.bottom + o.place.height * 0.5f,
                                             kWallThickness * 0.5f + glassToItem));
    window.transform().setLocalRotation(math::lookRotation(f.inward));
    const glm::vec2 pane(o.place.width - 2 * kWindowFrame, o.place.height - 2 * kWindowFrame);
    window.addComponent<BoxCollider>(glm::vec3(pane, glassToItem), glm::vec3(0, 0, -glassToItem * 0.5f));

    // The wiping view and the sponge, filled in by the game; the room-side grime is hidden while
    // they show.
    atSlot(ctx.engine.createObject(kWipeViewName, &window, false), game::house_layout::kWipeView)
        .setLayer(GameLayers::Objects);
    atSlot(ctx.engine.createObject(kCleanerName, &window, false), game::house_layout::kCleaner)
        .setLayer(GameLayers::Objects);
    // The grime on both faces of the glass, the same dirt seen from either side.
    const auto grime = ctx.looks.decal("Textures/WindowDirt", RenderMode::Transparent);
    for (const bool roomSide : {false, true}) {
        Object& sheet = ctx.object(roomSide ? kGrimeName : kGrimeOutsideName, window, GameLayers::Objects);
        atSlot(sheet, roomSide ? game::house_layout::kGrime : game::house_layout::kGrimeOutside);
        sheet.transform().setLocalPosition({0, 0, -glassToItem + (roomSide ? 0.008f : -0.008f)});
        const Model& m = ctx.model(sizeKey(roomSide ? "grime in" : "grime out", pane), [&] {
            return roomSide ? pictureModel(ctx.prims, pane, false, {1, 0}, {0, 1}, false)
                            : pictureModel(ctx.prims, pane, false, {0, 0}, {1, 1});
        });
        drawPicture(sheet, m, grime);
    }
    return window;
}

}  // namespace

void buildItems(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    for (const house::WorkItem& item : room.items) {
        Object* o = nullptr;
        switch (item.kind) {
            case ItemKind::TrashBag: o = &trashBag(ctx, room, item, roomObject); break;
            case ItemKind::Dirt:
            case ItemKind::Mould:
                o = item.onWall ? &wallPatch(ctx, r, item, roomObject) : &floorPatch(ctx, room, item, roomObject);
                break;
            case ItemKind::DamagedWall: o = &wallPatch(ctx, r, item, roomObject); break;
            case ItemKind::DirtyWindow: o = &dirtyWindow(ctx, room, item, roomObject); break;
        }
        ctx.hook("item hook", [&] {
            if (ctx.hooks.onItem) ctx.hooks.onItem(*o, item, room);
        });
    }
}

}  // namespace rv::scenes::build
