#pragma once
// The on-screen joystick of the play HUD, extended for the tutorial's walking step: it keeps
// the pointer's distance from its centre and, on release after a long enough drag, tells the
// play controller.
#include "platform/input/joystick.h"

namespace rv::game {

class TutorialJoystick : public ComponentT<TutorialJoystick, Joystick> {
public:
    float distance = 0.f;  // screen pixels from the pointer to the background's centre

    static void describe(TypeBuilder<TutorialJoystick>& b);
};

}  // namespace rv::game
