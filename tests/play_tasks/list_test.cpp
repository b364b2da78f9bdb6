// The task list: rows, progress and pay, the room banner and the greeting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"
#include "platform/prefs/prefs_store.h"
#include "task_session.h"

namespace rv {
namespace {

using testing::Kind;
using testing::TaskSession;

// Builds the expected row keys from the task lists, kind by kind and room by room within a kind,
// then compares order, label and count of each row with them.
TEST(TaskList, OneRowPerRoomAndKindInBuildingOrder) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    t.load();
    std::vector<std::string> keys;
    for (Kind kind : game::kTaskKinds) {
        // A key is the kind's letter and the room's position in that kind's list, such as "d0".
        // The same room can therefore have a different number under another kind.
        const game::TaskLists l = game::taskLists(c, kind);
        for (size_t n = 0; n < l.parents.size(); ++n) keys.push_back(l.letter + std::to_string(n));
    }
    ASSERT_EQ(c.taskState().parentid, keys);
    ASSERT_EQ(c.taskState().tasks.size(), keys.size());
    struct Case {
        Kind kind;
        const char* label;
    };
    // Labels are compared character for character, spaces included, so they must match the text
    // the game writes.
    for (const Case& k :
         {Case{Kind::Trash, " - Throw Away Trash"}, Case{Kind::Dirt, " - Clean the Dirt"},
          Case{Kind::Window, " - Clean the Dirty Window "}, Case{Kind::Plaster, " - Paster the Wall"}}) {
        const game::TaskLists l = game::taskLists(c, k.kind);
        ASSERT_FALSE(l.parents.empty()) << l.letter;
        for (size_t n = 0; n < l.parents.size(); ++n) {
            Object* row = t.row(l.letter + std::to_string(n));
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->activeSelf());
            EXPECT_EQ(row->parent(), c.taskState().content.get());
            const std::string room = l.parents[n];
            // The part of the room name from the comma on is dropped: "Jrs Bedroom,20m" is shown
            // as "Jrs Bedroom". A name without a comma is used whole.
            EXPECT_EQ(TaskSession::text(row, 0), room.substr(0, room.find(',')) + k.label);
            EXPECT_EQ(TaskSession::text(row, 1), "0 / " + std::to_string(l.tasks[n]));
        }
    }
    EXPECT_EQ(TaskSession::text(t.row("d0"), 0).find(','), std::string::npos);
    EXPECT_FLOAT_EQ(t.fill(), 0.f);
    EXPECT_FALSE(t.finishedMarker());
}

// Finishes the items one at a time and checks the count, bar, marker, e-mail flag and money after
// each, so a wrong step is reported where it happens.
TEST(TaskList, EveryFinishedItemPaysAndMovesTheBarAndTheLastOneFinishesTheHouse) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    t.load();
    const auto items = t.items();
    const int total = c.taskState().totalTasks;
    // The loop below indexes the items up to the total, so the two numbers must agree first.
    ASSERT_EQ(static_cast<int>(items.size()), total);
    const int coins = c.AppAmount();
    for (int k = 1; k <= total; ++k) {
        t.finish(*items[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(c.taskState().taskDone, k);
        EXPECT_NEAR(t.fill(), static_cast<float>(k) / static_cast<float>(total), 1e-5f);
        // The marker and the e-mail flag may change only on the last item; with 12 items both stay
        // off through the 11th.
        EXPECT_EQ(t.finishedMarker(), k == total) << k;
        EXPECT_EQ(t.prefs().getInt(game::pref::kEmailGenerate), k == total ? 1 : 0) << k;
        // Ten coins an item, counted from the starting amount: after the third item it is 30 more.
        EXPECT_EQ(c.AppAmount(), coins + 10 * k);
        EXPECT_EQ(c.shopState().Cash->text, std::to_string(c.AppAmount()));
        EXPECT_EQ(c.shopState().coinCash->text, std::to_string(c.AppAmount()));
    }
    // The lists are read afresh here, to check that the counts per room add up as well as the
    // overall one.
    for (Kind kind : game::kTaskKinds) {
        const game::TaskLists l = game::taskLists(c, kind);
        EXPECT_EQ(l.done, l.tasks) << l.letter;
    }
}

// The second finish of the same item must change neither the overall count, the pay nor the room's
// own count.
TEST(TaskList, AFinishedItemCountsOnce) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    t.load();
    Object* item = t.items(Kind::Trash).at(0);
    const int coins = c.AppAmount();
    t.finish(*item);
    t.finish(*item);
    EXPECT_EQ(c.taskState().taskDone, 1);
    EXPECT_EQ(c.AppAmount(), coins + 10);
    // The room's counter is found by its position in the trash list, since the counts are kept in
    // the same order as the rooms.
    const int i = game::roomIndex(game::taskLists(c, Kind::Trash), item->parent()->name());
    EXPECT_EQ(c.taskState().trashBagScript_tasksDone.at(static_cast<size_t>(i)), 1);
}

