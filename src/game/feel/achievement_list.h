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
    const char* id;  // part of its stored key: "AchEarned" + id
    const char* title;
    const char* text;
    AchievementStat stat;
    int goal;
};

inline constexpr std::array<AchievementInfo, 15> kAchievements{{
    {"Bag1", "First Bag Out", "Throw away a trash bag", AchievementStat::Thrown, 1},
    {"Bag25", "Trash Hauler", "Throw away 25 trash bags", AchievementStat::Thrown, 25},
    {"Mop10", "Mop Hand", "Mop 10 patches of dirt", AchievementStat::Mopped, 10},
    {"Mop50", "Spotless Floors", "Mop 50 patches of dirt", AchievementStat::Mopped, 50},
    {"Wipe5", "Clear View", "Wipe 5 windows clean", AchievementStat::Wiped, 5},
    {"Wipe25", "Glass Master", "Wipe 25 windows clean", AchievementStat::Wiped, 25},
    {"Plaster5", "Smooth Operator", "Plaster 5 walls", AchievementStat::Plastered, 5},
    {"Plaster25", "Wall Doctor", "Plaster 25 walls", AchievementStat::Plastered, 25},
    {"Move10", "Home Stylist", "Move 10 pieces of furniture", AchievementStat::Moved, 10},
    {"House1", "Job Done", "Finish a house", AchievementStat::Houses, 1},
    {"House4", "Every House Sparkles", "Finish all four houses", AchievementStat::Houses, 4},
    {"Thrifty", "Waste Not", "Finish a house buying one bucket at most", AchievementStat::ThriftyHouses, 1},
    {"Looks4", "Style Collector", "Own every look of one tool", AchievementStat::BestToolLooks, 4},
    {"Looks12", "Full Wardrobe", "Own every look in the shop", AchievementStat::AllLooks, 12},
    {"Gift7", "Regular", "Collect the daily gift 7 days in a row", AchievementStat::GiftStreak, 7},
}};

// Every stored key of the achievements starts with this.
inline constexpr const char* kAchievementKeyPrefix = pref::kAchievementPrefix;

// The stored key of a counted stat; empty for stats read from elsewhere (the shop, the gift).
std::string achievementCountKey(AchievementStat stat);
// The value of a stat as stored now.
int achievementStatValue(const PrefsStore& prefs, AchievementStat stat);

}  // namespace rv::game
