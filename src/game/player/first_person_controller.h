#pragma once
// The walker: moves the player body with the character capsule on every physics step (joystick
// direction at full speed, held to the ground, falling with gravity), turns the body and the
// camera by the look drag every frame, bobs the camera, plays the landing sound and pushes
// loose bodies it walks into. Disabling the component stops walking and looking.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/player/fov_kick.h"
#include "game/player/head_bob.h"
#include "game/player/mouse_look.h"
#include "platform/core/assets.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace rv {
class AudioSource;
class Camera;
class CharacterController;
}  // namespace rv

namespace rv::game {

class FirstPersonController : public ComponentT<FirstPersonController>, public ControllerHitListener {
public:
    // Share of the capsule's velocity given as an impulse to a loose body it walks into.
    static constexpr float kPushFactor = 0.05f;

    // True: the look comes from the look field; false: from the mouse axes. Set for good on
    // the first frame of joystickMovement.
    static inline bool isMobile = false;
    // Look deltas of the last frame in degrees: x = pitch, y = yaw (carried things follow them).
    static inline glm::vec2 rotations{0.f};

    bool m_IsWalking = true;
    float m_WalkSpeed = 0.f;  // m/s
    float m_RunSpeed = 0.f;
    float m_RunstepLenghten = 0.f;     // head-bob speed factor while running
    float m_JumpSpeed = 0.f;           // there is no jumping
    float m_StickToGroundForce = 0.f;  // m/s downward while grounded
    float m_GravityMultiplier = 0.f;
    MouseLook m_MouseLook;
    bool m_UseFovKick = false;
    FOVKick m_FovKick;
    bool m_UseHeadBob = false;
    // The player's "Reduce motion": the camera keeps its height and the view its width.
    bool reduceMotion = false;
    CurveControlledBob m_HeadBob;
    LerpControlledBob m_JumpBob;
    float m_StepInterval = 0.f;
    std::vector<std::shared_ptr<AudioClip>> m_FootstepSounds;  // not played
    std::shared_ptr<AudioClip> m_JumpSound;                    // not played
    std::shared_ptr<AudioClip> m_LandSound;
    bool canMove = true;
    glm::vec2 runAxis{0.f};
    float horizontal = 0.f;  // joystick axes, from joystickMovement
    float vertical = 0.f;
    Ref<Camera> m_Camera;
    bool m_Jump = false;
    float m_YRotation = 0.f;
    glm::vec2 m_Input{0.f};
    glm::vec3 m_MoveDir{0.f};
    Ref<CharacterController> m_CharacterController;
    CollisionFlags m_CollisionFlags = CollisionFlags::None;
    bool m_PreviouslyGrounded = false;
    glm::vec3 m_OriginalCameraPosition{0.f};
    bool m_Started = false;  // the first frame has run (the rest pose is known)
    float m_StepCycle = 0.f;
    float m_NextStep = 0.f;
    bool m_Jumping = false;
    Ref<AudioSource> m_AudioSource;

    void start() override;
    void update() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onControllerColliderHit(const ControllerHit& hit) override;

    // The body's yaw or the camera's pitch was set from outside (play-test shortcuts): look on
    // from there instead of turning back to the old targets.
    void PlayTestMoved();

    static void describe(TypeBuilder<FirstPersonController>& b);

private:
    void RotateView();
    void GetInput(float& speed);
    void UpdateCameraPosition(float speed);
    void PlayLandingSound();

    // The frame of the door whose leaf the capsule last touched, and when (game seconds): for
    // a moment after, the walk bends into that doorway if the leaf turned it aside.
    Ref<Object> leafHitFrame_;
    double leafHitAt_ = -1.;
};

}  // namespace rv::game
