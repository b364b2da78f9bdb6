#pragma once
// The coin rewards' pieces as the coins code reads them; the builders place each one at its
// index (checked when the scene is built).
namespace rv::game::reward_layout {

// dailyReward: the box; the box: its caption, the gift (the jumping picture and the place it
// jumps to) and the coins it throws.
inline constexpr int kBox = 0;
inline constexpr int kBoxGift = 1;
inline constexpr int kBoxCoins = 2;
inline constexpr int kGiftPicture = 0;
inline constexpr int kGiftOpenPlace = 1;

// watchAdShop: the coins that fly after a watched video.
inline constexpr int kWatchAdCoins = 0;

// A coin counter (the parent of coinCash): the coin the reward coins fly to.
inline constexpr int kCounterCoin = 0;

}  // namespace rv::game::reward_layout
