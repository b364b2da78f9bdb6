#pragma once
// The "House cleaned!" panel's children as the controller reads them; its builder places each
// one at its index (checked when the scene is built).
namespace rv::game::house_cleaned_layout {

// houseCleanedPanel: the title, the coins the house paid, the coin, a line, the button to the
// new job e-mail and the one that closes the card.
inline constexpr int kTitle = 0;
inline constexpr int kCoins = 1;
inline constexpr int kLine = 3;
inline constexpr int kReadJob = 4;
inline constexpr int kClose = 5;

// Keys of the line and the close button's label: after a house with a new job, and after the last one.
inline constexpr const char* kJobWaiting = "house_cleaned.job_waiting";
inline constexpr const char* kSeriesDone = "house_cleaned.series_done";
inline constexpr const char* kLater = "house_cleaned.later";
inline constexpr const char* kGoOn = "house_cleaned.go_on";
// The close button's place across the card's bottom: beside the read button, or alone.
inline constexpr float kCloseBesideX = 220.f;

}  // namespace rv::game::house_cleaned_layout
