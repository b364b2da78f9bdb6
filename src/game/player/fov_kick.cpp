/*
 * Moves the camera's field of view between its width at Setup and a widened one, keeping no
 * progress of its own: each kick reads it back from the camera.
 */
#include "game/player/fov_kick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ensure.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

namespace rv::game {

void FOVKick::Setup(Camera& cam) {
    camera = cam;
    originalFov = cam.fieldOfView;
}

float FOVKick::progress() const {
    if (!camera || FOVIncrease == 0.f) return 0.f;
    // With an original width of 60 and an increase of 3, a view at 61.5 gives 0.5, so a one-second
    // kick starts half a second in.
    return std::clamp(std::abs((camera->fieldOfView - originalFov) / FOVIncrease), 0.f, 1.f);
}

void FOVKick::apply(float p) {
    if (Camera* c = ensureRef(camera, "camera")) c->fieldOfView = originalFov + IncreaseCurve.Evaluate(p) * FOVIncrease;
}

Routine FOVKick::FOVKickUp(const Clock& clock) {
    // Progress is kept as time into the kick, so the curve's shape decides the speed.
    float t = progress() * TimeToIncrease;
    while (t < TimeToIncrease) {
        apply(t / TimeToIncrease);
        t += clock.deltaTime();
        co_await wait::endOfFrame();
    }
    // The loop ends before writing the full width, so it is set here exactly.
    apply(1.f);
}

Routine FOVKick::FOVKickDown(const Clock& clock) {
    float t = progress() * TimeToDecrease;
    while (t > 0.f) {
        apply(t / TimeToDecrease);
        t -= clock.deltaTime();
        co_await wait::endOfFrame();
    }
    if (Camera* c = ensureRef(camera, "camera")) c->fieldOfView = originalFov;
}

}  // namespace rv::game
