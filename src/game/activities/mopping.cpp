// Mopping dirt and mould: a tap with the mop starts the scrubbing and fades the patch out step
// by step; a faint enough patch vanishes with a puff and counts in its room's dirt row.
// Looking away breaks the fade off (the look ray stops the controller's routines), which
// leaves the patch at the alpha it reached.
#include "game/activities/activity_state.h"
#include "game/activities/activity_steps.h"
#include "game/core/camera_sound.h"
#include "game/core/look_state.h"
#include "game/core/tool_bar_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace rv::game {

namespace {
constexpr float kCleanAlpha = 0.3f;  // a patch this faint is gone
constexpr float kFadeStep = 0.015f;  // alpha taken off per step
constexpr float kStepWait = 0.025f;  // real seconds between steps
constexpr int kStepsPerSwish = 28;   // the mop's swish lasts about this many steps
}  // namespace

void rayCastSript::CleanDirt(Ref<Object> patch) {
    if (!activity::held(lookState().mop)) {
        activity::setPrompt(*this, tx("prompt.choose_mop"));
        OnOffHintImg(true, tool_bar_layout::kHintMop);
        return;
    }
    activity::setPrompt(*this, tx("prompt.mop"));
    OnOffHintImg(false, tool_bar_layout::kHintHands);
    if (!lookState().click || lookState().IsCleaning || activity::uiHasSelection(engine())) return;
    taskState().canShowGreetings = true;
    lookState().IsCleaning = true;
    // The patch being mopped is what the view must stay on; an object seen before it without
    // a miss in between would otherwise break the new cleaning off at once.
    lookState().prevDetecet = patch;
    lookState().click = false;
    activity::setMopScrubbing(*this, true);
    activityState().cleaningRoutine_ = startRoutine(Fade(patch));
}

Routine rayCastSript::Fade(Ref<Object> patch) {
    // The renderer's own material: fading one patch leaves the others that share its look.
    std::shared_ptr<Material> material = patch->getComponent<MeshRenderer>()->material();
    float a = material->color.a;
    for (int step = 0; a >= kCleanAlpha; ++step) {
        if (step % kStepsPerSwish == 0) playActionSound(*this, "Sounds/Mop");
        material->color.a = a;
        co_await wait::realSeconds(kStepWait);
        a -= kFadeStep;
    }

    lookState().IsCleaning = false;
    activity::setMopScrubbing(*this, false);
    activity::cleaningPuff(*this, patch->transform().position());
    activity::playWinSound(*this);
    activity::moveMopBack(*this);
    completeTask(TaskKind::Dirt, patch);
}

}  // namespace rv::game
