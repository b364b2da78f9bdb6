#include "game/player/joystick_movement.h"

#include "game/player/first_person_controller.h"
#include "game/player/fixed_touch_field.h"
#include "platform/scene/object.h"
#include "platform/ui/joystick.h"

namespace rv::game {

void joystickMovement::start() {
    control = object().getComponent<FirstPersonController>();
    FirstPersonController::isMobile = true;
}

void joystickMovement::update() {
    FirstPersonController* walker = control.get();
    if (!walker) return;
    // A scene without a stick or a field leaves that input at rest.
    const Joystick* stick = joyStick.get();
    walker->horizontal = stick ? stick->horizontal() : 0.f;
    walker->vertical = stick ? stick->vertical() : 0.f;
    const FixedTouchField* field = fixedTouchField.get();
    walker->m_MouseLook.lookAxis = field ? field->TouchDist : glm::vec2(0.f);
    // Looking with the held right button belongs to the play view, like the drag look.
    walker->m_MouseLook.holdToLook = field && field->object().activeInHierarchy();
}

void joystickMovement::describe(TypeBuilder<joystickMovement>& b) {
    b.field("joyStick", &joystickMovement::joyStick)
        .field("fixedTouchField", &joystickMovement::fixedTouchField)
        .field("control", &joystickMovement::control);
}

}  // namespace rv::game
