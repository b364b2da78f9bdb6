// The turn and revert buttons of a furniture move.
#include "game/activities/activity_state.h"
#include "game/activities/moveable_script.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/ui/panel_state.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

constexpr float kTurnStep = 0.01f;  // seconds between turning steps
constexpr float kTurnRate = 4.f;    // degrees a step per second of frame time

}  // namespace

void rayCastSript::RotateRight(bool isRotateRight) {
    activityState().isRotRight = isRotateRight;
    activityState().isRotating = true;
    invokeRepeating(opName<&rayCastSript::Rotation>(), kTurnStep, kTurnStep);
}

void rayCastSript::Rotation() {
    activityState().right_Rot = engine().time().deltaTime() * (activityState().isRotRight ? kTurnRate : -kTurnRate);
    Object* copy = GlobalValues::cloneobject.get();
    if (!copy) return;
    glm::vec3 e = copy->transform().eulerAngles();
    e.y += activityState().right_Rot;
    copy->transform().setEulerAngles(e);
}

void rayCastSript::RotateCompleted() {
    cancelInvoke(opName<&rayCastSript::Rotation>());
    activityState().isRotating = false;
    activityState().right_Rot = 0.f;
}

void rayCastSript::RevertObject() {
    Object* piece = GlobalValues::originalObject.get();
    Object* copy = GlobalValues::cloneobject.get();
    // Only a move under way (its copy still out) has anything to put back; after a placing
    // the piece stays where it was put and the player where they stand.
    if (!copy) return;
    ResetPlayerPosition();
    is_Casting = true;
    if (piece) piece->setActive(true);
    if (copy) engine().destroy(*copy);
    setActive(lookState().toolsPanel, true);
    setActive(panelState().instructionPanel, false);
    if (piece) moveableScript::ToggleTrigger(*piece, true);
}

}  // namespace rv::game
