/*
 * Small helpers that act on the controller's shared look, panel and activity state. Those that
 * need a text, tool or effect object first check that it is there and otherwise do nothing, so
 * callers need no checks of their own.
 */
#include "game/activities/activity_steps.h"

#include "game/activities/activity_state.h"
#include "game/core/animator.h"
#include "game/core/camera_sound.h"
#include "game/core/look_state.h"
#include "game/core/play_parts.h"
#include "game/core/tool_bar_layout.h"
#include "game/ui/panel_state.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace rv::game::activity {

void setPrompt(const PlayParts& c, const std::string& prompt) {
    // Without a text the panel is left as it is too, since it is found as the text's parent.
    if (!c.lookState().text) return;
    if (Object* panel = c.lookState().text->object().parent()) panel->setActive(c.panelState().actionIndicator);
    c.lookState().text->text = prompt;
}

// A tool switched on under a parent that is switched off does not count as held.
bool held(const Ref<Object>& tool) { return tool && tool->activeInHierarchy(); }

// Without an EventSystem nothing counts as selected.
bool uiHasSelection(Engine& engine) {
    const EventSystem* events = engine.find<EventSystem>();
    return events && events->selectedObject();
}

void cleaningPuff(const PlayParts& c, glm::vec3 at) {
    if (!c.activityState().dirt_Cleaning_PS) return;
    // Moved before the effect plays, so the puff starts at the new point.
    c.activityState().dirt_Cleaning_PS->transform().setPosition(at);
    if (Object* fx = c.activityState().dirt_Cleaning_PS->child(tool_bar_layout::kCleaningPuff))
        if (auto* ps = fx->getComponent<ParticleSystem>()) ps->play();
}

void playWinSound(const PlayParts& c) { game::playCameraSound(c, "Sounds/Win Sound"); }

void setMopScrubbing(const PlayParts& c, bool on) {
    if (!c.lookState().mop) return;
    // Switches the Animator component only; the mop object stays as active as it was.
    if (auto* scrub = c.lookState().mop->getComponent<Animator>()) scrub->setEnabled(on);
}

void moveMopBack(const PlayParts& c) {
    if (!c.lookState().mop) return;
    // MopPos is in the mop parent's space, hence islocal.
    tween::moveTo(*c.lookState().mop, tween::args("position", c.lookState().MopPos, "time", 0.25f, "easetype", "linear",
                                                  "axis", "", "islocal", true));
}

}  // namespace rv::game::activity
