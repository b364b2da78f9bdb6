#include "game/ui/tutorial_joystick.h"

namespace rv::game {

void TutorialJoystick::describe(TypeBuilder<TutorialJoystick>& b) { b.field("distance", &TutorialJoystick::distance); }

}  // namespace rv::game
