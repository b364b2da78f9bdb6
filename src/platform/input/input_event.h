#pragma once
// One raw input happening, as the window (or the scenario runner) reports it. Positions are
// screen pixels with the origin at the bottom left and y up.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/input/gamepad.h"
#include "platform/input/key.h"

namespace rv {

enum class InputEventType {
    MouseDown,        // button, position
    MouseUp,          // button, position
    MouseMove,        // position; delta when hasDelta (relative motion, also while the cursor is locked)
    MouseWheel,       // delta: wheel steps, x to the right, y away from the user
    TouchDown,        // finger, position
    TouchMove,        // finger, position
    TouchUp,          // finger, position
    TouchCancel,      // finger (the system took the touch away)
    KeyDown,          // key
    KeyUp,            // key
    PadConnected,     // a game controller was plugged in (one pad is read: the last plugged)
    PadDisconnected,  // it went away: its buttons are let go and its sticks centre
    PadButtonDown,    // padButton
    PadButtonUp,      // padButton
    PadAxisMotion,    // padAxis, value: -1 to 1 (triggers 0 to 1)
};

// Mouse buttons: 0 left, 1 right, 2 middle.
struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    bool hasDelta = false;
    int button = 0;
    // The device's own finger id; the input state hands out small finger ids (0, 1, ...) itself.
    std::int64_t finger = 0;
    Key key = Key::Unknown;
    PadButton padButton = PadButton::Unknown;
    PadAxis padAxis = PadAxis::Unknown;
    float value = 0.f;
    // Made by the game for a device that has no pointer (a pad steering the wiping sponge):
    // it moves the pointer but does not count as the player using the mouse.
    bool synthetic = false;

    static InputEvent mouseDown(glm::vec2 p, int button = 0) {
        return {InputEventType::MouseDown, p, {}, false, button};
    }
    static InputEvent mouseUp(glm::vec2 p, int button = 0) { return {InputEventType::MouseUp, p, {}, false, button}; }
    static InputEvent mouseMove(glm::vec2 p) { return {InputEventType::MouseMove, p}; }
    static InputEvent mouseMove(glm::vec2 p, glm::vec2 relative) {
        return {InputEventType::MouseMove, p, relative, true};
    }
    static InputEvent wheel(glm::vec2 steps) { return {InputEventType::MouseWheel, {}, steps}; }
    static InputEvent touchDown(std::int64_t f, glm::vec2 p) { return {InputEventType::TouchDown, p, {}, false, 0, f}; }
    static InputEvent touchMove(std::int64_t f, glm::vec2 p) { return {InputEventType::TouchMove, p, {}, false, 0, f}; }
    static InputEvent touchUp(std::int64_t f, glm::vec2 p) { return {InputEventType::TouchUp, p, {}, false, 0, f}; }
    static InputEvent touchCancel(std::int64_t f) { return {InputEventType::TouchCancel, {}, {}, false, 0, f}; }
    static InputEvent keyDown(Key k) { return {InputEventType::KeyDown, {}, {}, false, 0, 0, k}; }
    static InputEvent keyUp(Key k) { return {InputEventType::KeyUp, {}, {}, false, 0, 0, k}; }
    static InputEvent pad(InputEventType t) { return {t}; }
    static InputEvent padButtonDown(PadButton b) {
        return {InputEventType::PadButtonDown, {}, {}, false, 0, 0, Key::Unknown, b};
    }
    static InputEvent padButtonUp(PadButton b) {
        return {InputEventType::PadButtonUp, {}, {}, false, 0, 0, Key::Unknown, b};
    }
    static InputEvent padAxisMotion(PadAxis a, float v) {
        return {InputEventType::PadAxisMotion, {}, {}, false, 0, 0, Key::Unknown, PadButton::Unknown, a, v};
    }
};

}  // namespace rv
