#pragma once
// A headless play view: physics, UI, render world and silent audio; a floor; the player rig
// with the look field and the joystick of the play HUD; and a stand-in play controller that
// notes taps and the tutorial's look step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/game_facts.h"
#include "game/player/first_person_controller.h"
#include "game/player/fixed_touch_field.h"
#include "game/player/joystick_movement.h"
#include "game/player/play_controller_link.h"
#include "game/player/player_rig.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_backend.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_system.h"

namespace rv::game::testing {

class FakeController : public ComponentT<FakeController>, public LookFieldListener {
public:
    bool click = false;
    int lookStepsDone = 0;
    void setClick(bool on) override { click = on; }
    void FirstTutorialCompleted() override { ++lookStepsDone; }
};

struct PlayerFixture : ::testing::Test {
    static constexpr float kFrame = 1.f / 60.f;
    const glm::vec2 stickCentre{250.f, 250.f};  // screen pixels (the screen is 1920 x 1080)
    const glm::vec2 fieldPoint{1200.f, 600.f};  // somewhere on the look field

    Engine engine;
    PhysicsWorld* physics = nullptr;
    UiRuntime* ui = nullptr;
    AudioBackend* audio = nullptr;
    PlayerRigSettings settings;
    PlayerRig rig;
    FakeController* controller = nullptr;
    FixedTouchField* field = nullptr;
    Joystick* stick = nullptr;

    int errors = 0;

    void SetUp() override {
        engine.log().setEcho(false);
        engine.log().setListener([this](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
        FirstPersonController::isMobile = false;
        FirstPersonController::rotations = glm::vec2(0.f);
        physics = &engine.adopt(PhysicsWorld::install(engine));
        ui = &engine.adopt(installUi(engine, 1920, 1080));
        engine.adopt(std::make_unique<RenderWorld>(engine));
        audio = &engine.adopt(std::make_unique<AudioSystem>(engine, std::make_unique<SilentBackend>())).backend();
        settings.landSound = std::make_shared<AudioClip>(AudioClip{"Sounds/Land", "", 0.3f});
        box("Floor", {0, -0.5f, 0}, {40, 1, 40}, GameLayers::Floor);
    }

    // Nothing the player did may have failed inside the engine's guards.
    void TearDown() override { EXPECT_EQ(errors, 0); }

    Object& box(const char* name, glm::vec3 centre, glm::vec3 size, int layer = Layers::Default) {
        Object& o = engine.createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(centre);
        o.addComponent<BoxCollider>(size);
        return o;
    }

    // The player, the HUD and the controller; then frames until the walker stands (unless asked
    // for none).
    void spawn(bool settle = true) {
        rig = buildPlayerRig(engine, settings);
        controller = &rig.controllerSlot->addComponent<FakeController>();
        Object& canvas = ui::createCanvas(engine, "Canvas");
        RectTransform& look = ui::createRect(engine, "touchFieldPanel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        look.object().addComponent<Image>().color = glm::vec4(0.f);
        field = &look.object().addComponent<FixedTouchField>();
        RectTransform& pad = ui::createBox(engine, "joyStickPanel", canvas, {0, 0}, stickCentre, {300, 300});
        pad.object().addComponent<Image>();
        RectTransform& handle = ui::createBox(engine, "Handle", pad.object(), {0.5f, 0.5f}, {0, 0}, {100, 100});
        handle.object().addComponent<Image>();
        stick = &pad.object().addComponent<Joystick>();
        stick->handle = &handle;
        rig.movement->joyStick = stick;
        rig.movement->fixedTouchField = field;
        if (!settle) return;
        frames(30);
        ASSERT_TRUE(rig.capsule->isGrounded());
    }

    void frame() { engine.tick(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    Input& input() { return ui->input(); }
    void mouseDown(glm::vec2 p) { input().push(InputEvent::mouseDown(p)); }
    void mouseMove(glm::vec2 p) { input().push(InputEvent::mouseMove(p)); }
    void mouseUp(glm::vec2 p) { input().push(InputEvent::mouseUp(p)); }
    void key(Key k, bool down) { input().push(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k)); }

    // A mouse drag on the look field in even steps of one frame each, then the release.
    void drag(glm::vec2 by, int steps = 10) {
        mouseDown(fieldPoint);
        frame();
        for (int i = 1; i <= steps; ++i) {
            mouseMove(fieldPoint + by * (static_cast<float>(i) / steps));
            frame();
        }
        mouseUp(fieldPoint + by);
        frames(3);
    }
    // Holds the joystick's handle at this offset, in radii of its pad.
    void holdStick(glm::vec2 offset) {
        mouseDown(stickCentre);
        frame();
        mouseMove(stickCentre + offset * stick->screenRadius().x);
        frame();
    }

    glm::vec3 bodyPosition() const { return rig.body->transform().position(); }
    float yaw() const { return rig.body->transform().eulerAngles().y; }
    // Degrees above the horizon of the camera's view.
    float pitch() const { return glm::degrees(std::asin(glm::clamp(rig.camera->transform().forward().y, -1.f, 1.f))); }
    int landings() const { return audio->playCount("Sounds/Land"); }
};

}  // namespace rv::game::testing
