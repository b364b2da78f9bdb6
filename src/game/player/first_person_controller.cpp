/*
 * Splits the walker's work between frames and physics steps. A frame turns the view and compares
 * the capsule's ground contact with the previous frame's to catch landings and edges; a physics
 * step reads the input, steers, moves the capsule and then places the camera. Both write
 * m_MoveDir: the step rebuilds its horizontal part, while its vertical part carries the fall speed
 * from step to step until a frame zeroes it on landing or leaving an edge. Door contacts are
 * stored and bend the walk of later steps.
 */
#include "game/player/first_person_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/core/tags.h"
#include "game/player/doorway_steer.h"
#include "game/player/play_controller_link.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace rv::game {
namespace {

// Below this ground speed (m/s) the player is standing, not walking.
constexpr float kBobMinSpeed = 0.05f;

// A vector too short to have a direction gives zero, so a centred stick never divides by zero and
// sends NaN into the move.
glm::vec3 normalizedOrZero(const glm::vec3& v) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : glm::vec3(0.f);
}

}  // namespace

void FirstPersonController::start() {
    m_CharacterController = object().getComponent<CharacterController>();
    m_AudioSource = object().getComponent<AudioSource>();
    Camera* cam = findMainCamera(engine());
    m_Camera = cam;
    if (cam) {
        // The camera must still be in its rest pose here: the bob, the reduced-motion view and
        // PlayTestMoved all return to this position.
        m_OriginalCameraPosition = cam->transform().localPosition();
        m_FovKick.Setup(*cam);
        m_HeadBob.Setup(cam->transform(), m_StepInterval);
    }
    m_StepCycle = 0.f;
    m_NextStep = 0.f;
    m_Jumping = false;
    if (cam) m_MouseLook.Init(transform(), cam->transform());
    m_Started = true;
}

void FirstPersonController::update() {
    RotateView();
    CharacterController* cc = m_CharacterController.get();
    if (!cc) return;
    const bool grounded = cc->isGrounded();
    // Airborne last frame and grounded now is a landing. Later frames on the ground see both flags
    // true, so dip and sound start once per landing.
    if (!m_PreviouslyGrounded && grounded) {
        startRoutine(m_JumpBob.DoBobCycle(engine().time()));
        PlayLandingSound();
        m_MoveDir.y = 0.f;
        m_Jumping = false;
    }
    // Walked off an edge: the fall starts from rest, not from the stick-to-ground speed.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0.f;
    // Stored last, because both checks above need the previous frame's value.
    m_PreviouslyGrounded = grounded;
}

void FirstPersonController::fixedUpdate() {
    CharacterController* cc = m_CharacterController.get();
    if (!cc) return;
    float speed = 0.f;
    GetInput(speed);

    Transform& t = transform();
    // The stick is read relative to the body, so forward follows the yaw that RotateView set.
    glm::vec3 desiredMove = t.forward() * m_Input.y + t.right() * m_Input.x;
    if (Object* frame = leafHitFrame_.get(); frame && engine().time().time() - leafHitAt_ < kLeafSteerTime)
        desiredMove = steerIntoDoorway(*frame, t.position(), desiredMove, cc->radius());
    // Follow the slope under the feet; the deflection sets only the direction.
    if (auto* world = engine().find<PhysicsWorld>())
        if (auto hit = world->sphereCast(t.position(), cc->radius(), {0, -1, 0}, cc->height() / 2.f, ~0, false))
            desiredMove -= hit->normal * glm::dot(desiredMove, hit->normal);
    // Normalising drops how far the stick is pushed: an input of 0.3 walks as fast as 1. On a
    // slope part of the unit length goes into y, which is not used below, so heading straight up
    // 30 degrees leaves about 0.87 of the speed horizontally.
    desiredMove = normalizedOrZero(desiredMove);

    m_MoveDir.x = desiredMove.x * speed;
    m_MoveDir.z = desiredMove.z * speed;
    const float dt = engine().time().fixedDeltaTime();
    if (cc->isGrounded()) {
        // A constant downward speed, set anew each step, keeps the capsule in contact on the way
        // down slopes and does not build up while grounded.
        m_MoveDir.y = -m_StickToGroundForce;
    } else {
        const PhysicsWorld* world = engine().find<PhysicsWorld>();
        const glm::vec3 gravity = world ? world->gravity() : glm::vec3(0.f, -9.81f, 0.f);
        // Fall speed accumulates across steps: with gravity 9.81, a multiplier of 2 and a step of
        // 0.02 s, each step adds about 0.39 m/s. Any sideways gravity lasts one step, as x and z
        // are overwritten.
        m_MoveDir += gravity * m_GravityMultiplier * dt;
    }
    // m_MoveDir is a velocity, while move takes the displacement of this step, hence the factor
    // dt.
    m_CollisionFlags = cc->move(m_MoveDir * dt);

    UpdateCameraPosition(speed);
    m_MouseLook.UpdateCursorLock(engine().find<Input>());
}

