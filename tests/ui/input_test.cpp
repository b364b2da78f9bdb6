// The per-frame input state built from queued events.
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace rv {
namespace {

// Checks how queued events turn into the state of one frame. Events pushed between two
// beginFrame() calls are folded together, and the accessors then describe that frame until the
// next call. Short presses are the delicate part: a press and release within one frame must both
// stay visible.
TEST(Input, TouchesGetSmallIdsAndAQuickTapIsSeenBeganThenEnded) {
    Input in;
    in.push(InputEvent::touchDown(1001, {10, 10}));
    in.push(InputEvent::touchDown(2002, {50, 50}));
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).fingerId, 0);
    EXPECT_EQ(in.touch(1).fingerId, 1);
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);

    in.push(InputEvent::touchMove(1001, {15, 12}));
    in.push(InputEvent::touchUp(1001, {15, 12}));
    in.push(InputEvent::touchDown(3003, {90, 90}));  // the quick tap
    in.push(InputEvent::touchUp(3003, {90, 90}));
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 3);
    // The move and the lift share a frame, so Ended wins as the phase while the delta still
    // carries the move: (15, 12) - (10, 10).
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).deltaPosition, glm::vec2(5, 2));
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Stationary);
    // Finger 0 lifted before this touch began, but it is still reported as Ended in this frame, so
    // its id is not reused yet.
    EXPECT_EQ(in.touch(2).fingerId, 2);
    EXPECT_EQ(in.touch(2).phase, TouchPhase::Began);

    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    // The lift of the quick tap was held back a frame, so that code looking for Began does not
    // miss the tap.
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Ended);
    in.push(InputEvent::touchDown(4004, {1, 1}));  // finger 0 is free again
    in.beginFrame();
    EXPECT_EQ(in.touch(in.touchCount() - 1).fingerId, 0);
    EXPECT_THROW(in.touch(5), std::out_of_range);
}

TEST(Input, KeysButtonsAndAxes) {
    Input in;
    in.push(InputEvent::keyDown(Key::A));
    in.push(InputEvent::keyDown(Key::UpArrow));
    in.push(InputEvent::keyDown(Key::Escape));
    in.push(InputEvent::keyUp(Key::Escape));
    in.push(InputEvent::mouseMove({100, 100}));
    in.beginFrame();
    EXPECT_EQ(in.axis("Horizontal"), -1.f);
    EXPECT_EQ(in.axis("Vertical"), 1.f);
    EXPECT_TRUE(in.keyDown(Key::Escape));
    EXPECT_TRUE(in.keyUp("Escape"));
    // Down and up are both reported for this frame, but the key is not held at its end.
    EXPECT_FALSE(in.key(Key::Escape));

    in.push(InputEvent::keyDown(Key::D));  // A and D together cancel out
    in.push(InputEvent::mouseMove({130, 80}));
    in.push(InputEvent::mouseDown({130, 80}));
    in.push(InputEvent::mouseUp({130, 80}));
    in.beginFrame();
    EXPECT_EQ(in.axis("Horizontal"), 0.f);
    // The up flag lasts a single frame.
    EXPECT_FALSE(in.keyUp(Key::Escape));
    // Mouse axes are the pixel movement times 0.1: 130 - 100 = 30 gives 3, and 80 - 100 = -20
    // gives -2.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -2.f);
    EXPECT_TRUE(in.mouseButtonDown(0));
    EXPECT_TRUE(in.mouseButtonUp(0));
    EXPECT_FALSE(in.mouseButton(0));
    // Down and up of the same frame both reach the event system, in order.
    ASSERT_EQ(in.pointerActions().size(), 3u);
    EXPECT_EQ(in.pointerActions()[1].kind, PointerActionKind::Down);
    EXPECT_EQ(in.pointerActions()[2].kind, PointerActionKind::Up);
}

}  // namespace
}  // namespace rv
