/*
 * Turns SDL controller events into the game's own input events and keeps the list of pads opened
 * for that. SDL reports buttons and axes only for a controller that has been opened, so
 * translate() has to see a pad's device-added event before anything else from that pad can arrive.
 * The constructor's started_ result governs the rest: without the subsystem translate() gives
 * nothing and the destructor has nothing to shut down.
 */
#include "platform/input/sdl_gamepad.h"

#include <algorithm>

#include <SDL.h>

namespace rv {

// Buttons without a case, such as the guide button, become Unknown, which translate() takes as a
// reason to drop the event.
PadButton padButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return PadButton::Unknown;
    }
}

PadAxis padAxisFromSdl(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::TriggerRight;
        default: return PadAxis::Unknown;
    }
}

SdlGamepads::SdlGamepads() {
    // SDL returns 0 on success and a negative number on failure, hence the comparison with 0.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Pads plugged in before the start arrive as device-added events of their own.
}

SdlGamepads::~SdlGamepads() {
    // The handles belong to this object and must be closed while the subsystem that issued them is
    // still running.
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<InputEvent> SdlGamepads::translate(const SDL_Event& e) {
    if (!started_) return std::nullopt;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In a device-added event "which" is a device index, the form SDL_GameControllerOpen
            // takes; in the removed event below it is an instance id.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) return std::nullopt;
            // SDL gives the same pointer for a pad that is already open, so the search keeps one
            // list entry per pad.
            if (std::find(open_.begin(), open_.end(), c) == open_.end()) open_.push_back(c);
            return InputEvent::pad(InputEventType::PadConnected);
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // The removed event carries an instance id, so each open handle is asked for its own
            // id to find the match.
            auto it = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* c) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which;
            });
            if (it == open_.end()) return std::nullopt;
            SDL_GameControllerClose(*it);
            // Erased before the list is tested: with two pads open, the first removal reports
            // PadConnected and the second PadDisconnected.
            open_.erase(it);
            // Another pad still plugged in keeps the game's pad connected.
            return InputEvent::pad(open_.empty() ? InputEventType::PadDisconnected : InputEventType::PadConnected);
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const PadButton b = padButtonFromSdl(e.cbutton.button);
            if (b == PadButton::Unknown) return std::nullopt;
            return e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::padButtonDown(b) : InputEvent::padButtonUp(b);
        }
        case SDL_CONTROLLERAXISMOTION: {
            const PadAxis a = padAxisFromSdl(e.caxis.axis);
            if (a == PadAxis::Unknown) return std::nullopt;
            // Scales SDL's signed 16-bit reading: 32767 gives 1.0 and 16384 about 0.5. No dead
            // zone is applied here.
            return InputEvent::padAxisMotion(a, static_cast<float>(e.caxis.value) / 32767.f);
        }
        default: return std::nullopt;
    }
}

}  // namespace rv
