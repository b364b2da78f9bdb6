#include "scenes/play_scene.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "scenes/play_hud.h"

namespace rv::scenes {
namespace {

std::shared_ptr<Material> surfaceMaterial(Engine& e, const house::Surface& s, glm::vec2 tiling) {
    auto m = Material::make(s.texture.empty() ? "plain" : s.texture, s.colour);
    if (!s.texture.empty())
        if (auto* res = e.find<Resources>()) m->setMainTexture(res->texture(s.texture));
    m->textureScale = tiling;
    return m;
}

}  // namespace

void buildPlayScene(Engine& engine, const std::vector<house::HouseData>& houses) {
    Object& sun = engine.createObject("Directional Light");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<Light>();

    const house::HouseData& home = houses.front();
    Object& root = engine.createObject(home.name);
    for (const auto& room : home.rooms) {
        Object& r = engine.createObject(room.displayName + "," + room.sizeLabel, &root);
        Object& floor = engine.createObject("Floor", &r);
        floor.setTag("Floor");
        floor.transform().setPosition({room.floor.x + room.floor.width / 2, -0.05f, room.floor.z + room.floor.depth / 2});
        floor.transform().setLocalScale({room.floor.width, 0.1f, room.floor.depth});
        floor.addComponent<MeshRenderer>(Mesh::box(),
                                         surfaceMaterial(engine, room.floorLook, {room.floor.width / 2, room.floor.depth / 2}));
    }

    game::PlayerRigSettings settings;
    settings.feet = {home.spawn.position.x, 0.f, home.spawn.position.y};
    settings.yaw = home.spawn.yaw;
    game::PlayerRig rig = game::buildPlayerRig(engine, settings);
    buildWalkControls(engine, rig);
}

}  // namespace rv::scenes
