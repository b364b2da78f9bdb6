#pragma once
// Vibration on the desktop: counted always; felt only when SDL already runs its haptic or
// game-controller subsystem and a rumble device is plugged in. This class never starts an
// SDL subsystem itself, so it cannot open a window or grab devices in headless runs.
#include <SDL_gamecontroller.h>
#include <SDL_haptic.h>

#include "platform/services/haptics.h"

namespace rv {

class Log;

class DesktopHaptics final : public Haptics {
public:
    // devicesEnabled false (headless runs, tests): count only.
    DesktopHaptics(Log& log, bool devicesEnabled) : log_(log), devicesEnabled_(devicesEnabled) {}
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;

    void vibrate() override;
    int vibrationCount() const override { return count_; }

private:
    bool rumbleHaptic();
    bool rumbleController();
    void closeDevices();

    Log& log_;
    bool devicesEnabled_;
    int count_ = 0;
    SDL_Haptic* haptic_ = nullptr;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace rv