// An unknown house name gives a list with no tasks. Zero done of zero would be NaN as a plain
// division, so the bar is checked for that and must read full.
TEST(TaskList, AHouseWithoutTasksShowsFullAndFinished) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    c.mailState().HouseName = "Empty House";
    c.LoadAllTasks();
    EXPECT_EQ(c.taskState().totalTasks, 0);
    EXPECT_FALSE(std::isnan(t.fill()));
    EXPECT_FLOAT_EQ(t.fill(), 1.f);
    EXPECT_TRUE(t.finishedMarker());
}

TEST(TaskList, TheRoomBannerWaitsForEveryKindOfTheRoom) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    t.load();
    // The bedroom always has dirt and a window, so at least two kinds.
    const std::string room = "Jrs Bedroom,20m";
    // The room's items are gathered across all kinds before any is finished, so the last index is
    // known to be the room's last job.
    std::vector<Object*> here;
    for (Object* o : t.items())
        if (o->parent()->name() == room) here.push_back(o);
    ASSERT_GE(here.size(), 2u);
    for (size_t k = 0; k < here.size(); ++k) {
        t.finish(*here[k]);
        const bool last = k + 1 == here.size();
        // The banner must stay hidden through all earlier items, even when one kind in the room is
        // already complete.
        EXPECT_EQ(c.taskState().TaskCompleteNotify->activeSelf(), last) << k;
        // A row shows finished exactly when its kind is done in the room.
        for (Kind kind : game::kTaskKinds) {
            const game::TaskLists l = game::taskLists(c, kind);
            const int i = game::roomIndex(l, room);
            // A negative index means that the room has no row for this kind, so there is nothing
            // to compare.
            if (i < 0) continue;
            const size_t at = static_cast<size_t>(i);
            auto* image = t.row(l.letter + std::to_string(i))->getComponent<Image>();
            // Compares both ways: the finished sprite must be there when the counts match and must
            // not be there before.
            EXPECT_EQ(image->sprite == c.taskState().OnTasksComplete, l.done[at] == l.tasks[at])
                << l.letter << " after " << k;
        }
    }
    EXPECT_EQ(c.taskState().TaskCompleteNotify->getComponentInChildren<Text>(true)->text,
              "Tasks in Jrs Bedroom are Completed");
    // It slides in, shrinks away and waits below for the next room.
    t.s.seconds(3.5f);
    // Position and scale are both back at their resting values, so the banner can be used again
    // for another room.
    EXPECT_NEAR(c.taskState().TaskCompleteNotify->transform().position().y, -150.f, 1e-3f);
    EXPECT_NEAR(c.taskState().TaskCompleteNotify->transform().localScale().x, 1.f, 1e-4f);
}

// Runs the same steps in two fresh sessions that differ only in the canShowGreetings flag, so a
// difference in the greeting comes from that flag.
TEST(TaskList, AFinishedRowGreetsOnlyOnceThePlayerHasActed) {
    for (bool acted : {false, true}) {
        SCOPED_TRACE(acted ? "acted" : "not acted");
        TaskSession t;
        game::rayCastSript& c = t.ctl();
        t.load();
        // Set after loading and before the first item is finished, so that it holds for the whole
        // row.
        c.taskState().canShowGreetings = acted;
        // Finish one room's trash row.
        const game::TaskLists l = game::taskLists(c, Kind::Trash);
        ASSERT_FALSE(l.parents.empty());
        const std::string room = l.parents[0];
        for (Object* o : t.items(Kind::Trash))
            if (o->parent()->name() == room) t.finish(*o);
        // The list was fetched before the items were finished, so this relies on its done counts
        // following the live state and not being a snapshot.
        ASSERT_EQ(l.done[0], l.tasks[0]);
        t.s.seconds(0.3f);
        // Looks while the greeting is at full size; without the flag it must still have scale
        // zero.
        EXPECT_NEAR(c.taskState().greetings->transform().localScale().x, acted ? 1.f : 0.f, 0.05f);
        // The particles are found by position, as the second child of the controller's parent, so
        // the order of those children matters here.
        Object* particles = c.object().parent()->child(1);
        EXPECT_EQ(particles->getComponentInChildren<ParticleSystem>(true)->isPlaying(), acted);
        if (acted) {
            auto sprite = c.taskState().greetings->getComponent<Image>()->sprite;
            ASSERT_GE(c.taskState().greetingSprites.size(), 5u);
            // The sprite must be one of the first five. The search ends there, so a later one
            // counts as not found; the size check above keeps that range valid.
            EXPECT_NE(
                std::find(c.taskState().greetingSprites.begin(), c.taskState().greetingSprites.begin() + 5, sprite),
                c.taskState().greetingSprites.begin() + 5);
        }
        // By 1.3 seconds in all, the greeting must have shrunk away again, and in the other run it
        // must not have appeared late.
        t.s.seconds(1.f);
        EXPECT_NEAR(c.taskState().greetings->transform().localScale().x, 0.f, 1e-4f);
    }
}

}  // namespace
}  // namespace rv
