// The game controller's play: its component on the controller's object, and the A (or, played by
// the keyboard alone, the Space key) it shows on the action prompt.
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/player/pad_controls.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

void buildPadControls(Engine& engine, game::rayCastSript& c) {
    auto& pad = c.object().addComponent<game::PadControls>();
    Object* prompt = c.lookState().actionCall_textPanel.get();
    if (!prompt) return;
    Image& badge = image(engine, "PadA", *prompt, {0.f, 0.5f}, {58, 2}, {80, 80}, "UI/Round");
    badge.raycastTarget = false;
    label(engine, "Text", badge.object(), {0.5f, 0.5f}, {0, 4}, {80, 80}, "A", font::button, color::textOnDark,
          TextAnchor::MiddleCenter, true);
    badge.object().setActive(false);
    pad.promptBadge = &badge.object();
    Image& key =
        image(engine, "KeySpace", *prompt, {0.f, 0.5f}, {104, 2}, {160, 72}, "UI/ButtonGrey", glm::vec4(1.f), true);
    key.raycastTarget = false;
    label(engine, "Text", key.object(), {0.5f, 0.5f}, {0, 4}, {140, 60}, "Space", font::caption, color::textOnDark,
          TextAnchor::MiddleCenter, true);
    key.object().setActive(false);
    pad.keyBadge = &key.object();
}

}  // namespace rv::scenes::hud
