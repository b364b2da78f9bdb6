#pragma once
// The walker's look record: turns the body (yaw) and the camera (pitch) by the drag of each
// frame, keeps the pitch within its limits, and keeps the cursor lock.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace rv {
class Input;
class Transform;
}  // namespace rv

namespace rv::game {

struct MouseLook {
    float XSensitivity = 0.f;  // degrees per pixel of drag; the scene sets both
    float YSensitivity = 0.f;
    bool clampVerticalRotation = true;
    float MinimumX = -90.f;  // degrees
    float MaximumX = 90.f;
    bool smooth = false;
    float smoothTime = 5.f;
    bool lockCursor = true;
    glm::vec2 lookAxis{0.f};  // pixels of drag this frame (from the look field)
    // A pad's right stick, -1 to 1 each way (x right, y up); the pad controls set it only
    // while the play view has the input.
    glm::vec2 padLook{0.f};
    static constexpr float kPadYawSpeed = 170.f;  // degrees per second at full tilt
    static constexpr float kPadPitchSpeed = 110.f;
    // The player's look settings: a factor on both sensitivities, and up-down inverted.
    float lookScale = 1.f;
    bool invertY = false;
    // On the desktop, holding the right mouse button looks with the mouse itself, the cursor
    // locked and hidden meanwhile; the drag look stays as it is.
    bool holdToLook = true;
    bool holdLooking = false;
    glm::vec2 rot{0.f};  // (pitch, yaw) degrees of this frame
    glm::quat m_CharacterTargetRot{1.f, 0.f, 0.f, 0.f};
    glm::quat m_CameraTargetRot{1.f, 0.f, 0.f, 0.f};
    bool m_cursorIsLocked = true;

    // Takes the current local rotations of body and camera as the targets.
    void Init(const Transform& character, const Transform& camera);
    // One frame of looking. `input` may be null (no input installed): no mouse, no cursor.
    void LookRotation(Transform& character, Transform& camera, Input* input, float deltaTime);
    void UpdateCursorLock(Input* input);
    // Frees a cursor the held right button locked (the walker stopped, a panel came up).
    void ReleaseHoldLook(Input* input);

    // The pitch clamp: the rotation about x is limited to [MinimumX, MaximumX] degrees. The
    // result has w = 1 (not unit length); it is normalised where it is applied.
    glm::quat ClampRotationAroundXAxis(glm::quat q) const;

private:
    void InternalLockUpdate(Input& input);
};

}  // namespace rv::game
