// Throwing trash bags: a tap with the hands makes the bag hop, fly down and away, and vanish;
// its room's trash row counts it and it stays gone on later loads.
#include "game/activities/activity_state.h"
#include "game/activities/activity_steps.h"
#include "game/core/look_state.h"
#include "game/core/tool_bar_layout.h"
#include "game/feel/work_effects.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/colliders.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace rv::game {

void rayCastSript::ThrowTrash(Ref<Object> bag) {
    if (!activity::held(lookState().hands)) {
        OnOffHintImg(true, tool_bar_layout::kHintHands);
        activity::setPrompt(*this, tx("prompt.choose_hands_trash"));
        return;
    }
    activity::setPrompt(*this, tx("prompt.throw_away"));
    OnOffHintImg(false, tool_bar_layout::kHintHands);
    if (!lookState().click || activity::uiHasSelection(engine())) return;
    taskState().canShowGreetings = true;
    lookState().click = false;

    // Without its collider the look ray no longer finds the bag, so it cannot be thrown twice.
    if (auto* box = bag->getComponent<BoxCollider>()) box->setEnabled(false);
    const glm::vec3 at = bag->transform().position();
    tween::moveTo(*bag, tween::args("y", at.y + 0.5f, "easetype", "linear", "time", 0.25f));
    tween::moveTo(*bag, tween::args("y", at.y - 2.f, "z", transform().position().z + 2.f, "easetype", "linear", "time",
                                    0.5f, "delay", 0.5f, "oncomplete", opName<&rayCastSript::DestroyTrash>(),
                                    "oncompleteparams", bag, "oncompletetarget", object()));
    if (WorkEffects* fx = workEffects(*this)) fx->bagThrown(bag);
}

void rayCastSript::DestroyTrash(Ref<Object> TrashObject) {
    if (panelState().Sound && activityState().TrashAudio) activityState().TrashAudio->play();
    completeTask(TaskKind::Trash, TrashObject);
}

}  // namespace rv::game
