// The look field: taps against drags, the per-frame drag, the touch it follows, and the look
// it gives the walker.
#include "player_fixture.h"

namespace rv::game::testing {
namespace {

// Feeds pointer, touch and key events to the rig built by PlayerFixture and checks what the look
// field, the walker's view and the cursor make of them. Events are pushed to the input first and
// take effect in the next frame, so the tests alternate pushes and frames. The field's state is
// checked directly, its taps and look steps through the fake controller, and the resulting turn
// through the yaw of the body and the pitch of the camera. Settings must be changed before spawn,
// which builds the rig from them.
struct ReleaseCase {
    const char* name;
    float releaseAt;  // pixels from the press
    bool tap;
    int lookSteps;
    friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class LookFieldRelease : public PlayerFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(LookFieldRelease, ShortReleasesAreTapsAndLongerOnesCompleteTheLookStep) {
    spawn();
    const ReleaseCase& c = GetParam();
    controller->click = true;  // a stale tap: the press drops it
    mouseDown(fieldPoint);
    frame();
    EXPECT_FALSE(controller->click);
    EXPECT_TRUE(field->Pressed);
    mouseMove(fieldPoint + glm::vec2(c.releaseAt, 0));
    frame();
    mouseUp(fieldPoint + glm::vec2(c.releaseAt, 0));
    frame();
    EXPECT_FALSE(field->Pressed);
    EXPECT_NEAR(field->distance, c.releaseAt, 1e-4);
    EXPECT_EQ(controller->click, c.tap);
    EXPECT_EQ(controller->lookStepsDone, c.lookSteps);
}

// The cases bracket two limits. The look step comes somewhere above 2 pixels and by 5 at the
// latest, and a release stops being a tap somewhere between 5 and 15, so FivePixels counts as
// both.
INSTANTIATE_TEST_SUITE_P(Cases, LookFieldRelease,
                         ::testing::Values(ReleaseCase{"TwoPixels", 2, true, 0}, ReleaseCase{"FivePixels", 5, true, 1},
                                           ReleaseCase{"FifteenPixels", 15, false, 1}),
                         [](const auto& test) { return test.param.name; });

// Shares the fixture class of the parameterised test but has no parameter, so GetParam must not be
// called in this and the following TEST_F bodies.
TEST_F(LookFieldRelease, WithoutAControllerTapsAndDragsAreHarmless) {
    spawn();
    // The fixture's raw controller pointer is not cleared by this, so the rest of the test looks
    // only at the field.
    engine.destroy(*controller);
    frame();
    drag({40, 0});
    // Press and release arrive within one frame here, and the field must still end up released.
    mouseDown(fieldPoint);
    mouseUp(fieldPoint);
    frame();
    EXPECT_FALSE(field->Pressed);
    EXPECT_FALSE(field->rayCaster);
}

TEST_F(LookFieldRelease, NoTouchGivesNoDragAndNoTurn) {
    spawn();
    const float yaw0 = yaw(), pitch0 = pitch();
    mouseMove({900, 300});  // the pointer wanders without pressing
    frames(20);
    EXPECT_EQ(field->TouchDist, glm::vec2(0.f));
    EXPECT_EQ(rig.controller->m_MouseLook.lookAxis, glm::vec2(0.f));
    // This value is static and outlives a test; SetUp zeroes it, so a turn left over from another
    // test cannot show up here.
    EXPECT_EQ(FirstPersonController::rotations, glm::vec2(0.f));
    EXPECT_NEAR(yaw(), yaw0, 1e-4);
    EXPECT_NEAR(pitch(), pitch0, 1e-4);
}

TEST_F(LookFieldRelease, TouchDistIsTheMoveOfTheFrame) {
    spawn();
    mouseDown(fieldPoint);
    frame();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.f));
    mouseMove(fieldPoint + glm::vec2(7, -3));
    frame();
    // The move since the previous frame, not since the press: the next frame without a move gives
    // zero although the pointer is still 7 and -3 away from where it went down.
    EXPECT_EQ(field->TouchDist, glm::vec2(7, -3));
    frame();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.f));  // held still
    mouseUp(fieldPoint + glm::vec2(7, -3));
    frame();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.f));
}

TEST_F(LookFieldRelease, ALookFingerBesideTheStickFingerIsReadByItsFingerId) {
    spawn();
    input().push(InputEvent::touchDown(100, stickCentre));  // finger 0 holds the joystick
    frame();
    input().push(InputEvent::touchDown(200, fieldPoint));  // finger 1 looks
    frame();
    // The events carry the ids 100 and 200, but the field stores the finger's number, which is 1
    // for the second finger down.
    ASSERT_EQ(field->PointerId, 1);
    // Both fingers move in the same frame and along different axes, so a field that read the
    // stick's finger would report (30, 0) instead of (0, 12).
    input().push(InputEvent::touchMove(100, stickCentre + glm::vec2(30, 0)));
    input().push(InputEvent::touchMove(200, fieldPoint + glm::vec2(0, 12)));
    frame();
    EXPECT_EQ(field->TouchDist, glm::vec2(0, 12));
}

