// The start scene: the splash picture while the play scene is on its way.
#include "game/core/tags.h"
#include "game/text/texts.h"
#include "game/ui/home_scene.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/build/house_builder.h"
#include "scenes/scenes.h"
#include "scenes/ui/text_scale_setting.h"

namespace rv::scenes {

// Render system, preferences and resources are each looked up with find() and may be absent; the
// scene is still built, without the render scale or the pictures. HomeScene is added last, once
// the splash objects exist and the read-ahead has been requested.
void buildStartScene(Engine& engine) {
    Resources* res = engine.find<Resources>();
    Object& cam = engine.createObject("Main Camera");
    cam.setTag(game::tags::kMainCamera);
    cam.addComponent<Camera>();
    // The saved render scale needs both the render system and the preferences. buildPlayScene
    // applies the same key again, so a change to how it is read belongs in both places.
    if (auto* render = engine.find<RenderSystem>())
        if (const auto* prefs = engine.find<PrefsStore>())
            applyRenderScale(render->world(), prefs->getInt(kRenderScaleKey, 0));
    TextScaleSetting::apply(engine);

    Object& canvas = ui::createCanvas(engine, "Splash", 0);
    RectTransform& bg = ui::createRect(engine, "Background", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& bgImage = bg.object().addComponent<Image>();
    // Without resources the image keeps no sprite and only the colour below is set.
    if (res) bgImage.sprite = res->sprite("UI/Loading");
    bgImage.color = {1, 1, 1, 1};

    RectTransform& logo = ui::createBox(engine, "Logo", canvas, {0.5f, 0.5f}, {0, 80}, {900, 450});
    Image& logoImage = logo.object().addComponent<Image>();
    if (res) logoImage.sprite = res->sprite("UI/Logo");
    // Keeps the logo's proportions when the picture is not two to one like its 900 by 450 box.
    logoImage.preserveAspect = true;

    RectTransform& caption = ui::createBox(engine, "Caption", canvas, {0.5f, 0.f}, {0, 120}, {900, 80});
    Text& text = caption.object().addComponent<Text>();
    text.text = game::tx("loading.splash");
    text.fontSize = 44;
    text.bold = true;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {0.13f, 0.18f, 0.33f, 1.f};

    // The play scene's pictures are read while the splash shows.
    if (res) res->readAhead({"Textures", "UI", "Tools"});

    engine.createObject("HomeScene").addComponent<game::HomeScene>();
}

}  // namespace rv::scenes
