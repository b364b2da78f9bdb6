#pragma once
// Glue on the player body: every frame hands the joystick's axes and the look field's drag to
// the walker. Its first frame switches the walker to the touch look for good.
#include "platform/scene/component.h"
#include "platform/ui/fwd.h"

namespace rv::game {

class FixedTouchField;
class FirstPersonController;

class joystickMovement : public ComponentT<joystickMovement> {
public:
    Ref<Joystick> joyStick;                // set in the scene
    Ref<FixedTouchField> fixedTouchField;  // set in the scene
    Ref<FirstPersonController> control;    // the walker on this object

    void start() override;
    void update() override;

    static void describe(TypeBuilder<joystickMovement>& b);
};

}  // namespace rv::game
