#pragma once
// The tutorial's panels as the tutorial reads them; their builders place each child at its
// index (checked when the scene is built).
namespace rv::game::tutorial_layout {

// tutorialPanel: the backdrop that fades in. Under it the mascot slides to its place and the
// message card to its place; the card's text fades in and its choices pop up.
inline constexpr int kBackdrop = 0;
inline constexpr int kMascotPlace = 0;
inline constexpr int kMascot = 1;
inline constexpr int kMessagePlace = 2;
inline constexpr int kMessage = 3;
inline constexpr int kMessageText = 0;
inline constexpr int kMessageChoices = 2;

// The mascot's face (it carries the blinking): the open eyes, the closed eyes.
inline constexpr int kEyesOpen = 0;
inline constexpr int kEyesClosed = 1;

// The do-not-show-again row: a button holding the box, which holds the tick.
inline constexpr int kTickBox = 1;
inline constexpr int kTick = 0;

// skip_Tutorial, the overlay during the tutorial: the skip button, the look hint, the joystick
// hint, the task-view hint.
inline constexpr int kSkipButton = 0;
inline constexpr int kLookHint = 1;
inline constexpr int kJoystickHint = 2;
inline constexpr int kTaskViewHint = 3;

}  // namespace rv::game::tutorial_layout
