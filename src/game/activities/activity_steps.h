#pragma once
// Steps the trash, mopping and window activities share: the action prompt, the tool and tap
// checks, the success puff and sound, and the mop's scrubbing.
#include <string>

#include <glm/fwd.hpp>

#include "game/core/ray_cast_sript.h"

namespace rv::game::activity {

// The prompt panel shown as the prompt setting says, and the prompt text set.
void setPrompt(rayCastSript& c, const std::string& prompt);
// A tool counts as held while its object is active in the hierarchy.
bool held(const Ref<Object>& tool);
// True when the tap that is waiting selected a UI element (and so is no action).
bool uiHasSelection(Engine& engine);
// The cleaning puff of dirt_Cleaning_PS's first child, played at a point.
void cleaningPuff(rayCastSript& c, glm::vec3 at);
// "Sounds/Win Sound" on the camera's audio source, when the stored "Sound" is 1.
void playWinSound(rayCastSript& c);
// The mop's scrubbing animation on or off.
void setMopScrubbing(rayCastSript& c, bool on);
// The mop slides back to its rest place in 0.25 seconds.
void moveMopBack(rayCastSript& c);

}  // namespace rv::game::activity
