/*
 * Adds frame time to a stored yaw and writes the stored angles back, overriding turns made
 * elsewhere.
 */
#include "game/player/rotate.h"

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace rv::game {

void Rotate::start() { angle = transform().eulerAngles(); }

void Rotate::update() {
    angle.y += engine().time().deltaTime() * kDegreesPerSecond;
    transform().setEulerAngles(angle);
}

}  // namespace rv::game
