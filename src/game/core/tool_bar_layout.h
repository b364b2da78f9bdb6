#pragma once
// The tools' objects as the tool code reads them; the builders place each one at its index
// (checked when the scene is built).
namespace rv::game::tool_bar_layout {

// The controller's own children: the held hands, mop and trowel.
inline constexpr int kHeldHands = 0;
inline constexpr int kHeldMop = 1;
inline constexpr int kHeldTrowel = 2;
inline constexpr int kHeldToolCount = 3;

// toolsPanel: the bucket button (above the bar, outside its row), the hands, mop and trowel
// buttons, the hint images.
inline constexpr int kBucketButton = 0;
inline constexpr int kHandsButton = 1;
inline constexpr int kMopButton = 2;
inline constexpr int kTrowelButton = 3;

// ImgForHint, the tool the prompt asks for: hands, mop, trowel.
inline constexpr int kHintHands = 0;
inline constexpr int kHintMop = 1;
inline constexpr int kHintTrowel = 2;

// dirt_Cleaning_PS: the puff of particles a finished patch gives off.
inline constexpr int kCleaningPuff = 0;

}  // namespace rv::game::tool_bar_layout
