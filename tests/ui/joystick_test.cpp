// The on-screen joystick: axes from the pointer, release, keys, and a game's extension.
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

// A game's joystick that remembers how far the pointer went, as the tutorial needs.
class TutorialStick : public ComponentT<TutorialStick, Joystick> {
public:
    float distance = 0;
    int releases = 0;
    void onDrag(const PointerEvent& e) override {
        distance = glm::length(e.position - screenCenter());
        Joystick::onDrag(e);
    }
    void onPointerUp(const PointerEvent& e) override {
        Joystick::onPointerUp(e);
        ++releases;
    }
};

struct JoystickTest : UiFixture {
    Joystick* stick = nullptr;
    RectTransform* handle = nullptr;
    const glm::vec2 center{300, 300};
    float radius = 0;  // screen pixels

    template <class T = Joystick>
    T& makeStick() {
        ui->system().setScreenSize(960, 540);  // scale 0.5: a 400-unit pad is 200 pixels
        RectTransform& bg = box("pad", *canvas, center * 2.f, {400, 400}, false);
        handle = &ui::createBox(engine, "handle", bg.object(), {0.5f, 0.5f}, {0, 0}, {100, 100});
        handle->object().addComponent<Image>();
        T& j = bg.object().addComponent<T>();
        j.handle = handle;
        stick = &j;
        frame();
        radius = stick->screenRadius().x;
        return j;
    }
};

struct AxisCase {
    const char* name;
    glm::vec2 offset;  // in radii from the centre
    glm::vec2 expected;
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class JoystickAxes : public JoystickTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(JoystickAxes, AxesFollowThePointerWithinTheRimAndReleaseResets) {
    makeStick();
    ASSERT_NEAR(radius, 100.f, 1e-3);
    const AxisCase& c = GetParam();
    const glm::vec2 at = center + c.offset * radius;
    press(center);
    frame();
    moveTo(at);
    frame();
    EXPECT_NEAR(stick->horizontal(), c.expected.x, 1e-4);
    EXPECT_NEAR(stick->vertical(), c.expected.y, 1e-4);
    EXPECT_NEAR(handle->anchoredPosition().x, c.expected.x * 200.f, 1e-2);  // canvas units
    release(at);
    frame();
    EXPECT_EQ(stick->direction(), glm::vec2(0.f));
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0.f));
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickAxes,
                         ::testing::Values(AxisCase{"Centre", {0, 0}, {0, 0}},
                                           AxisCase{"Halfway", {0.5f, -0.25f}, {0.5f, -0.25f}},
                                           AxisCase{"Rim", {0, 1}, {0, 1}}, AxisCase{"Beyond", {3, 0}, {1, 0}},
                                           AxisCase{"BeyondDiagonal", {2, 2}, {0.70710678f, 0.70710678f}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(JoystickTest, KeysDriveItUnlessAPointerHoldsIt) {
    makeStick();
    input().push(InputEvent::keyDown(Key::W));
    frame();
    EXPECT_EQ(stick->direction(), glm::vec2(0, 1));
    input().push(InputEvent::keyDown(Key::RightArrow));
    frame();
    EXPECT_NEAR(stick->horizontal(), 0.70710678f, 1e-4);
    EXPECT_NEAR(stick->vertical(), 0.70710678f, 1e-4);
    press(center + glm::vec2(-radius * 0.5f, 0));  // the finger wins over the keys
    frame();
    EXPECT_EQ(stick->direction(), glm::vec2(-0.5f, 0));
    release(center);
    input().push(InputEvent::keyUp(Key::W));
    input().push(InputEvent::keyUp(Key::RightArrow));
    frame();
    EXPECT_EQ(stick->direction(), glm::vec2(0.f));
}

// A panel hides the stick, or the screen's canvas is switched off (a full-screen view over the
// play screen): the keys stand for a thumb on the stick and so do nothing then.
TEST_F(JoystickTest, KeysDoNothingWhileTheStickIsOffScreen) {
    makeStick();
    input().push(InputEvent::keyDown(Key::W));
    frame();
    ASSERT_EQ(stick->direction(), glm::vec2(0, 1));
    stick->object().setActive(false);
    EXPECT_EQ(stick->direction(), glm::vec2(0.f));
    stick->object().setActive(true);
    canvas->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(stick->direction(), glm::vec2(0.f));
    canvas->getComponent<Canvas>()->setEnabled(true);
    EXPECT_EQ(stick->direction(), glm::vec2(0, 1));
}

TEST_F(JoystickTest, AGameExtensionAddsToTheHooks) {
    auto& t = makeStick<TutorialStick>();
    press(center);
    frame();
    moveTo(center + glm::vec2(80, 0));
    frame();
    EXPECT_NEAR(t.distance, 80.f, 1e-3);
    EXPECT_NEAR(t.horizontal(), 0.8f, 1e-4);
    release(center + glm::vec2(80, 0));
    frame();
    EXPECT_EQ(t.releases, 1);
    EXPECT_EQ(t.horizontal(), 0.f);
}

}  // namespace
}  // namespace rv::testing
