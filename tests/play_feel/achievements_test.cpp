// Awards on the real play scene: what counts toward them, when they are earned, and that what
// was earned stays: saved at once, there after the program starts again, kept by START OVER.
#include <gtest/gtest.h>

#include <string>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/feel/achievements.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::AchievementStat;
using testing::PlaySession;

void skipIntro(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 2);
    p.setInt(game::pref::kRated, 1);
}

// The value the store file holds, read by a store of its own (what a new start would read).
int onDisk(PlaySession& s, const std::string& key) {
    PrefsStore fresh;
    fresh.open(s.prefs().path(), s.engine().log());
    return fresh.getInt(key, -1);
}

TEST(Achievements, EarnedAtTheGoalSavedAtOnceAndThereAfterANewStart) {
    {
        PlaySession s(1, skipIntro, "-keep");
        for (int i = 0; i < 9; ++i) game::achievements::count(s.engine(), AchievementStat::Moved);
        EXPECT_FALSE(game::achievements::earned(s.prefs(), 8));
        game::achievements::count(s.engine(), AchievementStat::Moved);
        EXPECT_TRUE(game::achievements::earned(s.prefs(), 8)) << "Home Stylist at 10 moves";
        EXPECT_EQ(onDisk(s, "AchEarnedMove10"), 1);
        EXPECT_EQ(onDisk(s, "AchMoved"), 10);
        EXPECT_SCENARIO(s,
                        "frames 2\nexpect type(Achievements).toastShowing\n"
                        "expect sounds.count(\"Sounds/Achievement\") == 1");
    }
    PlaySession again(1, {}, "-keep");
    EXPECT_TRUE(game::achievements::earned(again.prefs(), 8));
    EXPECT_EQ(again.prefs().getInt("AchMoved"), 10);
    // Not announced a second time.
    EXPECT_SCENARIO(again,
                    "wait 1\nexpect type(Achievements).toastShowing == false\n"
                    "expect sounds.count(\"Sounds/Achievement\") == 0");
}

TEST(Achievements, StatsReadFromTheShopAndTheDailyGiftAreEarnedWhileTheGameRuns) {
    PlaySession s(1, skipIntro);
    // Every mop look (items 4 to 7) but no other: one tool complete, six of twelve looks.
    s.prefs().setString(game::pref::kLocks, "0,1,1,1,0,0,0,0,0,1,1,1");
    s.prefs().setInt(game::pref::kDailyGiftStreak, 6);
    s.seconds(1.f);
    EXPECT_TRUE(game::achievements::earned(s.prefs(), 12)) << "Style Collector";
    EXPECT_FALSE(game::achievements::earned(s.prefs(), 13)) << "Full Wardrobe";
    EXPECT_FALSE(game::achievements::earned(s.prefs(), 14)) << "a six-day streak is not seven";
    s.prefs().setInt(game::pref::kDailyGiftStreak, 7);
    s.seconds(1.f);
    EXPECT_TRUE(game::achievements::earned(s.prefs(), 14));
    // A streak that breaks later takes nothing back.
    s.prefs().setInt(game::pref::kDailyGiftStreak, 1);
    s.seconds(1.f);
    EXPECT_TRUE(game::achievements::earned(s.prefs(), 14));
}

struct HouseCase {
    const char* name;
    int bucketsBought;
    bool thrifty;
};

class HouseFinished : public ::testing::TestWithParam<HouseCase> {};

TEST_P(HouseFinished, CountsEachHouseOnceAndThriftyWithOneBucketAtMost) {
    const HouseCase k = GetParam();
    PlaySession s(1, skipIntro);
    ASSERT_EQ(s.run("call play\nwait 1.5\n").status, 0) << s.lastOutput();
    game::rayCastSript& c = *s.controller();
    for (int i = 0; i < k.bucketsBought; ++i) game::achievements::bucketBought(c);
    // The house's last task.
    c.taskState().taskDone = c.taskState().totalTasks;
    game::achievements::taskDone(c, game::rayCastSript::TaskKind::Trash);
    EXPECT_EQ(s.prefs().getInt("AchHouses"), 1);
    EXPECT_EQ(game::achievements::earned(s.prefs(), 11), k.thrifty);
    // The same house again (played after a fresh start) is not a second house.
    game::achievements::houseFinished(c);
    EXPECT_EQ(s.prefs().getInt("AchHouses"), 1);
    EXPECT_TRUE(game::achievements::earned(s.prefs(), 9)) << "Job Done";
    EXPECT_FALSE(game::achievements::earned(s.prefs(), 10)) << "Every House Sparkles wants four";
}

INSTANTIATE_TEST_SUITE_P(Buckets, HouseFinished,
                         ::testing::Values(HouseCase{"None", 0, true}, HouseCase{"One", 1, true},
                                           HouseCase{"Two", 2, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Achievements, StartOverKeepsWhatWasEarnedAndCountedButNotTheHousesBuckets) {
    PlaySession s(1, skipIntro);
    ASSERT_EQ(s.run("call play\nwait 1.5\n").status, 0) << s.lastOutput();
    game::rayCastSript& c = *s.controller();
    for (int i = 0; i < 5; ++i) game::achievements::count(s.engine(), AchievementStat::Wiped);
    game::achievements::bucketBought(c);
    c.taskState().taskDone = c.taskState().totalTasks;
    game::achievements::taskDone(c, game::rayCastSript::TaskKind::Window);
    const std::string buckets = game::achievements::bucketsKey(c);
    ASSERT_TRUE(s.prefs().hasKey(buckets));
    c.Restart();
    s.frames(3);
    EXPECT_EQ(s.prefs().getInt("AchWiped"), 6);
    EXPECT_EQ(s.prefs().getInt("AchEarnedWipe5"), 1);
    EXPECT_EQ(s.prefs().getInt("AchEarnedHouse1"), 1);
    EXPECT_EQ(s.prefs().getString("AchHouseList"), "House 1-1/");
    EXPECT_FALSE(s.prefs().hasKey(buckets)) << "the house starts afresh";
    s.seconds(1.5f);
    EXPECT_EQ(s.prefs().getInt("AchEarnedWipe5"), 1);
}

}  // namespace
}  // namespace rv
