// Window events of SDL become our input events: y flipped, fingers in pixels, keys by position.
#include <gtest/gtest.h>

#include <SDL_touch.h>

#include "platform/input/sdl_input.h"

namespace rv {
namespace {

// Feeds hand-made SDL events through translateSdlEvent and compares the results field by field.
// Small builders fill in the SDL fields each case needs, a table pairs each event with the
// expected InputEvent or with nothing when it is to be dropped, and one parameterized test runs
// the table. A separate test covers the names of keys.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL reports y downwards, so callers pass a positive dy for a move towards the bottom of the
// window.
SDL_Event motion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Sets the scancode, which is the key's place on the keyboard, so the mapping does not depend on
// the user's layout.
SDL_Event key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    return e;
}

// An empty expected value means that the event must be dropped.
struct Case {
    const char* name;
    SDL_Event event;
    std::optional<InputEvent> expected;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class SdlTranslation : public ::testing::TestWithParam<Case> {};

// Window 201 x 101 pixels: SDL row 0 is our row 100.
TEST_P(SdlTranslation, Translates) {
    const Case& c = GetParam();
    const auto got = translateSdlEvent(c.event, 201, 101);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    // The line above made sure that both sides agree, so an empty result is a pass and there are
    // no fields to compare.
    if (!got) return;
    EXPECT_EQ(got->type, c.expected->type);
    EXPECT_EQ(got->position, c.expected->position);
    EXPECT_EQ(got->delta, c.expected->delta);
    EXPECT_EQ(got->hasDelta, c.expected->hasDelta);
    EXPECT_EQ(got->button, c.expected->button);
    EXPECT_EQ(got->finger, c.expected->finger);
    EXPECT_EQ(got->key, c.expected->key);
}

// Pixels run from 0 to size - 1: a finger at (0.5, 0.25) becomes 0.5 * 200 = 100 and (1 - 0.25) *
// 100 = 75. A delta has its y negated but not shifted. SDL also makes mouse events out of touches,
// marked SDL_TOUCH_MOUSEID; they are dropped, or one touch would count twice. Right and middle
// become buttons 1 and 2, unlike SDL's own order.
INSTANTIATE_TEST_SUITE_P(
    Table, SdlTranslation,
    ::testing::Values(
        Case{"LeftDown", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0), InputEvent::mouseDown({10, 100}, 0)},
        Case{"RightUp", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 100), InputEvent::mouseUp({0, 0}, 1)},
        Case{"MiddleDown", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 50), InputEvent::mouseDown({5, 50}, 2)},
        Case{"MouseFromTouchDropped", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), std::nullopt},
        Case{"Motion", motion(20, 30, 3, 4), InputEvent::mouseMove({20, 70}, {3, -4})},
        Case{"MotionFromTouchDropped", motion(20, 30, 3, 4, SDL_TOUCH_MOUSEID), std::nullopt},
        Case{"FingerDown", finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), InputEvent::touchDown(7, {100, 75})},
        Case{"FingerMove", finger(SDL_FINGERMOTION, 7, 1.f, 0.f), InputEvent::touchMove(7, {200, 100})},
        Case{"FingerUp", finger(SDL_FINGERUP, 8, 0.f, 1.f), InputEvent::touchUp(8, {0, 0})},
        Case{"KeyW", key(SDL_KEYDOWN, SDL_SCANCODE_W), InputEvent::keyDown(Key::W)},
        Case{"ShiftUp", key(SDL_KEYUP, SDL_SCANCODE_LSHIFT), InputEvent::keyUp(Key::LeftShift)},
        Case{"BackKeyIsEscape", key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), InputEvent::keyUp(Key::Escape)},
        Case{"F11", key(SDL_KEYDOWN, SDL_SCANCODE_F11), InputEvent::keyDown(Key::F11)},
        Case{"RepeatDropped", key(SDL_KEYDOWN, SDL_SCANCODE_W, 1), std::nullopt},
        Case{"UnnamedKeyDropped", key(SDL_KEYDOWN, SDL_SCANCODE_F13), std::nullopt},
        Case{"NotInput", [] { SDL_Event e{}; e.type = SDL_QUIT; return e; }(), std::nullopt}),
    [](const auto& test) { return test.param.name; });

TEST(KeyNames, RoundTripAndAliases) {
    // Starts at 1 to leave out value 0. A key added without a name, or with one already taken,
    // breaks the round trip here.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        EXPECT_EQ(keyFromName(keyName(static_cast<Key>(k))), static_cast<Key>(k));
    EXPECT_EQ(keyFromName("escape"), Key::Escape);
    EXPECT_EQ(keyFromName("Back"), Key::Escape);
    EXPECT_EQ(keyFromName("Enter"), Key::Return);
    EXPECT_EQ(keyFromName("7"), Key::Alpha7);
    // An unknown name gives a value and no exception, so callers can test for it.
    EXPECT_EQ(keyFromName("NoSuchKey"), Key::Unknown);
}

}  // namespace
}  // namespace rv
