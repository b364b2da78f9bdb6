#pragma once
// The rate prompt's children as the rate prompt reads them; its builder places each one at its
// index (checked when the scene is built).
namespace rv::game::rate_layout {

// ratePanel: the dim layer holds the card, whose first child holds the five stars in order.
inline constexpr int kCard = 0;
inline constexpr int kStars = 0;

}  // namespace rv::game::rate_layout
