// Key and pad focus over the buttons in view: where it starts, which way it moves, what it
// skips, what it presses, and the pad's own input state.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

struct FocusFixture : UiFixture {
    int clicks = 0;
    FocusNavigator& nav() { return ui->focus(); }
    Button& button(const std::string& name, glm::vec2 center, glm::vec2 size = {200, 100}, Object* parent = nullptr) {
        RectTransform& rt = box(name, parent ? *parent : *canvas, center, size, false);
        auto& b = rt.object().addComponent<Button>();
        b.onClick().addCallback([this](const Value&) { ++clicks; });
        return b;
    }
    void key(Key k) {
        input().push(InputEvent::keyDown(k));
        frame();
        input().push(InputEvent::keyUp(k));
        frame();
    }
    void pad(PadButton b) {
        input().push(InputEvent::padButtonDown(b));
        frame();
        input().push(InputEvent::padButtonUp(b));
        frame();
    }
    std::string focus() { return nav().focusedName(); }
};

TEST_F(FocusFixture, StartsOnTheBiggestButtonAndMovesToTheNearestOneThatWay) {
    button("Left", {400, 500});
    button("Play", {960, 500}, {400, 160});
    button("Right", {1500, 500});
    button("UpRight", {1500, 900});
    button("FarDown", {300, 100});
    nav().setEnabled(true);
    frame();
    EXPECT_EQ(focus(), "");  // nothing shows before the keys are used
    key(Key::Tab);
    EXPECT_EQ(focus(), "Play");
    key(Key::RightArrow);
    EXPECT_EQ(focus(), "Right");
    key(Key::UpArrow);
    EXPECT_EQ(focus(), "UpRight");
    key(Key::UpArrow);  // nothing above: it stays
    EXPECT_EQ(focus(), "UpRight");
    key(Key::LeftArrow);
    key(Key::LeftArrow);
    EXPECT_EQ(focus(), "Left");
    key(Key::LeftArrow);  // FarDown lies too far to the side of "left" to count
    EXPECT_EQ(focus(), "Left");
    key(Key::DownArrow);
    EXPECT_EQ(focus(), "FarDown");
}

// A question over play: the focus starts on its buttons, not on a bigger one of the screen behind.
TEST_F(FocusFixture, StartsOnTheCardInTheMiddleOfTheScreen) {
    button("TaskBar", {300, 1000}, {500, 120});
    RectTransform& card = box("Question", *canvas, {960, 600}, {600, 400}, false);
    button("Buy", {150, 100}, {200, 100}, &card.object());
    button("No", {450, 100}, {200, 100}, &card.object());
    nav().setEnabled(true);
    key(Key::Tab);
    EXPECT_EQ(focus(), "Buy");
    key(Key::RightArrow);
    EXPECT_EQ(focus(), "No");
    key(Key::UpArrow);  // the screen behind is still in reach
    EXPECT_EQ(focus(), "TaskBar");
}

