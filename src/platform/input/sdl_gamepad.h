#pragma once
// Game controllers through SDL's game controller API: opens a pad when it is plugged in (and
// those plugged in before the start), closes it when it goes, and turns its buttons and axes
// into our input events. One pad is read at a time: the one used last.
#include <optional>
#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "platform/input/input_event.h"

namespace rv {

class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Whether SDL's game controller subsystem could start (no pads are read otherwise).
    bool available() const { return started_; }
    // Our event for a controller event of SDL, or nothing (other events, unknown buttons).
    std::optional<InputEvent> translate(const SDL_Event& e);

private:
    bool started_ = false;
    std::vector<SDL_GameController*> open_;
};

PadButton padButtonFromSdl(Uint8 sdlButton);
PadAxis padAxisFromSdl(Uint8 sdlAxis);

}  // namespace rv
