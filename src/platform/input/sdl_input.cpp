/*
 * Translates one SDL event at a time into the engine's own event and keeps no state between calls.
 * Coordinates, button numbers and scancodes are converted here, so the input state never sees
 * SDL's conventions.
 */
#include "platform/input/sdl_input.h"

#include <SDL_touch.h>

namespace rv {
namespace {

// SDL: 1 left, 2 middle, 3 right. Ours: 0 left, 1 right, 2 middle.
int ourButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Button 4, for example, stays 4, outside the 0 to 2 range that Input accepts.
        default: return sdlButton;  // extra buttons keep a number the input state ignores
    }
}

// The extra 1 maps pixel rows onto pixel rows: in a window 600 high, y 0 becomes 599 and y 599
// becomes 0.
glm::vec2 fromWindow(int x, int y, int height) { return {static_cast<float>(x), static_cast<float>(height - 1 - y)}; }

glm::vec2 fromFinger(float x, float y, int width, int height) {
    return {x * static_cast<float>(width - 1), (1.f - y) * static_cast<float>(height - 1)};
}

}  // namespace

Key keyFromSdlScancode(SDL_Scancode sc) {
    // The three range checks rely on both enums listing these keys consecutively and in the same
    // order. Inserting a Key inside one of the runs would shift every key after it in that run.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL places 0 after 9, while Key puts Alpha0 before Alpha1, so 0 can't join the digit
        // range above.
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return Key::Unknown;
    }
}

std::optional<InputEvent> translateSdlEvent(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Without this a tap would arrive twice, once as a finger and once as a left click.
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const glm::vec2 p = fromWindow(e.button.x, e.button.y, windowHeight);
            const int b = ourButton(e.button.button);
            return e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(p, b) : InputEvent::mouseUp(p, b);
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // Only y changes sign, because SDL's grows downward: a yrel of -5, an upward motion,
            // becomes +5.
            const glm::vec2 rel(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel));
            return InputEvent::mouseMove(fromWindow(e.motion.x, e.motion.y, windowHeight), rel);
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            glm::vec2 steps(e.wheel.preciseX, e.wheel.preciseY);
            // SDL reports flipped when the system has reversed the scroll direction; negating
            // restores the usual sign.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            return InputEvent::wheel(steps);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 p = fromFinger(e.tfinger.x, e.tfinger.y, windowWidth, windowHeight);
            // SDL's own id passes through unchanged. It only has to match between the down, motion
            // and up of one finger.
            const auto f = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) return InputEvent::touchDown(f, p);
            if (e.type == SDL_FINGERMOTION) return InputEvent::touchMove(f, p);
            return InputEvent::touchUp(f, p);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys make SDL send further downs marked as repeats; a key up is never marked,
            // so releases get through.
            if (e.key.repeat) return std::nullopt;
            const Key k = keyFromSdlScancode(e.key.keysym.scancode);
            if (k == Key::Unknown) return std::nullopt;
            return e.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k);
        }
        default: return std::nullopt;
    }
}

}  // namespace rv
