#pragma once
// The run kick: while running the view widens by a few degrees, and narrows back on walking.
#include "game/player/key_curve.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace rv {
class Camera;
class Clock;
}  // namespace rv

namespace rv::game {

struct FOVKick {
    Ref<Camera> camera;
    float originalFov = 0.f;
    float FOVIncrease = 3.f;     // degrees
    float TimeToIncrease = 1.f;  // seconds
    float TimeToDecrease = 1.f;
    // Share of the increase over the kick's progress (0 to 1); straight, so the progress can
    // be read back from the field of view.
    KeyCurve IncreaseCurve{{0.f, 0.f}, {1.f, 1.f}};

    void Setup(Camera& cam);
    // Timed routines, one step per frame; the record must outlive them (its component runs them).
    // Each starts from where the view is now, so a kick broken off midway turns back smoothly.
    Routine FOVKickUp(const Clock& clock);
    Routine FOVKickDown(const Clock& clock);

private:
    float progress() const;  // how far the view is kicked now, 0 to 1
    void apply(float progress);
};

}  // namespace rv::game
