/*
 * Assembles the player's object tree from the settings: a tagged body with capsule, audio, walker
 * and joystick components, and under it the camera with its own audio source and the controller
 * slot. Heights are worked out from the feet, and the camera's offset undoes the body's, so both
 * have to use the same clearance. The objects are created in the engine; the returned PlayerRig
 * holds plain pointers to them and frees nothing.
 */
#include "game/player/player_rig.h"

#include "game/core/tags.h"
#include "game/player/first_person_controller.h"
#include "game/player/joystick_movement.h"
#include "game/player/rig_layout.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace rv::game {
namespace {

// The capsule keeps this gap from the floor; standing there it is grounded at once.
constexpr float kFloorClearance = 0.02f;

}  // namespace

glm::vec3 bodyPositionForFeet(const PlayerRigSettings& s, const glm::vec3& feet) {
    // The origin is the capsule's middle: with a height of 1.8, feet at y = 0 put it at 0.9 + 0.02
    // = 0.92.
    return feet + glm::vec3(0.f, s.capsuleHeight / 2.f + kFloorClearance, 0.f);
}

PlayerRig buildPlayerRig(Engine& engine, const PlayerRigSettings& s) {
    PlayerRig rig;
    Object& body = engine.createObject(s.bodyName);
    body.setTag(tags::kPlayer);
    body.setLayer(GameLayers::Player);
    body.transform().setPosition(bodyPositionForFeet(s, s.feet));
    body.transform().setEulerAngles({0.f, s.yaw, 0.f});
    rig.body = &body;

    auto& cc = body.addComponent<CharacterController>();
    cc.setRadius(s.capsuleRadius);
    cc.setHeight(s.capsuleHeight);
    cc.setStepOffset(s.stepOffset);
    cc.setSlopeLimit(s.slopeLimit);
    // The skin is as wide as the gap left under the capsule; change the two together.
    cc.setSkinWidth(kFloorClearance);
    rig.capsule = &cc;
    rig.audio = &body.addComponent<AudioSource>();

    // The settings are copied once, so a later change to them does not reach the walker.
    auto& fpc = body.addComponent<FirstPersonController>();
    fpc.m_WalkSpeed = s.walkSpeed;
    fpc.m_RunSpeed = s.runSpeed;
    fpc.m_RunstepLenghten = s.runstepLenghten;
    fpc.m_StickToGroundForce = s.stickToGroundForce;
    fpc.m_GravityMultiplier = s.gravityMultiplier;
    fpc.m_MouseLook.XSensitivity = s.xSensitivity;
    fpc.m_MouseLook.YSensitivity = s.ySensitivity;
    fpc.m_MouseLook.smooth = s.smooth;
    fpc.m_MouseLook.smoothTime = s.smoothTime;
    fpc.m_MouseLook.lockCursor = s.lockCursor;
    fpc.m_UseFovKick = s.useFovKick;
    fpc.m_UseHeadBob = s.useHeadBob;
    fpc.m_StepInterval = s.stepInterval;
    fpc.m_HeadBob.HorizontalBobRange = s.headBobHorizontal;
    fpc.m_HeadBob.VerticalBobRange = s.headBobVertical;
    fpc.m_HeadBob.VerticaltoHorizontalRatio = s.headBobRatio;
    fpc.m_JumpBob.BobAmount = s.landBobAmount;
    fpc.m_JumpBob.BobDuration = s.landBobDuration;
    fpc.m_LandSound = s.landSound;
    // A sound given in the settings wins. With no Resources in the engine the field stays null.
    if (!fpc.m_LandSound)
        if (auto* res = engine.find<Resources>()) fpc.m_LandSound = res->audioClip("Sounds/Land");
    rig.controller = &fpc;
    rig.movement = &body.addComponent<joystickMovement>();

    Object& cam = engine.createObject(s.cameraName, &body);
    cam.setTag(tags::kMainCamera);
    // Measured from the body's origin, not the feet: 1.6 - 0.9 - 0.02 = 0.68, which on a body at
    // 0.92 puts the eye at 1.6.
    cam.transform().setLocalPosition({0.f, s.eyeHeight - s.capsuleHeight / 2.f - kFloorClearance, 0.f});
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = s.fieldOfView;
    rig.camera = &cam;
    rig.cameraComponent = &camera;
    // Clicks and picks play from the camera.
    rig.cameraAudio = &cam.addComponent<AudioSource>();
    rig.controllerSlot = &engine.createObject(s.slotName, &cam);
    // Keeps the slot the camera's first child, where the play controller is looked for.
    rig.controllerSlot->setSiblingIndex(rig_layout::kControllerSlot);
    return rig;
}

}  // namespace rv::game
