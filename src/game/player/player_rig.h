#pragma once
// Builds the player: the body (walker, joystick glue, capsule, audio source), the main camera
// as its child, and an empty first child of the camera where the play controller goes. Used
// by the play scene and by tests; the scene links the joystick and the look field afterwards
// (rig.movement->joyStick, rig.movement->fixedTouchField).
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/audio/fwd.h"
#include "platform/core/assets.h"
#include "platform/physics/fwd.h"
#include "platform/render/fwd.h"
#include "platform/scene/fwd.h"

namespace rv::game {

class FirstPersonController;
class joystickMovement;

// The game's choices for the walker. The body's origin is the middle of the capsule.
struct PlayerRigSettings {
    std::string bodyName = "Player";
    std::string cameraName = "Main Camera";
    std::string slotName = "Controller";
    glm::vec3 feet{0.f};  // where the player stands
    float yaw = 0.f;      // degrees

    // A calm indoor walk, twice that with the run key.
    float walkSpeed = 2.5f;
    float runSpeed = 5.f;
    float runstepLenghten = 0.7f;
    // Enough to follow the floor down a step without a hop; a snappy fall off a ledge.
    float stickToGroundForce = 10.f;
    float gravityMultiplier = 2.f;

    // Degrees per pixel of drag: a drag across a 1080-pixel-high screen turns about 160 degrees.
    float xSensitivity = 0.15f;
    float ySensitivity = 0.15f;
    bool smooth = false;
    float smoothTime = 5.f;
    // The desktop keeps the pointer free for the UI; the look comes from the look field.
    bool lockCursor = false;

    bool useFovKick = true;
    bool useHeadBob = true;
    float stepInterval = 5.f;
    // Metres the view sways while walking: enough to feel the steps, not enough to lose the
    // crosshair's target.
    float headBobHorizontal = 0.05f;
    float headBobVertical = 0.06f;
    float headBobRatio = 1.f;
    float landBobAmount = 0.1f;    // metres the view dips on landing
    float landBobDuration = 0.2f;  // seconds down, and as long back up

    float capsuleRadius = 0.35f;
    float capsuleHeight = 1.8f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;
    float eyeHeight = 1.6f;  // above the feet
    float fieldOfView = 60.f;

    // Null: "Sounds/Land" from the engine's resources, when there are any.
    std::shared_ptr<AudioClip> landSound;
};

struct PlayerRig {
    Object* body = nullptr;
    Object* camera = nullptr;
    Object* controllerSlot = nullptr;  // the camera's first child
    FirstPersonController* controller = nullptr;
    joystickMovement* movement = nullptr;
    CharacterController* capsule = nullptr;
    Camera* cameraComponent = nullptr;
    AudioSource* audio = nullptr;        // on the body
    AudioSource* cameraAudio = nullptr;  // on the camera: clicks and picks
};

PlayerRig buildPlayerRig(Engine& engine, const PlayerRigSettings& settings = {});

// Where the body's origin goes for the feet to stand at `feet` (just clear of the floor).
glm::vec3 bodyPositionForFeet(const PlayerRigSettings& settings, const glm::vec3& feet);

}  // namespace rv::game
