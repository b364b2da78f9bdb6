/*
 * Turns each frame's drag, mouse and stick input into a yaw of the body and a pitch of the camera.
 * LookRotation adds the sources up in degrees, turns two stored target rotations by the sum and
 * writes them to the transforms, at once or eased. Init has to run first, or the targets start
 * from identity and the scene's own facing is lost. The cursor lock is settled last, after the
 * rotations.
 */
#include "game/player/mouse_look.h"

#include <algorithm>
#include <cmath>

#include "game/player/first_person_controller.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"

namespace rv::game {

namespace {
constexpr int kLookButton = 1;  // the right mouse button
}  // namespace

void MouseLook::Init(const Transform& character, const Transform& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
}

void MouseLook::LookRotation(Transform& character, Transform& camera, Input* input, float deltaTime) {
    float yRot = 0.f, xRot = 0.f;
    if (FirstPersonController::isMobile) {
        yRot = lookAxis.x * XSensitivity;
        xRot = lookAxis.y * YSensitivity;
        if (input) {
            const bool held = holdToLook && input->mouseButton(kLookButton);
            if (held) {
                // Mouse pixels, like the drag's.
                yRot += input->axis("Mouse X") / Input::kMouseAxisScale * XSensitivity;
                xRot += input->axis("Mouse Y") / Input::kMouseAxisScale * YSensitivity;
            }
            // Acts only on a press or a release, so a steady button leaves the cursor alone here.
            if (held != holdLooking) {
                input->setCursorLockState(held ? CursorLockMode::Locked : CursorLockMode::None);
                input->setCursorVisible(!held);
                holdLooking = held;
            }
        }
    } else if (input) {
        yRot = input->axis("Mouse X") * XSensitivity;
        xRot = input->axis("Mouse Y") * YSensitivity;
    }
    // The stick's square keeps small pushes fine for aiming and full tilt quick for turning.
    auto curve = [](float v) { return v * std::fabs(v); };
    // The stick gives a rate, so it is scaled by deltaTime; drag and mouse are already amounts for
    // the frame. Half tilt gives 0.5 * 0.5 * 170 = 42.5 degrees a second.
    yRot += curve(padLook.x) * kPadYawSpeed * deltaTime;
    xRot += curve(padLook.y) * kPadPitchSpeed * deltaTime;
    yRot *= lookScale;
    xRot *= lookScale * (invertY ? -1.f : 1.f);
    rot = {xRot, yRot};
    FirstPersonController::rotations = rot;

    m_CharacterTargetRot = m_CharacterTargetRot * glm::angleAxis(glm::radians(yRot), glm::vec3(0, 1, 0));
    // A positive turn about x looks down, so dragging up turns the other way.
    m_CameraTargetRot = m_CameraTargetRot * glm::angleAxis(glm::radians(-xRot), glm::vec3(1, 0, 0));
    if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);

    if (smooth) {
        // The share of the remaining way to cover: smoothTime 5 at 0.02 s gives a tenth, so a
        // larger value is quicker. The clamp keeps a long frame from overshooting.
        const float t = std::clamp(smoothTime * deltaTime, 0.f, 1.f);
        character.setLocalRotation(glm::slerp(character.localRotation(), glm::normalize(m_CharacterTargetRot), t));
        camera.setLocalRotation(glm::slerp(camera.localRotation(), glm::normalize(m_CameraTargetRot), t));
    } else {
        character.setLocalRotation(m_CharacterTargetRot);
        camera.setLocalRotation(m_CameraTargetRot);
    }
    UpdateCursorLock(input);
}

// Dividing by w leaves x as the tangent of half the pitch, whatever the quaternion's length or
// sign. With a limit of 90, a pitch of 120 has x = tan 60 = 1.73 and comes back as tan 45 = 1.
glm::quat MouseLook::ClampRotationAroundXAxis(glm::quat q) const {
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.f;
    float angleX = 2.f * glm::degrees(std::atan(q.x));
    angleX = std::clamp(angleX, MinimumX, MaximumX);
    q.x = std::tan(0.5f * glm::radians(angleX));
    return q;
}

void MouseLook::ReleaseHoldLook(Input* input) {
    // A lock made by other means stays as it is.
    if (!holdLooking) return;
    holdLooking = false;
    if (input) {
        input->setCursorLockState(CursorLockMode::None);
        input->setCursorVisible(true);
    }
}

void MouseLook::UpdateCursorLock(Input* input) {
    if (lockCursor && input) InternalLockUpdate(*input);
}

void MouseLook::InternalLockUpdate(Input& input) {
    // Escape wins over a left button released in the same frame.
    if (input.keyUp(Key::Escape)) m_cursorIsLocked = false;
    else if (input.mouseButtonUp(0)) m_cursorIsLocked = true;
    input.setCursorLockState(m_cursorIsLocked ? CursorLockMode::Locked : CursorLockMode::None);
    input.setCursorVisible(!m_cursorIsLocked);
}

}  // namespace rv::game
