/*
 * Reads the present value of an achievement's statistic from the store and writes nothing. Counted
 * statistics are read under the key from achievementCountKey; the two looks figures are worked out
 * from the shop's lock flags, and the gift streak comes from the daily gift's own entry.
 */
#include "game/feel/achievement_list.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "game/core/pref_keys.h"
#include "platform/prefs/prefs_store.h"

namespace rv::game {

namespace {

// The shop's lock flags ("0" owned), four looks a tool.
std::vector<bool> ownedLooks(const PrefsStore& prefs) {
    std::vector<bool> out;
    std::stringstream in(prefs.getString(pref::kLocks, ""));
    std::string flag;
    while (std::getline(in, flag, ',')) out.push_back(flag == "0");
    return out;
}

}  // namespace

std::string achievementCountKey(AchievementStat stat) {
    switch (stat) {
        case AchievementStat::Thrown: return pref::kAchThrown;
        case AchievementStat::Mopped: return pref::kAchMopped;
        case AchievementStat::Wiped: return pref::kAchWiped;
        case AchievementStat::Plastered: return pref::kAchPlastered;
        case AchievementStat::Moved: return pref::kAchMoved;
        case AchievementStat::Houses: return pref::kAchHouses;
        case AchievementStat::ThriftyHouses: return pref::kAchThriftyHouses;
        // BestToolLooks, AllLooks and GiftStreak have no counter; achievementStatValue handles
        // them before it asks for a key.
        default: return {};
    }
}

int achievementStatValue(const PrefsStore& prefs, AchievementStat stat) {
    switch (stat) {
        case AchievementStat::BestToolLooks: {
            const std::vector<bool> owned = ownedLooks(prefs);
            int best = 0;
            for (size_t tool = 0; tool * 4 < owned.size(); ++tool) {
                int n = 0;
                // Flags 0,0,1,1,0,0,0,1,0,1,1,1 give 2, 3 and 1, so best is 3. The min keeps a
                // short last group inside the list.
                for (size_t k = tool * 4; k < std::min(owned.size(), tool * 4 + 4); ++k) n += owned[k] ? 1 : 0;
                best = std::max(best, n);
            }
            return best;
        }
        case AchievementStat::AllLooks: {
            const std::vector<bool> owned = ownedLooks(prefs);
            return static_cast<int>(std::count(owned.begin(), owned.end(), true));
        }
        // After a missed day this still shows the last gift's streak, until the next gift is
        // taken.
        case AchievementStat::GiftStreak: return std::max(0, prefs.getInt(pref::kDailyGiftStreak, 0));
        default: return std::max(0, prefs.getInt(achievementCountKey(stat), 0));
    }
}

}  // namespace rv::game
