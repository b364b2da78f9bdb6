#pragma once
// The "House cleaned!" panel's children as the controller reads them; its builder places each
// one at its index (checked when the scene is built).
namespace rv::game::house_cleaned_layout {

// houseCleanedPanel: the title, the coins the house paid, then the coin, a line and the buttons.
inline constexpr int kTitle = 0;
inline constexpr int kCoins = 1;

}  // namespace rv::game::house_cleaned_layout
