#pragma once
// Turns a window event of SDL into our input event. SDL counts y downward from the top and
// gives fingers in 0..1 of the window; ours are pixels from the bottom left, y up.
#include <optional>

#include <SDL_events.h>

#include "platform/input/input_event.h"
#include "platform/input/key.h"

namespace rv {

// Nothing for events that are not input (window, quit ...), for key repeats, for keys we do
// not name, and for the mouse events SDL makes up from touches (the touch itself comes too).
// The window size is needed for fingers, whose coordinates SDL gives as fractions.
std::optional<InputEvent> translateSdlEvent(const SDL_Event& e, int windowWidth, int windowHeight);

Key keyFromSdlScancode(SDL_Scancode sc);

}  // namespace rv
