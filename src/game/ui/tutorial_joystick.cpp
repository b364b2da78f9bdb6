#include "game/ui/tutorial_joystick.h"

#include <glm/geometric.hpp>

#include "game/core/ray_cast_sript.h"
#include "game/player/play_controller_link.h"
#include "game/player/rig_layout.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

// The controller on the main camera's first child, else the scene's one.
rayCastSript* playController(const Engine& engine) {
    if (Camera* cam = findMainCamera(engine))
        if (Object* slot = cam->object().child(rig_layout::kControllerSlot))
            if (auto* c = slot->getComponent<rayCastSript>(); c && c->isActiveAndEnabled()) return c;
    return engine.findObjectOfType<rayCastSript>();
}

}  // namespace

// A press runs the drag step too, so the distance is recorded from the first touch on.
void TutorialJoystick::onDrag(const PointerEvent& e) {
    Joystick::onDrag(e);
    if (held() && e.pointerId == heldBy()) distance = glm::distance(e.position, screenCenter());
}

void TutorialJoystick::onPointerUp(const PointerEvent& e) {
    if (held() && e.pointerId != heldBy()) return;  // another finger let go
    Joystick::onPointerUp(e);
    if (distance > kWalkDistance)
        if (rayCastSript* c = playController(engine())) c->SecondTutorialCompleted();
}

void TutorialJoystick::update() {
    Joystick::update();
    // Keys read only while no finger holds the stick (see Joystick::input).
    otherWalkFrame(!held() && input() != glm::vec2(0.f));
}

// Hidden mid-walk (a panel, the next tutorial step): that walk is over, without counting.
void TutorialJoystick::onDisable() {
    otherWalk = 0.f;
    Joystick::onDisable();
}

void TutorialJoystick::otherWalkFrame(bool walking) {
    if (walking) {
        otherWalk += engine().time().deltaTime();
        return;
    }
    const bool walked = otherWalk >= kWalkTime;
    otherWalk = 0.f;
    if (walked)
        if (rayCastSript* c = playController(engine())) c->SecondTutorialCompleted();
}

void TutorialJoystick::describe(TypeBuilder<TutorialJoystick>& b) {
    using J = TutorialJoystick;
    b.field("Horizontal", std::function<FieldValue(const J&)>([](const J& j) { return FieldValue(j.horizontal()); }));
    b.field("Vertical", std::function<FieldValue(const J&)>([](const J& j) { return FieldValue(j.vertical()); }));
    b.field("distance", &TutorialJoystick::distance);
    b.field("otherWalk", &TutorialJoystick::otherWalk);
}

}  // namespace rv::game
