#include "game/activities/activity_state.h"
#include "game/core/play_parts.h"
#include "scenes/feel/feel_ui.h"
#include "scenes/ui/play_hud_walk.h"
#include "scenes/ui/play_ui.h"

#include "game/player/fixed_touch_field.h"
#include "game/player/joystick_movement.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_joystick.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

PlayHud buildWalkControls(Engine& engine, const game::PlayerRig& rig) {
    Resources* res = engine.find<Resources>();
    PlayHud hud;
    Object& canvas = ui::createCanvas(engine, "PlayCanvas", style::layer::hud);
    hud.canvas = &canvas;

    // The look field: invisible, but it takes every press the other controls leave.
    RectTransform& field = ui::createRect(engine, "touchFieldPanel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& fieldImage = field.object().addComponent<Image>();
    fieldImage.color = {1, 1, 1, 0};
    auto& touch = field.object().addComponent<game::FixedTouchField>();
    hud.touchFieldPanel = &field.object();

    RectTransform& panel = ui::createRect(engine, "joyStickPanel", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    hud.joyStickPanel = &panel.object();
    RectTransform& bg = ui::createBox(engine, "Joystick", panel.object(), {0, 0}, {260, 260}, {300, 300});
    Image& bgImage = bg.object().addComponent<Image>();
    if (res) bgImage.sprite = res->sprite("UI/JoystickBg");
    bgImage.color = {1, 1, 1, 0.85f};
    RectTransform& handle = ui::createBox(engine, "Handle", bg.object(), {0.5f, 0.5f}, {0, 0}, {130, 130});
    Image& handleImage = handle.object().addComponent<Image>();
    if (res) handleImage.sprite = res->sprite("UI/JoystickHandle");
    handleImage.raycastTarget = false;
    Joystick& stick = bg.object().addComponent<game::TutorialJoystick>();
    stick.background = &bg;
    stick.handle = &handle;
    stick.handleRange = 0.5f;

    if (rig.movement) {
        rig.movement->joyStick = &stick;
        rig.movement->fixedTouchField = &touch;
    }
    return hud;
}

}  // namespace rv::scenes

namespace rv::scenes {

void buildPlayHud(Engine& engine, const game::PlayerRig& rig, const game::PlayParts& controller) {
    PlayHud hud = buildWalkControls(engine, rig);
    controller.panelState().touchFieldPanel = hud.touchFieldPanel;
    controller.panelState().joyStickPanel = hud.joyStickPanel;
    controller.activityState().canvas = hud.canvas;
    // The look and walk controls wait behind the main menu; loading and the tutorial show them.
    hud.touchFieldPanel->setActive(false);
    hud.joyStickPanel->setActive(false);

    // The HUD over the 3D view, in drawing order; the sign over a moved piece lies under it all.
    hud::buildPlacementMark(engine, *hud.canvas);
    hud::buildPlayScreen(engine, *hud.canvas, controller);
    hud::buildTopBar(engine, *hud.canvas, controller);
    hud::buildToolBar(engine, *hud.canvas, controller);

    // Panels and the loading screen lie over the HUD and the main menu. The second balance
    // display (coinCash), where reward coins land, belongs to the main menu, which has them.
    Object& panels = ui::createCanvas(engine, "PanelCanvas", style::layer::panels);
    hud::buildPanels(engine, panels, controller);
    hud::buildTablet(engine, panels, controller);
    buildAchievements(engine, panels, controller);
    hud::buildReveal(engine, panels, controller);  // after the awards: it lays out the tablet's apps
    hud::buildLoadingScreen(engine, panels, controller);
    hud::buildLetterbox(engine);
    hud::buildFocusRing(engine);
    hud::buildPadControls(engine, controller);

    hud::fillSceneData(engine, controller);
}

}  // namespace rv::scenes