struct TurnCase {
    const char* name;
    glm::vec2 drag;  // pixels
    float yaw;       // degrees turned, clockwise seen from above
    float pitch;     // degrees above the horizon
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class LookTurn : public PlayerFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(LookTurn, DragsTurnTheBodyAndTiltTheCamera) {
    spawn();
    const TurnCase& c = GetParam();
    drag(c.drag);
    // deltaAngle takes the short way round, so the Left case matches -9 even if the yaw reads as
    // 351.
    EXPECT_NEAR(math::deltaAngle(0.f, yaw()), c.yaw, 1e-3);
    EXPECT_NEAR(pitch(), c.pitch, 1e-3);
    // Yaw is the body's, pitch only the camera's.
    EXPECT_NEAR(rig.body->transform().forward().y, 0.f, 1e-5);
    EXPECT_NEAR(rig.camera->transform().localEulerAngles().y, 0.f, 1e-3);
}

// The rig's sensitivity is 0.15 degrees per pixel.
INSTANTIATE_TEST_SUITE_P(Cases, LookTurn,
                         ::testing::Values(TurnCase{"Right", {100, 0}, 15, 0}, TurnCase{"Left", {-60, 0}, -9, 0},
                                           TurnCase{"Up", {0, 100}, 0, 15}, TurnCase{"Down", {0, -200}, 0, -30}),
                         [](const auto& test) { return test.param.name; });

TEST_F(LookTurn, PitchStopsAtTheVerticalAndTurnsBackAtOnce) {
    spawn();
    drag({0, 500});  // 75 degrees
    drag({0, 500});  // would be 150
    EXPECT_NEAR(pitch(), 90.f, 1e-2);
    drag({0, 500});
    EXPECT_NEAR(pitch(), 90.f, 1e-2);
    // The drags so far add up to 225 degrees. If the excess were stored, taking 15 off would leave
    // the view at 90; since the limit is applied as it goes, the result is 90 - 15 = 75.
    drag({0, -100});  // no wind-up past the limit
    EXPECT_NEAR(pitch(), 75.f, 1e-2);
    drag({0, -2000});
    EXPECT_NEAR(pitch(), -90.f, 1e-2);
}

TEST_F(LookTurn, PlayTestMovedKeepsAViewSetFromOutside) {
    spawn();
    rig.body->transform().setEulerAngles({0, 45, 0});
    // A negative turn about x looks up, so -30 here is a pitch of 30 above the horizon.
    rig.camera->transform().setLocalEulerAngles({-30, 0, 0});
    // Sent before the next frame, so that the look code takes over the new angles before it runs
    // again.
    rig.body->sendMessage("PlayTestMoved");
    frames(5);
    EXPECT_NEAR(yaw(), 45.f, 1e-3);
    EXPECT_NEAR(pitch(), 30.f, 1e-3);
    // 100 pixels add 15 degrees to the 30 set above. Reaching 45 shows that the look goes on from
    // the outside view and not from the old one.
    drag({0, 100});
    EXPECT_NEAR(pitch(), 45.f, 1e-3);
}

struct CursorCase {
    const char* name;
    bool lockCursor;
    Key releasedKey;  // Unknown: none
    bool releaseMouse;
    CursorLockMode mode;
    friend void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }
};

class CursorLock : public PlayerFixture, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorLock, EscapeFreesTheCursorAndAClickLocksItOnlyWhenAsked) {
    const CursorCase& c = GetParam();
    settings.lockCursor = c.lockCursor;
    spawn();
    if (c.releasedKey != Key::Unknown) {
        key(c.releasedKey, true);
        frame();
        key(c.releasedKey, false);
        frame();
    }
    // Runs after the key step, so ClickLocksAgain clicks with the cursor already freed by Escape.
    if (c.releaseMouse) {
        mouseDown(fieldPoint);
        mouseUp(fieldPoint);
        frame();
    }
    EXPECT_EQ(input().cursorLockState(), c.mode);
    EXPECT_EQ(input().cursorVisible(), c.mode == CursorLockMode::None);
}

// EscapeFrees and ClickLocksAgain differ only in the click, which shows that the click does the
// locking; DesktopLeavesItFree clicks too, but with lockCursor off.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorLock,
    ::testing::Values(CursorCase{"DesktopLeavesItFree", false, Key::Unknown, true, CursorLockMode::None},
                      CursorCase{"LockedFromTheStart", true, Key::Unknown, false, CursorLockMode::Locked},
                      CursorCase{"EscapeFrees", true, Key::Escape, false, CursorLockMode::None},
                      CursorCase{"ClickLocksAgain", true, Key::Escape, true, CursorLockMode::Locked}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace rv::game::testing
