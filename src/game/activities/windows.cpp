// Cleaning windows: a tap with the hands opens the window's wiping view over a hidden play
// screen; once its dirt is all gone the puff plays, and a second later the play screen is back
// and the window counts in its room's window row.
#include "game/activities/activity_steps.h"
#include "game/activities/scratch_card_manager.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace rv::game {

namespace {
void showPlayScreen(rayCastSript& c, bool on) {
    if (c.canvas)
        if (auto* cv = c.canvas->getComponent<Canvas>()) cv->setEnabled(on);
    // The controller's first child; while it is hidden the hands count as not held.
    if (Object* tools = c.object().child(0)) tools->setActive(on);
}
}  // namespace

void rayCastSript::CleanWindowDirt(Ref<Object> window) {
    const auto* manager = window->getComponent<ScratchCardManager>();
    ScratchCard_percent = manager ? manager->prog : 0.f;
    if (activity::held(hands)) {
        activity::setPrompt(*this, "Click to clean the Window");
        OnOffHintImg(false, 0);
        if (!click || IsCleaning || activity::uiHasSelection(engine())) return;
        click = false;
        canShowGreetings = true;
        stop = true;
        for (int i : {0, 1})
            if (Object* view = window->child(i)) view->setActive(true);
        if (Object* grime = window->child(3)) grime->setActive(false);
        showPlayScreen(*this, false);
        wipedWindow_ = window;
        return;
    }
    if (ScratchCard_percent == 1.f && stop) {
        cleaningRoutine_ = startRoutine(CleanWindowOnMove(window));
        stop = false;
        return;
    }
    activity::setPrompt(*this, "Choose Hand to clean the Window");
    OnOffHintImg(true, 0);
}

void rayCastSript::finishWipedWindow() {
    Object* window = wipedWindow_.get();
    if (!window || !stop) return;
    const auto* manager = window->getComponent<ScratchCardManager>();
    if (!manager || manager->prog != 1.f) return;
    cleaningRoutine_ = startRoutine(CleanWindowOnMove(window));
    stop = false;
}

Routine rayCastSript::CleanWindowOnMove(Ref<Object> window) {
    activity::cleaningPuff(*this, window->transform().position());
    ScratchCard_percent = 0.f;
    co_await wait::realSeconds(1.f);
    // Left set on purpose: no mopping or new wiping starts until the look ray has moved on.
    IsCleaning = true;
    showPlayScreen(*this, true);
    // The hint to pick the hands, shown behind the view while they were put away, would stay
    // on after the window is gone: nothing in view hides it.
    OnOffHintImg(false, 0);
    wipedWindow_ = nullptr;
    activity::playWinSound(*this);

    completeTask(TaskKind::Window, window);
}

}  // namespace rv::game
