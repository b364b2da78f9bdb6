// On the desktop the right mouse button held looks with the mouse itself: the cursor is locked
// and hidden meanwhile and freed on release or when a panel comes up; the left-button drag
// look stays as it was.
#include <gtest/gtest.h>

#include "game/core/pref_keys.h"
#include "platform/input/input.h"
#include "support/play_session.h"

namespace rv {
namespace {

struct HoldLook : ::testing::Test {
    testing::PlaySession s{1, [](PrefsStore& p) {
                               p.setInt(game::pref::kTutorial, 1);
                               p.setInt(game::pref::kRated, 1);
                           }};
    game::rayCastSript& c = *s.controller();
    Input& in = s.engine().get<Input>();

    void SetUp() override { EXPECT_SCENARIO(s, "call Tutorial\nwait 1.5\nlook 0 90\n"); }
    float yaw() { return s.host().player().value().yaw; }
    // Moves the mouse by dx pixels over a few frames.
    void move(float dx) {
        for (int i = 0; i < 5; ++i) {
            in.push(InputEvent::mouseMove({640 + dx * static_cast<float>(i + 1) / 5.f, 360}, {dx / 5.f, 0}));
            s.frames(1);
        }
    }
};

TEST_F(HoldLook, TheHeldRightButtonTurnsTheViewWithTheCursorLocked) {
    move(100);
    EXPECT_NEAR(yaw(), 90.f, 0.01f) << "a free mouse does not look";
    in.push(InputEvent::mouseDown({640, 360}, 1));
    s.frames(1);
    move(100);
    EXPECT_GT(yaw(), 95.f);
    EXPECT_EQ(in.cursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(in.cursorVisible());
    in.push(InputEvent::mouseUp({640, 360}, 1));
    s.frames(2);
    EXPECT_EQ(in.cursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(in.cursorVisible());
}

TEST_F(HoldLook, APanelFreesTheCursor) {
    in.push(InputEvent::mouseDown({640, 360}, 1));
    s.frames(2);
    ASSERT_EQ(in.cursorLockState(), CursorLockMode::Locked);
    c.pauseResumeButton();
    s.frames(2);
    EXPECT_EQ(in.cursorLockState(), CursorLockMode::None);
    const float before = yaw();
    move(100);
    EXPECT_NEAR(yaw(), before, 0.01f) << "no looking under the pause panel";
    in.push(InputEvent::mouseUp({640, 360}, 1));
    s.frames(1);
}

}  // namespace
}  // namespace rv
