// The object that carries the effects of the mop, the trowel and the thrown bags, and the
// sponge's trail on the pane of each wiping view.
#include "game/feel/work_effects.h"
#include "game/activities/window_scratch_card.h"
#include "game/feel/wipe_trail.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scenes/feel/feel_ui.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

void buildWorkEffects(Engine& engine, const game::PlayParts&) {
    engine.createObject("WorkEffects").addComponent<game::WorkEffects>();
}

void attachWipeTrail(Engine& engine, Object& pane, game::WindowScratchCard& card, glm::vec2 paneSize) {
    RectTransform& rt = style::fill(engine, "WipeTrail", pane);
    // Suds and streaks thrown past the pane's edge stay on the glass.
    rt.object().addComponent<RectMask>();
    auto& trail = rt.object().addComponent<game::WipeTrail>();
    trail.card = &card;
    trail.paneSize = paneSize;
}

}  // namespace rv::scenes