// Sets the speed and m_Input for this step, and starts a field-of-view kick on the step where
// walking and running change over.
void FirstPersonController::GetInput(float& speed) {
    const Input* in = engine().find<Input>();
    const bool wasWalking = m_IsWalking;
    m_IsWalking = !(in && in->key(Key::LeftShift));
    speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    m_Input = {horizontal, vertical};
    // Only inputs longer than 1 are shortened: (1, 1) becomes about (0.71, 0.71), while (0.5, 0)
    // stays as it is.
    if (glm::dot(m_Input, m_Input) > 1.f) m_Input = glm::normalize(m_Input);

    const CharacterController* cc = m_CharacterController.get();
    const bool moving = cc && glm::dot(cc->velocity(), cc->velocity()) > 0.f;
    if (m_IsWalking != wasWalking && m_UseFovKick && !reduceMotion && moving) {
        // Two kicks running together would both write the field of view. The new one reads its
        // starting point from the current width, so the old one can be cut off anywhere.
        stopAllRoutines();
        startRoutine(m_IsWalking ? m_FovKick.FOVKickDown(engine().time()) : m_FovKick.FOVKickUp(engine().time()));
    }
}

void FirstPersonController::onDisable() { m_MouseLook.ReleaseHoldLook(engine().find<Input>()); }

void FirstPersonController::RotateView() {
    Camera* cam = m_Camera.get();
    if (!cam) return;
    m_MouseLook.LookRotation(transform(), cam->transform(), engine().find<Input>(), engine().time().deltaTime());
}

void FirstPersonController::UpdateCameraPosition(float speed) {
    if (!m_UseHeadBob) return;
    Camera* cam = m_Camera.get();
    // Written on every step, so turning the option on in the middle of a bob brings the camera
    // back to rest at once.
    if (reduceMotion) {
        if (cam) cam->transform().setLocalPosition(m_OriginalCameraPosition);
        return;
    }
    const CharacterController* cc = m_CharacterController.get();
    if (!cam || !cc) return;
    Transform& camT = cam->transform();
    glm::vec3 newPos;
    const float velocity = glm::length(cc->velocity());
    // Standing still, the capsule pressed to the floor moves by rounding noise only; that
    // must not sway the view (and the look ray with it).
    const glm::vec3 v = cc->velocity();
    const float across = std::sqrt(v.x * v.x + v.z * v.z);
    if (across > kBobMinSpeed && cc->isGrounded()) {
        // The bob advances with the actual plus the intended speed. Walking at 3 m/s with a speed
        // of 3 gives 6; running at 6 with a factor of 0.5 gives 6 + 6 * 0.5 = 9.
        const float cycleSpeed = velocity + speed * (m_IsWalking ? 1.f : m_RunstepLenghten);
        newPos = m_HeadBob.DoHeadBob(cycleSpeed, engine().time().fixedDeltaTime());
        newPos.y -= m_JumpBob.Offset();
    } else {
        // Standing or airborne, the sideways sway stays where the bob left it and only the height
        // returns to rest, less the landing dip.
        newPos = camT.localPosition();
        newPos.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
    }
    camT.setLocalPosition(newPos);
}

void FirstPersonController::PlayLandingSound() {
    AudioSource* source = m_AudioSource.get();
    if (!source || !m_LandSound) return;
    source->clip = m_LandSound;
    source->play();
}

