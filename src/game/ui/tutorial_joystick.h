#pragma once
// The on-screen joystick of the play HUD, extended for the tutorial's walking step: it keeps
// the pointer's distance from its centre and, on release after a long enough drag, tells the
// play controller.
#include "platform/ui/joystick.h"

namespace rv::game {

class TutorialJoystick : public ComponentT<TutorialJoystick, Joystick> {
public:
    // A release further out than this from the centre counts as a walk (screen pixels).
    static constexpr float kWalkDistance = 60.f;

    float distance = 0.f;  // screen pixels from the pointer to the background's centre

    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    static void describe(TypeBuilder<TutorialJoystick>& b);
};

}  // namespace rv::game