// A card that came up by itself takes no key or pad press in its first half second either.
TEST_F(FocusFixture, AButtonOnACardJustUpTakesNoPressYet) {
    RectTransform& card = box("Card", *canvas, {960, 540}, {800, 600}, false);
    button("OnCard", {400, 300}, {200, 100}, &card.object());
    nav().setEnabled(true);
    key(Key::Tab);
    ASSERT_EQ(focus(), "OnCard");
    card.object().addComponent<PressGuard>();  // as if the card had just come up
    key(Key::Return);
    EXPECT_EQ(clicks, 0);
    for (int i = 0; i < 30; ++i) frame();
    key(Key::Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FocusFixture, TheFirstPressOnlyShowsTheFocusAndTheNextPressesIt) {
    button("Only", {960, 540});
    nav().setEnabled(true);
    pad(PadButton::A);
    EXPECT_EQ(focus(), "Only");
    EXPECT_EQ(clicks, 0);
    pad(PadButton::A);
    EXPECT_EQ(clicks, 1);
    key(Key::Return);
    EXPECT_EQ(clicks, 2);
    // A mouse click hides the focus; Return then only shows it again.
    tap({5, 5});
    EXPECT_EQ(focus(), "");
    key(Key::Return);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(focus(), "Only");
}

TEST_F(FocusFixture, SkipsWhatACardCoversAndComesBackWhenItGoes) {
    button("Under", {600, 540});
    button("Beside", {1400, 540});
    nav().setEnabled(true);
    key(Key::Tab);
    key(Key::RightArrow);
    ASSERT_EQ(focus(), "Beside");
    // A card over everything with a button of its own: the covered ones are out of reach.
    RectTransform& card = box("Card", *canvas, {960, 540}, {1920, 1080}, false);
    button("CardButton", {960, 540}, {200, 100}, &card.object());
    frame();
    frame();
    EXPECT_EQ(focus(), "CardButton");
    key(Key::LeftArrow);
    EXPECT_EQ(focus(), "CardButton");
    card.object().setActive(false);
    frame();
    frame();
    EXPECT_EQ(focus(), "Beside");  // back where it was on that screen
}

TEST_F(FocusFixture, AButtonScrolledOutOfViewIsReachedAndScrolledIn) {
    RectTransform& view = box("View", *canvas, {960, 540}, {400, 300}, false);
    auto& scroll = view.object().addComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content = ui::createRect(engine, "Content", view.object(), {0, 1}, {1, 1}, {0, 0}, {0, 900});
    content.setPivot({0.5f, 1.f});
    scroll.content = &content;
    for (int i = 0; i < 6; ++i) {
        RectTransform& rt = ui::createBox(engine, "Row" + std::to_string(i), content.object(), {0.5f, 1.f},
                                          {0, -75.f - 150.f * static_cast<float>(i)}, {300, 120});
        rt.object().addComponent<Image>();
        rt.object().addComponent<Button>();
    }
    frame();
    nav().setEnabled(true);
    key(Key::Tab);
    key(Key::Tab);
    for (int i = 0; i < 5; ++i) key(Key::DownArrow);
    EXPECT_EQ(focus(), "Row5");
    Object* last = engine.findObject("Row5");
    ASSERT_TRUE(last);
    const Rect shown = last->getComponent<RectTransform>()->screenRect();
    const Rect port = view.screenRect();
    EXPECT_GE(shown.min.y, port.min.y - 0.5f);
    EXPECT_LE(shown.max().y, port.max().y + 0.5f);
}

TEST_F(FocusFixture, AKeyPressWaitsWhileACardComesUpAnywhere) {
    button("Play", {960, 200});
    nav().setEnabled(true);
    key(Key::Tab);
    ASSERT_EQ(focus(), "Play");
    // A small card comes up by itself away from the focused button: Return in its first half
    // second presses nothing under it.
    RectTransform& card = box("Card", *canvas, {960, 800}, {300, 200}, false);
    card.object().addComponent<PressGuard>();
    frame();
    key(Key::Return);
    EXPECT_EQ(clicks, 0);
    for (int i = 0; i < 40; ++i) frame();
    key(Key::Return);
    EXPECT_EQ(clicks, 1);
}

TEST(PadInput, SticksReadThroughTheDeadZoneAndAddToTheWalkingAxes) {
    Input in;
    in.push(InputEvent::pad(InputEventType::PadConnected));
    in.push(InputEvent::padAxisMotion(PadAxis::LeftX, 0.15f));
    in.push(InputEvent::padAxisMotion(PadAxis::LeftY, -1.f));
    in.beginFrame();
    EXPECT_TRUE(in.padConnected());
    EXPECT_EQ(in.padAxis(PadAxis::LeftX), 0.f);
    EXPECT_EQ(in.axis("Horizontal"), 0.f);
    EXPECT_EQ(in.axis("Vertical"), 1.f);  // stick up walks forward
    EXPECT_EQ(in.lastDevice(), InputDevice::Pad);
    // W held as well: still no faster than full.
    in.push(InputEvent::keyDown(Key::W));
    in.beginFrame();
    EXPECT_EQ(in.axis("Vertical"), 1.f);
    EXPECT_EQ(in.lastDevice(), InputDevice::Keyboard);
}

TEST(PadInput, BAndStartAreTheBackKeyAndUnpluggingLetsGo) {
    Input in;
    in.push(InputEvent::padButtonDown(PadButton::B));
    in.push(InputEvent::padButtonDown(PadButton::LeftStick));
    in.push(InputEvent::padAxisMotion(PadAxis::RightX, 1.f));
    in.beginFrame();
    EXPECT_TRUE(in.keyDown(Key::Escape));
    EXPECT_TRUE(in.key(Key::LeftShift));  // the stick pressed runs
    in.push(InputEvent::pad(InputEventType::PadDisconnected));
    in.beginFrame();
    EXPECT_TRUE(in.keyUp(Key::Escape));
    EXPECT_FALSE(in.key(Key::LeftShift));
    EXPECT_EQ(in.padAxis(PadAxis::RightX), 0.f);
    in.push(InputEvent::padButtonDown(PadButton::Start));
    in.beginFrame();
    EXPECT_TRUE(in.keyDown(Key::Escape));
    in.setBlocked(true);
    EXPECT_FALSE(in.key(Key::Escape));
}

TEST(PadInput, NamesAreSdlsAndUnknownOnesAreRefused) {
    EXPECT_EQ(padButtonFromName("LeftShoulder"), PadButton::LeftShoulder);
    EXPECT_EQ(padButtonFromName("dpup"), PadButton::DpadUp);
    EXPECT_EQ(padButtonFromName("guide"), PadButton::Unknown);
    EXPECT_EQ(padAxisFromName("triggerright"), PadAxis::TriggerRight);
    EXPECT_EQ(padAxisFromName("z"), PadAxis::Unknown);
    EXPECT_EQ(padButtonName(PadButton::RightStick), "rightstick");
}

}  // namespace
}  // namespace rv::testing
