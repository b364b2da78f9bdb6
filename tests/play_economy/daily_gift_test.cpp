// The daily gift on the main menu: once per local calendar day, a streak of days in a row that
// grows to seven and starts again after a missed day, paid and saved at once, on the real
// play scene across launches.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/pref_keys.h"
#include "game/economy/daily_gift.h"
#include "game/economy/integration_daily_rewards.h"
#include "game/economy/reward_layout.h"
#include "game/economy/shop_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::planDailyGift;

// Checks the rule for a due gift first as a plain function over dates, then through the menu of
// the running game. The Launch helper starts a session on a shared data folder, fixes its clock to
// a day and taps the box, so the stored day and streak pass from one launch to the next. The
// blocks of the long test therefore depend on their order, each one starting from what the last
// one paid. The final test uses a session of its own and leaves the gift untaken through a spell
// of play.
TEST(DailyGift, CalendarDecidesWhetherAGiftIsDueAndItsStreak) {
    struct Case {
        const char* what;
        // Days are written as year, month and day in one number, so 20270103 is 3 January 2027,
        // and 0 stands for no gift taken yet.
        int lastDay, lastStreak, today;
        bool due;
        int streak;
    };
    // Yesterday is found by the calendar and not by subtracting one: 20261231 and 20270101 are
    // 8870 apart yet follow each other, while 20280228 to 20280301 skips 29 February and gives
    // streak 1. A last day later than today is not due and keeps its streak. The streak is held at
    // 7, also when the stored one is 99.
    const Case cases[] = {
        {"never taken", 0, 0, 20270103, true, 1},
        {"taken today", 20270103, 2, 20270103, false, 2},
        {"taken yesterday", 20270102, 3, 20270103, true, 4},
        {"the seventh day in a row", 20270102, 6, 20270103, true, 7},
        {"past a week the top day stays", 20270102, 7, 20270103, true, 7},
        {"a day missed", 20270101, 5, 20270103, true, 1},
        {"across a new year", 20261231, 2, 20270101, true, 3},
        {"across a leap day", 20280228, 2, 20280301, true, 1},
        {"the day after a leap day", 20280229, 2, 20280301, true, 3},
        {"clock turned back a day", 20270103, 4, 20270102, false, 4},
        {"clock turned back a year", 20270103, 4, 20260103, false, 4},
        {"a damaged streak", 20270102, 99, 20270103, true, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const game::DailyGiftPlan p = planDailyGift(k.lastDay, k.lastStreak, k.today);
        EXPECT_EQ(p.due, k.due);
        EXPECT_EQ(p.streak, k.streak);
    }
}

// A launch of the game on the given local day, on a data folder kept between launches.
struct Launch {
    explicit Launch(DateTime day) : s(1, {}, "-gift") {
        // The lambda holds its own copy of the day, so the clock stands still for the whole launch
        // however many frames run.
        s.engine().get<Services>().localTime().setClock([day] { return day; });
        // The menu shows the gift as it is on that day (it reads the clock when it shows).
        gift().refresh();
    }
    game::rayCastSript& c() { return *s.controller(); }
    game::IntegrationDailyRewards& gift() {
        return *s.controller()->shopState().dailyReward->getComponent<game::IntegrationDailyRewards>();
    }
    Object* box() { return c().shopState().dailyReward->child(game::reward_layout::kBox); }
    Object* taken() { return c().shopState().dailyReward->child(game::reward_layout::kGiftTaken); }
    std::string takenLine() { return taken()->child(game::reward_layout::kTakenLine)->getComponent<Text>()->text; }
    // Taps the box and lets the coins land; returns what the balance gained.
    int open() {
        const int before = c().AppAmount();
        EXPECT_EQ(s.run("tap @\"RewardBoxPanel\"\n").status, 0) << s.lastOutput();
        // Taken before the wait below, so it measures what the tap paid at once and not what the
        // landing coins might add.
        const int paid = c().AppAmount() - before;
        EXPECT_FALSE(s.prefs().hasUnsavedChanges()) << "the gift is saved the moment it is paid";
        // Opening takes 0.5 seconds and the box hides 1.6 seconds later, so 2.5 seconds see the
        // whole animation through.
        s.seconds(2.5f);
        return paid;
    }
    testing::PlaySession s;
};

TEST(DailyGift, OneGiftADayWithAStreakAndNoSecondPayForATurnedBackClock) {
    // Tuesday's and Wednesday's launches are two minutes apart on either side of midnight. Both
    // must pay, which shows that the date counts and not the hours passed.
    const DateTime mon{2027, 1, 4, 9, 0, 0}, tue{2027, 1, 5, 23, 59, 0}, wed{2027, 1, 6, 0, 1, 0};
    const DateTime sat{2027, 1, 9, 12, 0, 0};
    // The folder name carries the process id, which can come round again. A stored gift day left
    // there by an earlier run could make the first launch find no gift due.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("renovara-play-DailyGift-" +
                                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                 "-gift-" + std::to_string(getpid())));
    DailyReward* daily = nullptr;
    int prizes[8] = {};
    {
        Launch l(mon);
        daily = &l.s.engine().get<Services>().dailyReward();
        // The amounts are copied out by day, with index 0 unused, because the service belongs to
        // this launch's engine and the pointer must not be used once the block ends.
        for (int d = 1; d <= 7; ++d) prizes[d] = daily->rewardOf(d).amount;
        const int start = l.c().AppAmount();
        EXPECT_TRUE(l.box()->activeInHierarchy());
        EXPECT_FALSE(l.taken()->activeSelf());
        EXPECT_EQ(l.open(), prizes[1]);
        EXPECT_EQ(l.c().AppAmount(), start + prizes[1]);
        EXPECT_EQ(l.c().shopState().Cash->text, std::to_string(l.c().AppAmount())) << "every coin counted in";
        EXPECT_EQ(l.s.prefs().getInt(game::pref::kDailyGiftDay), 20270104);
        EXPECT_EQ(l.s.prefs().getInt(game::pref::kDailyGiftStreak), 1);
        EXPECT_EQ(l.s.prefs().getInt(game::pref::kRewardTotal), prizes[1]);
        EXPECT_FALSE(l.box()->activeSelf());
        EXPECT_TRUE(l.taken()->activeInHierarchy());
        EXPECT_EQ(l.takenLine(), "Come back tomorrow");
        // The box is hidden by now, so the call goes straight to the paying code, which must
        // refuse by itself and not rely on the box being out of reach.
        l.c().GetReward();  // a second tap the same day
        l.s.seconds(2.f);
        EXPECT_EQ(l.c().AppAmount(), start + prizes[1]);
    }
    int balance = 0;
    {
        Launch l(mon);  // launched again the same day: no gift
        balance = l.c().AppAmount();
        l.s.seconds(1.f);
        EXPECT_FALSE(l.box()->activeSelf());
        EXPECT_TRUE(l.taken()->activeInHierarchy());
        l.c().GetReward();
        l.s.seconds(2.f);
        EXPECT_EQ(l.c().AppAmount(), balance) << "no pay on a second launch of the day";
    }
    for (DateTime day : {tue, wed}) {
        Launch l(day);
        EXPECT_TRUE(l.box()->activeInHierarchy());
        // Monday stored streak 1, so the 5th gives 2 and the 6th gives 3. The label on the box has
        // to show that number before the gift is opened.
        const int streak = day.day == 5 ? 2 : 3;
        EXPECT_EQ(l.box()->child(game::reward_layout::kBoxDay)->getComponent<Text>()->text,
                  "Day " + std::to_string(streak));
        EXPECT_EQ(l.open(), prizes[streak]);
        EXPECT_EQ(l.s.prefs().getInt(game::pref::kDailyGiftStreak), streak);
    }
    {
        Launch l(wed);  // left open on the menu past midnight
        EXPECT_FALSE(l.box()->activeSelf());
        // Only the clock moves here and refresh is not called, so the open menu has to notice the
        // new day by itself within the 1.5 seconds that follow.
        l.s.engine().get<Services>().localTime().setClock([] { return DateTime{2027, 1, 7, 0, 0, 5}; });
        l.s.seconds(1.5f);
        EXPECT_TRUE(l.box()->activeInHierarchy()) << "the new day's gift";
        // Wednesday's streak of 3 goes on to 4, though the game was not started again in between.
        EXPECT_EQ(l.open(), prizes[4]);
    }
    {
        Launch l(sat);  // Friday missed: the streak starts again
        EXPECT_EQ(l.open(), prizes[1]);
        EXPECT_EQ(l.s.prefs().getInt(game::pref::kDailyGiftStreak), 1);
        balance = l.c().AppAmount();
    }
    {
        Launch l(wed);  // the clock turned back to a day already paid, and before it
        EXPECT_FALSE(l.box()->activeSelf());
        l.c().GetReward();
        l.s.seconds(2.f);
        EXPECT_EQ(l.c().AppAmount(), balance);
        // The later day must stay stored. If the 6th replaced it, setting the clock forward again
        // would make the 9th due a second time.
        EXPECT_EQ(l.s.prefs().getInt(game::pref::kDailyGiftDay), 20270109);
        std::filesystem::remove_all(l.s.dataDir());
    }
}

TEST(DailyGift, AGiftNotTakenWaitsOnTheMenuAfterPlay) {
    testing::PlaySession s(1, [](PrefsStore& p) {
        p.setInt(game::pref::kTutorial, 1);
        p.setInt(game::pref::kRated, 1);
    });
    game::rayCastSript& c = *s.controller();
    Object* box = c.shopState().dailyReward->child(game::reward_layout::kBox);
    ASSERT_TRUE(box->activeInHierarchy());
    // Goes into play, pauses and returns to the main menu without touching the gift, all within
    // one session.
    ASSERT_EQ(s.run("press Tutorial\nwait 1.5\n"
                    "press pauseResumeButton\nframes 5\npress mainMenuButton\nframes 30\n")
                  .status,
              0)
        << s.lastOutput();
    EXPECT_TRUE(box->activeInHierarchy()) << "the untaken gift is still on the menu";
    const int before = c.AppAmount();
    EXPECT_EQ(s.run("tap @\"RewardBoxPanel\"\nwait 2.5\n").status, 0) << s.lastOutput();
    // Only a gain is asked for here, as the exact prizes are compared in the test across launches.
    EXPECT_GT(c.AppAmount(), before);
}

}  // namespace
}  // namespace rv
