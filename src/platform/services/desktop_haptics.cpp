/*
 * Plays one short rumble per vibrate() call, trying a haptic device first and a game controller
 * only when that fails. Each path first checks that its SDL subsystem is running, then reuses the
 * handle kept from an earlier call or searches for a device that can rumble. The handles belong to
 * this object and are dropped when their device or subsystem goes away, so a later call can search
 * again.
 */
#include "platform/services/desktop_haptics.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace rv {

namespace {
// A short tick, felt as a tap confirmation rather than a buzz.
constexpr Uint32 kRumbleMs = 80;
constexpr float kHapticStrength = 0.6f;
// SDL takes controller strength as 0 to 0xFFFF, so this is about 56 percent; the haptic value
// above is on a 0 to 1 scale.
constexpr Uint16 kControllerStrength = 0x9000;
}  // namespace

DesktopHaptics::~DesktopHaptics() { closeDevices(); }

void DesktopHaptics::closeDevices() {
    // After SDL_Quit the subsystems have closed our devices themselves.
    if (haptic_ && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(haptic_);
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
    haptic_ = nullptr;
    controller_ = nullptr;
}

void DesktopHaptics::vibrate() {
    // Counted before the device check, so headless runs still see each request.
    ++count_;
    if (!devicesEnabled_) return;
    if (!rumbleHaptic()) rumbleController();
}

bool DesktopHaptics::rumbleHaptic() {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
        haptic_ = nullptr;  // freed by the subsystem's shutdown, if it ever ran
        return false;
    }
    if (!haptic_) {
        for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            if (!h) continue;
            // SDL requires the rumble to be initialised before SDL_HapticRumblePlay, so a device
            // that fails this step is closed and the search goes on.
            if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
                haptic_ = h;
                const char* name = SDL_HapticName(i);
                log_.info(std::string("haptics: rumble on ") + (name ? name : "haptic device"));
            } else {
                SDL_HapticClose(h);
            }
        }
        if (!haptic_) return false;
    }
    if (SDL_HapticRumblePlay(haptic_, kHapticStrength, kRumbleMs) == 0) return true;
    // Most likely unplugged: let the next vibration look for a device again.
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
    // Returning false lets vibrate() try the controller within the same call.
    return false;
}

bool DesktopHaptics::rumbleController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        controller_ = nullptr;
        return false;
    }
    // An open handle outlives the unplugged controller, so it is closed here to let the search
    // below find a replacement.
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    if (!controller_) {
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* gc = SDL_GameControllerOpen(i);
            if (!gc) continue;
            if (SDL_GameControllerHasRumble(gc) == SDL_TRUE) {
                controller_ = gc;
                const char* name = SDL_GameControllerName(gc);
                log_.info(std::string("haptics: rumble on ") + (name ? name : "game controller"));
            } else {
                SDL_GameControllerClose(gc);
            }
        }
        if (!controller_) return false;
    }
    // Both motors run at the same strength. A failure here keeps the handle, unlike in the haptic
    // path.
    return SDL_GameControllerRumble(controller_, kControllerStrength, kControllerStrength, kRumbleMs) == 0;
}

}  // namespace rv
