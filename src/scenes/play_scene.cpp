#include "scenes/play_scene.h"

#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "scenes/build/house_builder.h"
#include "scenes/play_hud.h"

namespace rv::scenes {

void buildPlayScene(Engine& engine, const std::vector<house::HouseData>& houses) {
    Object& sun = engine.createObject("Directional Light");
    sun.transform().setEulerAngles({50, -30, 0});
    Light& light = sun.addComponent<Light>();
    if (auto* render = engine.find<RenderSystem>()) applyHouseLighting(render->world(), &light);
    if (auto* physics = engine.find<PhysicsWorld>()) configureHouseCollisions(*physics);

    // The house templates stay inactive; the one being played is a copy.
    Object& templates = engine.createObject("Houses");
    std::vector<Object*> built;
    for (const auto& h : houses) {
        Object& t = buildHouseTemplate(engine, h);
        t.setParent(&templates, false);
        built.push_back(&t);
    }
    Object& home = engine.instantiate(*built.front());
    home.setActive(true);

    const Object* spawn = home.child(0);
    game::PlayerRigSettings settings;
    settings.feet = spawn ? spawn->transform().position() : glm::vec3(0.f);
    settings.yaw = spawn ? spawn->transform().eulerAngles().y : 0.f;
    game::PlayerRig rig = game::buildPlayerRig(engine, settings);
    buildWalkControls(engine, rig);
}

}  // namespace rv::scenes
