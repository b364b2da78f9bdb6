// Furniture pieces: placed, drawn with their kind's shared model, and given what carrying
// them or bumping into them needs.
#include <algorithm>
#include <cstdio>

#include "game/core/tags.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/build/furniture_models.h"

namespace rv::scenes::build {
namespace {

// A movable piece's collider stops short of the floor, so a piece being slid about does not
// touch the floor (every solid touch stops it).
constexpr float kFloorClearance = 0.02f;
// Furniture is mostly air inside its box: kilograms per cubic metre of the box.
constexpr float kDensity = 90.f;

std::string modelKey(const house::Furniture& piece) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %.3f %.3f %.3f", std::string(house::kindName(piece.kind)).c_str(), piece.size.x,
                  piece.size.y, piece.size.z);
    return buf;
}

}  // namespace

void buildFurniture(BuildContext& ctx, int r, Object& roomObject) {
    const house::Room& room = ctx.house.rooms[static_cast<size_t>(r)];
    for (const house::Furniture& piece : room.furniture) {
        const bool rug = piece.kind == house::FurnitureKind::Rug;
        Object& o = ctx.object(piece.name, roomObject, piece.movable ? GameLayers::Objects : GameLayers::Furniture);
        o.transform().setLocalPosition({piece.position.x, 0, piece.position.y});
        o.transform().setLocalEulerAngles({0, piece.yaw, 0});
        const Model& m = ctx.model(modelKey(piece), [&] { return furnitureModel(ctx.prims, piece.kind, piece.size); });
        ctx.draw(o, m, {&room, &piece.look});
        const glm::vec3 s = piece.size;
        if (piece.movable) {
            o.setTag(game::tags::kMoveable);
            o.addComponent<BoxCollider>(glm::vec3(s.x, s.y - kFloorClearance, s.z),
                                        glm::vec3(0, (s.y + kFloorClearance) * 0.5f, 0));
            auto& body = o.addComponent<Rigidbody>();
            body.setMass(std::clamp(s.x * s.y * s.z * kDensity, 3.f, 150.f));
            body.setDrag(2.f);
            body.setAngularDrag(1.f);
            // At rest a piece stays put until the game picks it up.
            body.setConstraints(RigidbodyConstraints::FreezeAll);
        } else {
            o.setStatic(true);
            if (!rug) o.addComponent<BoxCollider>(s, glm::vec3(0, s.y * 0.5f, 0));
        }
        ctx.hook("furniture hook", [&] {
            if (ctx.hooks.onFurniture) ctx.hooks.onFurniture(o, piece);
        });
    }
}

}  // namespace rv::scenes::build
