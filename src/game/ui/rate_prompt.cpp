#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::OpanRatePanel() {}
void rayCastSript::Stars() {}
void rayCastSript::HideRatePanel() {}
void rayCastSript::HideStars() {}
void rayCastSript::YesGoingForRate() {}

}  // namespace rv::game
