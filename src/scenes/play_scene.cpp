#include "scenes/play_scene.h"
#include "scenes/feel/feel_ui.h"

#include "game/ads/house_ad_pacing.h"
#include "game/core/play_parts.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "scenes/build/house_builder.h"
#include "scenes/hooks/house_hooks.h"
#include "scenes/hooks/plan_hooks.h"
#include "scenes/ui/play_ui.h"
#include "scenes/ui/promo_share_ui.h"
#include "scenes/ui/text_scale_setting.h"

namespace rv::scenes {

void buildPlayScene(Engine& engine, const std::vector<house::HouseData>& houses) {
    Object& sun = engine.createObject("Directional Light");
    sun.transform().setEulerAngles({50, -30, 0});
    Light& light = sun.addComponent<Light>();
    if (auto* render = engine.find<RenderSystem>()) {
        applyHouseLighting(render->world(), &light);
        applyRenderScale(render->world(), engine.get<PrefsStore>().getInt(kRenderScaleKey, 0));
    }
    TextScaleSetting::apply(engine);
    if (auto* physics = engine.find<PhysicsWorld>()) configureHouseCollisions(*physics);

    // The house templates stay inactive; the controller's loading routine plays a copy.
    Object& templates = engine.createObject("Houses");
    HouseBuildHooks hooks = makeHouseHooks(engine);
    std::vector<Object*> built;
    for (const auto& h : houses) {
        Object& t = buildHouseTemplate(engine, h, hooks);
        attachHousePlan(t, h);
        t.setParent(&templates, false);
        built.push_back(&t);
    }

    // The player waits at the own house's spawn point behind the main menu.
    const Object* spawn = built.empty() ? nullptr : built.front()->child(0);
    game::PlayerRigSettings settings;
    settings.feet = spawn ? spawn->transform().position() : glm::vec3(0.f);
    settings.yaw = spawn ? spawn->transform().eulerAngles().y : 0.f;
    game::PlayerRig rig = game::buildPlayerRig(engine, settings);
    // No house stands under the player until a game starts; the loading routine enables it.
    rig.controller->setEnabled(false);
    attachPlayerSensors(engine, rig);

    // The builders see the controller's parts and the controller as their buttons' target.
    const game::PlayParts controller(rig.controllerSlot->addComponent<game::rayCastSript>());
    rig.controllerSlot->addComponent<game::HouseAdPacing>();
    for (Object* t : built) controller.mailState().houses.push_back(t);
    buildToolModels(engine, rig, controller);
    buildWorkEffects(engine, controller);
    buildBucketTemplate(engine, controller);
    buildPlayHud(engine, rig, controller);
    buildPlayMenus(engine, rig, controller);
    buildMoreGames(engine, controller);
    buildShareButtons(engine, controller);
    buildAdsObjects(engine);
    buildSaveNotice(engine, controller);
}

}  // namespace rv::scenes
