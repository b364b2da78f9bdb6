#pragma once
// The loading screen's children as the controller reads them; its builder places each one at
// its index (checked when the scene is built).
namespace rv::game::loading_layout {

// LoadingScreen: the house picture, the loading bar (a Scrollbar whose handle is the fill, with
// the percentage inside), the logo, a tip.
inline constexpr int kPicture = 0;
inline constexpr int kBar = 1;

}  // namespace rv::game::loading_layout
