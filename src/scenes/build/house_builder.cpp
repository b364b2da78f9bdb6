/*
 * Assembles the template tree of one house by running the part builders in a fixed order, and sets
 * up what surrounds it: layer collisions, light and render scale. One BuildContext carries the
 * engine, house data and hooks through every building step. Each room gets its shell first, then
 * its contents, then its hook; visibility cells wait for all rooms, because a portal can join two
 * of them.
 */
#include "scenes/build/house_builder.h"

#include <algorithm>

#include "game/activities/house_layout.h"
#include "game/core/tags.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/visibility.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "scenes/build/build_context.h"
#include "scenes/layout_slot.h"

namespace rv::scenes {
namespace {

constexpr float kGroundSize = 240.f;
constexpr float kGroundLevel = -0.03f;  // just under the floors, which sit on it

void buildGround(build::BuildContext& ctx, Object& root) {
    Object& ground = ctx.object(kGroundName, root, Layers::Default);
    ground.setStatic(true);
    build::Parts p = ctx.parts();
    const float h = kGroundSize * 0.5f;
    // Spans -120 to 120 on x and z, centred on the origin. Running s along +x and t along +z makes
    // the face look up, as the room floors do.
    p.quad(build::Slot::Grass, {-h, kGroundLevel, -h}, {kGroundSize, 0, 0}, {0, 0, kGroundSize});
    ctx.draw(ground, p.build("Ground"), {});
    ground.getComponent<MeshRenderer>()->castShadows = false;
    ground.addComponent<RenderCell>().outside = true;  // seen only through openings to the outside
}

}  // namespace

Object& buildHouseTemplate(Engine& engine, const house::HouseData& house, const HouseBuildHooks& hooks) {
    build::BuildContext ctx(engine, house, hooks);
    Object& root = engine.createObject(house.name, nullptr, false);

    // Created before any room so that it is the root's child 0.
    Object& spawn = ctx.object(kSpawnPointName, root, Layers::Default);
    atSlot(spawn, game::house_layout::kSpawnPoint);
    // The spawn position is a plan coordinate: its y is the world's z.
    spawn.transform().setLocalPosition({house.spawn.position.x, 0, house.spawn.position.y});
    spawn.transform().setLocalEulerAngles({0, house.spawn.yaw, 0});

    // buildRoomCells pairs rooms[r] with house.rooms[r], so every room is pushed, in order.
    std::vector<Object*> rooms;
    for (size_t r = 0; r < house.rooms.size(); ++r) {
        const house::Room& room = house.rooms[r];
        const int index = static_cast<int>(r);
        Object& roomObject = ctx.object(room.objectName(), root, Layers::Default);
        rooms.push_back(&roomObject);
        build::buildRoomShell(ctx, index, roomObject);
        build::buildWindows(ctx, index, roomObject);
        build::buildDoors(ctx, index, roomObject);
        build::buildFurniture(ctx, index, roomObject);
        build::buildItems(ctx, index, roomObject);
        build::buildDust(ctx, index, roomObject);
        Object* volume = roomObject.findChild(kRoomVolumeName);
        ctx.hook("room hook", [&] {
            if (hooks.onRoom && volume) hooks.onRoom(roomObject, *volume, room);
        });
    }
    // Finds windows and door frames by name among each room's children, so they must be built by
    // now; otherwise their portals would hang on the room itself and a shut door would block
    // nothing.
    build::buildRoomCells(ctx, rooms);
    buildGround(ctx, root);
    build::buildGarden(ctx, root);
    return root;
}

void configureHouseCollisions(PhysicsWorld& physics) {
    for (int layer = 0; layer < Layers::Count; ++layer)
        physics.setLayerCollision(Layers::IgnoreRaycast, layer,
                                  layer == GameLayers::Player || layer == Layers::IgnoreRaycast);
    // A bought bucket is small: the player walks through it rather than being shut in by one
    // set down in a doorway, and a bucket bought close by never rests on the player.
    physics.setLayerCollision(GameLayers::Bucket, GameLayers::Player, false);
}

void applyHouseLighting(RenderWorld& world, Light* sun) {
    world.settings().ambientColor = {0.63f, 0.62f, 0.6f};
    // Ambient light is already set here, so a scene without a sun still gets it.
    if (!sun) return;
    sun->transform().setEulerAngles({62.f, -35.f, 0.f});
    sun->color = {1.f, 0.97f, 0.9f};
    sun->intensity = 0.55f;
    sun->specular = 0.12f;
}

void applyRenderScale(RenderWorld& world, int storedPercent) {
    RenderSettings& s = world.settings();
    // Zero or less means automatic; 75 gives 0.75, while 30 is raised to 50 and gives 0.5.
    s.autoRenderScale = storedPercent <= 0;
    // Chosen automatically, the picture starts at full size and steps down only if it must.
    s.renderScale = storedPercent > 0 ? static_cast<float>(std::clamp(storedPercent, 50, 100)) / 100.f : 1.f;
}

}  // namespace rv::scenes
