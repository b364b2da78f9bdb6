#include "game/ui/start_over_keys.h"

#include <algorithm>
#include <array>

#include "game/feel/achievement_list.h"

namespace rv::game {
namespace {

// clang-format off
constexpr std::array<std::string_view, 22> kKept = {
    "Amount",                                                      // coins
    "Locks", "isPriceSet", "0", "1", "2", "IsToolSelected",        // bought and chosen looks
    "ActionIndicator", "Sound", "Music", "Vibrate", "isMusicOn",   // settings
    "LookSpeed", "InvertLook", "RenderScale", "ReduceMotion",      // look, motion and picture
    "TextScale",                                                   // the text size
    "Rated",                                                       // the rate prompt's answer
    "MY_REWARD_KEY", "DailyGiftDay", "DailyGiftStreak",            // daily gifts paid, the streak
    "NewPlayerSeconds",                                            // a player's first minutes
};
// clang-format on

}  // namespace

bool keptOnStartOver(std::string_view key) {
    // And every award's count and mark: what the player earned is not taken back.
    if (key.rfind(kAchievementKeyPrefix, 0) == 0) return true;
    return std::find(kKept.begin(), kKept.end(), key) != kKept.end();
}

}  // namespace rv::game
