#pragma once
// The on-screen joystick of the play HUD, extended for the tutorial's walking step: it keeps
// the pointer's distance from its centre and, on release after a long enough drag, tells the
// play controller. Walking by anything else that drives the stick (W A S D, a game
// controller's left stick or D-pad) counts the same way once it lets go after a short walk.
#include "platform/ui/joystick.h"

namespace rv::game {

class TutorialJoystick : public ComponentT<TutorialJoystick, Joystick> {
public:
    // A release further out than this from the centre counts as a walk (screen pixels).
    static constexpr float kWalkDistance = 60.f;

    // Walking by the keys this long (seconds, game time) and letting go counts as a walk.
    static constexpr float kWalkTime = 0.3f;

    float distance = 0.f;   // screen pixels from the pointer to the background's centre
    float otherWalk = 0.f;  // seconds the stick has been driven by something other than a pointer

    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<TutorialJoystick>& b);

protected:
    // One frame of walking by other means than a finger on the stick: `walking` while it is
    // pushed, false when it has let go. The keys and a game controller drive the stick's axes
    // and feed it from update(); another way to walk would feed it the same way.
    void otherWalkFrame(bool walking);
};

}  // namespace rv::game
