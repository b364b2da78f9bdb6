#include "game/ui/start_over_keys.h"

#include <algorithm>
#include <array>

#include "game/core/pref_keys.h"
#include "game/feel/achievement_list.h"

namespace rv::game {
namespace {

// clang-format off
constexpr std::array<std::string_view, 22> kKept = {
    pref::kAmount,                                                                 // coins
    pref::kLocks, pref::kIsPriceSet, pref::kToolLook[0], pref::kToolLook[1],       // bought and chosen looks
    pref::kToolLook[2], pref::kIsToolSelected,
    pref::kActionIndicator, pref::kSound, pref::kMusic, pref::kVibrate,            // settings
    pref::kIsMusicOn,
    pref::kLookSpeed, pref::kInvertLook, pref::kRenderScale, pref::kReduceMotion,  // look, motion and picture
    pref::kTextScale,                                                              // the text size
    pref::kRated,                                                                  // the rate prompt's answer
    pref::kRewardTotal, pref::kDailyGiftDay, pref::kDailyGiftStreak,               // daily gifts paid, the streak
    pref::kNewPlayerSeconds,                                                       // a player's first minutes
};
// clang-format on

}  // namespace

bool keptOnStartOver(std::string_view key) {
    // And every award's count and mark: what the player earned is not taken back.
    if (key.rfind(kAchievementKeyPrefix, 0) == 0) return true;
    return std::find(kKept.begin(), kKept.end(), key) != kKept.end();
}

}  // namespace rv::game
