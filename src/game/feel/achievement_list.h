#pragma once
// The game's achievements: what each asks of the player and the count it is measured by.
// Counts live in the preferences store under "Ach" keys, which the full restart keeps.
#include <array>
#include <string>
#include "game/core/pref_keys.h"

namespace rv {
class PrefsStore;
}

namespace rv::game {

enum class AchievementStat {
    Thrown,         // trash bags thrown away
    Mopped,         // dirt and mould patches mopped
    Wiped,          // windows wiped
    Plastered,      // walls plastered
    Moved,          // furniture put down somewhere new
    Houses,         // different houses finished
    ThriftyHouses,  // houses finished with one bought bucket at most
    BestToolLooks,  // the most looks owned of any one tool
    AllLooks,       // looks owned in the shop
    GiftStreak,     // days in a row the daily gift was collected
};

struct AchievementInfo {
    const char* id;     // part of its stored key: "AchEarned" + id
    const char* title;  // keys of the texts
    const char* text;
    AchievementStat stat;
    int goal;
};

inline constexpr std::array<AchievementInfo, 15> kAchievements{{
    {"Bag1", "award.bag1.title", "award.bag1.text", AchievementStat::Thrown, 1},
    {"Bag25", "award.bag25.title", "award.bag25.text", AchievementStat::Thrown, 25},
    {"Mop10", "award.mop10.title", "award.mop10.text", AchievementStat::Mopped, 10},
    {"Mop50", "award.mop50.title", "award.mop50.text", AchievementStat::Mopped, 50},
    {"Wipe5", "award.wipe5.title", "award.wipe5.text", AchievementStat::Wiped, 5},
    {"Wipe25", "award.wipe25.title", "award.wipe25.text", AchievementStat::Wiped, 25},
    {"Plaster5", "award.plaster5.title", "award.plaster5.text", AchievementStat::Plastered, 5},
    {"Plaster25", "award.plaster25.title", "award.plaster25.text", AchievementStat::Plastered, 25},
    {"Move10", "award.move10.title", "award.move10.text", AchievementStat::Moved, 10},
    {"House1", "award.house1.title", "award.house1.text", AchievementStat::Houses, 1},
    {"House4", "award.house4.title", "award.house4.text", AchievementStat::Houses, 4},
    {"Thrifty", "award.thrifty.title", "award.thrifty.text", AchievementStat::ThriftyHouses, 1},
    {"Looks4", "award.looks4.title", "award.looks4.text", AchievementStat::BestToolLooks, 4},
    {"Looks12", "award.looks12.title", "award.looks12.text", AchievementStat::AllLooks, 12},
    {"Gift7", "award.gift7.title", "award.gift7.text", AchievementStat::GiftStreak, 7},
}};

// Every stored key of the achievements starts with this.
inline constexpr const char* kAchievementKeyPrefix = pref::kAchievementPrefix;

// The stored key of a counted stat; empty for stats read from elsewhere (the shop, the gift).
std::string achievementCountKey(AchievementStat stat);
// The value of a stat as stored now.
int achievementStatValue(const PrefsStore& prefs, AchievementStat stat);

}  // namespace rv::game