void FirstPersonController::onControllerColliderHit(const ControllerHit& hit) {
    // The leaf's parent is taken as the door frame, which steerIntoDoorway needs. Each further
    // touch renews the time, so steering lasts until kLeafSteerTime after the last contact.
    if (hit.object && hit.object->compareTag(tags::kDoor) && hit.object->parent()) {
        leafHitFrame_ = *hit.object->parent();
        leafHitAt_ = engine().time().time();
    }
    // Hits come once the move is made, so the capsule's flags are those of the move that
    // touched: only standing on something is no push. Only loose bodies are pushed.
    const CharacterController* cc = hit.controller;
    // An exact comparison: standing on something while also touching a side still counts as a
    // push.
    if (!cc || cc->collisionFlags() == CollisionFlags::Below) return;
    Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic()) return;
    // At 4 m/s the impulse is 4 * 0.05 = 0.2 whatever the body's mass, so lighter bodies are
    // knocked away faster.
    body->addImpulseAtPosition(cc->velocity() * kPushFactor, hit.point);
}

void FirstPersonController::PlayTestMoved() {
    // A jump may come before start has looked up the camera.
    if (!m_Camera) m_Camera = findMainCamera(engine());
    Camera* cam = m_Camera.get();
    if (!cam) return;
    // A play-test jump lands the view at rest: no bob offset left over from walking, and no
    // landing dip for a body that was just put on the floor.
    if (m_Started) {
        // Must come before the camera is reset. Until start has run, the rest position is still
        // zero and would put the camera at the body's origin, hence the m_Started check.
        stopAllRoutines();
        cam->transform().setLocalPosition(m_OriginalCameraPosition);
        m_PreviouslyGrounded = true;
        m_MoveDir = glm::vec3(0.f);
    }
    m_MouseLook.Init(transform(), cam->transform());
}

void FirstPersonController::describe(TypeBuilder<FirstPersonController>& b) {
    using F = FirstPersonController;
    using Get = std::function<FieldValue(const F&)>;
    // Two-component values are shown as three with z at 0. Fields given through a getter function
    // are computed from the walker when read.
    auto vec2 = [](glm::vec2 v) { return FieldValue(glm::vec3(v, 0.f)); };
    b.op("PlayTestMoved", &F::PlayTestMoved);
    b.field("m_IsWalking", &F::m_IsWalking).field("m_WalkSpeed", &F::m_WalkSpeed).field("m_RunSpeed", &F::m_RunSpeed);
    b.field("m_RunstepLenghten", &F::m_RunstepLenghten).field("m_JumpSpeed", &F::m_JumpSpeed);
    b.field("m_StickToGroundForce", &F::m_StickToGroundForce).field("m_GravityMultiplier", &F::m_GravityMultiplier);
    b.field("m_UseFovKick", &F::m_UseFovKick).field("m_UseHeadBob", &F::m_UseHeadBob);
    b.field("m_StepInterval", &F::m_StepInterval).field("m_FootstepSounds", &F::m_FootstepSounds);
    b.field("m_LandSound",
            Get([](const F& f) { return FieldValue(f.m_LandSound ? f.m_LandSound->name : std::string()); }));
    b.field("isMobile", &F::isMobile);
    b.field("rotations", Get([vec2](const F&) { return vec2(F::rotations); }));
    b.field("canMove", &F::canMove).field("horizontal", &F::horizontal).field("vertical", &F::vertical);
    b.field("m_Camera", &F::m_Camera).field("m_Jump", &F::m_Jump);
    b.field("m_Input", Get([vec2](const F& f) { return vec2(f.m_Input); }));
    b.field("m_MoveDir", &F::m_MoveDir).field("m_CharacterController", &F::m_CharacterController);
    b.field("m_CollisionFlags", &F::m_CollisionFlags).field("m_PreviouslyGrounded", &F::m_PreviouslyGrounded);
    b.field("m_OriginalCameraPosition", &F::m_OriginalCameraPosition);
    b.field("m_Jumping", &F::m_Jumping).field("m_AudioSource", &F::m_AudioSource);
    b.field("XSensitivity", Get([](const F& f) { return FieldValue(f.m_MouseLook.XSensitivity); }));
    b.field("YSensitivity", Get([](const F& f) { return FieldValue(f.m_MouseLook.YSensitivity); }));
    b.field("lookAxis", Get([vec2](const F& f) { return vec2(f.m_MouseLook.lookAxis); }));
}

}  // namespace rv::game
