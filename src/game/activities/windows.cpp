// Cleaning windows: a tap with the hands opens the window's wiping view over a hidden play
// screen; once its dirt is all gone the puff plays, and a second later the play screen is back
// and the window counts in its room's window row.
#include "game/activities/activity_state.h"
#include "game/activities/activity_steps.h"
#include "game/activities/house_layout.h"
#include "game/activities/scratch_card_manager.h"
#include "game/core/look_state.h"
#include "game/core/tool_bar_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace rv::game {

namespace {
void showPlayScreen(rayCastSript& c, bool on) {
    if (c.activityState().canvas)
        if (auto* cv = c.activityState().canvas->getComponent<Canvas>()) cv->setEnabled(on);
    // While the held hands are hidden they count as not held.
    if (Object* tools = c.object().child(tool_bar_layout::kHeldHands)) tools->setActive(on);
}
}  // namespace

void rayCastSript::CleanWindowDirt(Ref<Object> window) {
    const auto* manager = window->getComponent<ScratchCardManager>();
    activityState().ScratchCard_percent = manager ? manager->prog : 0.f;
    if (activity::held(lookState().hands)) {
        activity::setPrompt(*this, tx("prompt.clean_window"));
        OnOffHintImg(false, tool_bar_layout::kHintHands);
        if (!lookState().click || lookState().IsCleaning || activity::uiHasSelection(engine())) return;
        lookState().click = false;
        taskState().canShowGreetings = true;
        activityState().stop = true;
        for (int i : {house_layout::kWipeView, house_layout::kCleaner})
            if (Object* view = window->child(i)) view->setActive(true);
        if (Object* grime = window->child(house_layout::kGrime)) grime->setActive(false);
        showPlayScreen(*this, false);
        activityState().wipedWindow_ = window;
        return;
    }
    if (activityState().ScratchCard_percent == 1.f && activityState().stop) {
        activityState().cleaningRoutine_ = startRoutine(CleanWindowOnMove(window));
        activityState().stop = false;
        return;
    }
    activity::setPrompt(*this, tx("prompt.choose_hand_window"));
    OnOffHintImg(true, tool_bar_layout::kHintHands);
}

void rayCastSript::finishWipedWindow() {
    Object* window = activityState().wipedWindow_.get();
    if (!window || !activityState().stop) return;
    const auto* manager = window->getComponent<ScratchCardManager>();
    if (!manager || manager->prog != 1.f) return;
    activityState().cleaningRoutine_ = startRoutine(CleanWindowOnMove(window));
    activityState().stop = false;
}

Routine rayCastSript::CleanWindowOnMove(Ref<Object> window) {
    activity::cleaningPuff(*this, window->transform().position());
    activityState().ScratchCard_percent = 0.f;
    co_await wait::realSeconds(1.f);
    // Left set on purpose: no mopping or new wiping starts until the look ray has moved on.
    lookState().IsCleaning = true;
    showPlayScreen(*this, true);
    // The hint to pick the hands, shown behind the view while they were put away, would stay
    // on after the window is gone: nothing in view hides it.
    OnOffHintImg(false, 0);
    activityState().wipedWindow_ = nullptr;
    activity::playWinSound(*this);

    completeTask(TaskKind::Window, window);
}

}  // namespace rv::game
