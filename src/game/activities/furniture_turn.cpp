#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::RotateRight([[maybe_unused]] bool isRotateRight) {}
void rayCastSript::Rotation() {}
void rayCastSript::RotateCompleted() {}
void rayCastSript::RevertObject() {}

}  // namespace rv::game
