#pragma once
// The coin rewards' pieces as the coins code reads them; the builders place each one at its
// index (checked when the scene is built).
namespace rv::game::reward_layout {

// dailyReward: the box, and the card that stands in its place once today's gift is taken;
// the box: its caption, the gift (the jumping picture and the place it jumps to), the coins it
// throws and the streak day it pays; the taken card: its line and the streak so far.
inline constexpr int kBox = 0;
inline constexpr int kGiftTaken = 1;
inline constexpr int kBoxGift = 1;
inline constexpr int kBoxCoins = 2;
inline constexpr int kBoxDay = 3;
inline constexpr int kTakenLine = 0;
inline constexpr int kTakenStreak = 1;
inline constexpr int kGiftPicture = 0;
inline constexpr int kGiftOpenPlace = 1;

// watchAdShop: the coins that fly after a watched video.
inline constexpr int kWatchAdCoins = 0;

// A coin counter (the parent of coinCash): the coin the reward coins fly to.
inline constexpr int kCounterCoin = 0;

}  // namespace rv::game::reward_layout
