// Leaving a window's wiping view before the window is clean (its close button, the back key):
// play comes back with the look ray and the HUD, and the window stays in the house as it was,
// the part already wiped still wiped. A window wiped clean finishes by itself instead.
#include "game/activities/activity_state.h"
#include "game/activities/house_layout.h"
#include "game/activities/window_scratch_card.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/tool_bar_layout.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace rv::game {

void rayCastSript::CloseWipeView() {
    Object* window = activityState().wipedWindow_.get();
    if (!window || !activityState().stop) return;
    ClickSound();
    // A finger still on the sponge lets go of it: nothing wipes behind the closed view.
    for (WindowScratchCard* card : window->getComponentsInChildren<WindowScratchCard>(true)) card->letGo();
    for (int i : {house_layout::kWipeView, house_layout::kCleaner})
        if (Object* view = window->child(i)) view->setActive(false);
    if (Object* grime = window->child(house_layout::kGrime)) grime->setActive(true);
    activityState().wipedWindow_ = nullptr;
    activityState().stop = false;
    // The press that closed the view is no tap on the window behind it.
    lookState().click = false;
    if (activityState().canvas)
        if (auto* screen = activityState().canvas->getComponent<Canvas>()) screen->setEnabled(true);
    if (Object* tools = object().child(tool_bar_layout::kHeldHands)) tools->setActive(true);
}

}  // namespace rv::game
