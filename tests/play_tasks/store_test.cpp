// The task lists in the preferences store: encoding, keys per house visit, clearing, and
// stored counts that are not whole numbers.
#include <gtest/gtest.h>

#include "game/mail/mail_state.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"
#include "platform/prefs/prefs_store.h"
#include "task_session.h"

namespace rv {
namespace {

using testing::Kind;
using testing::TaskSession;

// The lists are set by hand to pin the exact stored text, then one bag is finished, and finally
// the memory is cleared and filled again from the store.
TEST(TaskStore, TrashListsRoundTripInTheStoredEncoding) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    // Two rooms of a small house of our own, the first with two bags.
    Object& house = t.engine().createObject("Fixture");
    Object& hall = t.engine().createObject("Hall", &house);
    t.engine().createObject("Living Area", &house);
    Object& bag = t.engine().createObject("TrashBag1", &hall);
    // House name and job number frame the list keys: "House 1", then "t_parents", then -1 gives
    // "House 1t_parents-1".
    c.mailState().HouseName = "House 1";
    c.mailState().OpenedEmail = -1;
    // The three lists are parallel: position 0 is the hall with 2 bags and none done, position 1
    // the living area with 1 bag.
    c.taskState().trashBagScript_parents = {"Hall", "Living Area"};
    c.taskState().trashBagScript_task = {2, 1};
    c.taskState().trashBagScript_tasksDone = {0, 0};
    c.taskState().totalTasks = 3;
    c.SaveAllTasks();
    // Each entry is followed by a slash, including the last, so two entries give two slashes.
    EXPECT_EQ(t.prefs().getString("House 1t_parents-1"), "Hall/Living Area/");
    EXPECT_EQ(t.prefs().getString("House 1t_tasks-1"), "2/1/");
    EXPECT_EQ(t.prefs().getString("House 1t_TD-1"), "0/0/");
    EXPECT_EQ(t.prefs().getInt("TotalTasksHouse 1-1", -1), 3);
    // A kind without tasks is three empty strings.
    for (const char* key : {"House 1p_parents-1", "House 1p_tasks-1", "House 1p_TD-1"}) {
        // An empty string and a missing key could look alike when read, so the key's presence is
        // tested and the read uses a fallback that differs from empty.
        EXPECT_TRUE(t.prefs().hasKey(key)) << key;
        EXPECT_EQ(t.prefs().getString(key, "absent"), "") << key;
    }

    // The bag's parent is the hall, so the done count at position 0 goes from 0 to 1 and the other
    // stays. The store must show it with no further call to SaveAllTasks.
    c.completeTask(Kind::Trash, &bag);
    EXPECT_EQ(t.prefs().getString("House 1t_TD-1"), "1/0/");
    // The key is made of bag, room, house object, house name and job. A stored 0 marks the bag as
    // out of the job.
    EXPECT_EQ(t.prefs().getInt("TrashBag1HallFixtureHouse 1-1", -1), 0);
    EXPECT_FALSE(bag.activeSelf());
    EXPECT_EQ(t.prefs().getInt("TotalTaskDoneHouse 1-1", -1), 1);

    // Clearing first makes sure the values checked below come from the store and are not left over
    // in memory.
    c.ClearTasks();
    c.LoadAllTasks();
    EXPECT_EQ(c.taskState().trashBagScript_parents, (std::vector<std::string>{"Hall", "Living Area"}));
    EXPECT_EQ(c.taskState().trashBagScript_task, (std::vector<int>{2, 1}));
    EXPECT_EQ(c.taskState().trashBagScript_tasksDone, (std::vector<int>{1, 0}));
    // An empty stored string must read back as no rooms, not as one room with an empty name.
    EXPECT_TRUE(c.taskState().plaster_parents.empty());
    EXPECT_EQ(c.taskState().taskDone, 1);
    EXPECT_EQ(c.taskState().totalTasks, 3);
}

// The same house is visited for job -1, then for job 2, then for -1 again. Work done in the second
// job must not touch the keys of the first.
TEST(TaskStore, AnotherJobInTheSameHouseKeepsItsOwnKeys) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    t.load(0, -1);
    t.finish(*t.items().at(0));
    t.leave();
    const std::string ownRooms = t.prefs().getString("House 1d_parents-1");
    const std::string ownDone = t.prefs().getString("House 1d_TD-1");
    // Which kind the first item has depends on the order of the house, so the done strings of all
    // four kinds are joined. The comparison further down must join them in the same order: t, w,
    // p, d.
    const auto ownDoneStrings = t.prefs().getString("House 1t_TD-1") + t.prefs().getString("House 1w_TD-1") +
                                t.prefs().getString("House 1p_TD-1") + ownDone;

    t.load(0, 2);
    EXPECT_EQ(c.taskState().taskDone, 0);
    EXPECT_TRUE(t.prefs().hasKey("House 1d_parents2"));
    // The key ends in "House 1" followed by the job number 2.
    EXPECT_TRUE(t.prefs().hasKey("TotalTasksHouse 12"));
    for (Object* o : t.items({}, true)) EXPECT_EQ(c.taskObjectKey(o).back(), '2');
    t.finish(*t.items().at(0));
    t.leave();
    EXPECT_EQ(t.prefs().getString("House 1d_parents-1"), ownRooms);
    EXPECT_EQ(t.prefs().getString("House 1t_TD-1") + t.prefs().getString("House 1w_TD-1") +
                  t.prefs().getString("House 1p_TD-1") + t.prefs().getString("House 1d_TD-1"),
              ownDoneStrings);

    // Back in the first job, its one finished item is counted again, while the item finished for
    // job 2 is not.
    t.load(0, -1);
    EXPECT_EQ(c.taskState().taskDone, 1);
}

TEST(TaskStore, ClearTasksEmptiesEverythingButKeepsTheStoreAndTheRowTemplate) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    // A row template kept under the row holder itself must outlive the rows.
    c.taskState().prefabText->setParent(c.taskState().content.get(), false);
    t.load();
    // There must be rows to remove, or the checks after clearing would prove nothing.
    ASSERT_FALSE(c.taskState().tasks.empty());
    const std::string stored = t.prefs().getString("House 1w_parents-1");
    c.ClearTasks();
    // A frame passes before the children are counted, as in leave() after it destroys the house
    // copy.
    t.s.frames(1);
    for (Kind kind : game::kTaskKinds) {
        const game::TaskLists l = game::taskLists(c, kind);
        EXPECT_TRUE(l.parents.empty() && l.tasks.empty() && l.done.empty()) << l.letter;
    }
    EXPECT_TRUE(c.taskState().tasks.empty());
    EXPECT_TRUE(c.taskState().parentid.empty());
    EXPECT_EQ(c.taskState().taskDone, 0);
    EXPECT_EQ(c.taskState().totalTasks, 0);
    ASSERT_TRUE(c.taskState().prefabText);
    // The rows were siblings of the template under the same holder, so exactly one child left
    // means that they are gone and the template is not.
    EXPECT_EQ(c.taskState().content->childCount(), 1);
    // Clearing concerns memory only. A player who returns to the house still finds the stored
    // lists.
    EXPECT_EQ(t.prefs().getString("House 1w_parents-1"), stored);
}

// The dirt counts of one room, with one of its patches done, stored wrongly and loaded again.
TEST(TaskStore, CountsThatAreNotWholeNumbersAreRebuiltFromTheHouse) {
    struct Case {
        const char* name;
        const char* tasks;  // the room's piece; "" ends the string before it; null keeps it
        const char* done;
        bool keepsProgress;  // the sound count was enough to keep the room's done count
    };
    // Each case damages the counts of one room. While one of the two counts is sound the room's
    // progress can be kept; when both are unreadable only the work still open is known.
    const Case cases[] = {
        {"task count not a number", "x2", nullptr, true},
        {"done count not a number", nullptr, "one", true},
        {"done count missing", nullptr, "", true},
        {"negative done count", nullptr, "-1", true},
        {"done above the task count", nullptr, "9", true},
        {"task count too large for an int", "99999999999", nullptr, true},
        {"both not numbers", "?", "?", false},
    };
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    t.load();
    const std::string room = "Jrs Bedroom,20m";  // Dirt1 there is in every job
    // The position is found while the lists are loaded, since leave() clears them. It is used
    // later to pick the piece of the stored strings to damage.
    int at = game::roomIndex(game::taskLists(c, Kind::Dirt), room);
    ASSERT_GE(at, 0);
    Object* patch = nullptr;
    for (Object* o : t.items(Kind::Dirt))
        if (o->parent()->name() == room) patch = o;
    t.finish(*patch);
    const int tasks = c.taskState().dirt_task[static_cast<size_t>(at)];
    // One patch has been finished, so this many remain. This number has to survive every kind of
    // damage.
    const int pending = tasks - 1;
    t.leave();
    const std::string goodTasks = t.prefs().getString("House 1d_tasks-1");
    const std::string goodDone = t.prefs().getString("House 1d_TD-1");
    const std::vector<std::string> roomsBefore = game::splitList(t.prefs().getString("House 1d_parents-1"));

    // Rebuilds a stored string with the room's piece swapped. If the room is at position 1 of
    // "2/3/1/", the piece "x2" gives "2/x2/1/", an empty piece gives "2/", and null gives the
    // string back unchanged.
    auto replaced = [&](const std::string& stored, const char* piece) {
        std::vector<std::string> pieces = game::splitList(stored);
        std::string out;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool here = static_cast<int>(i) == at;
            if (here && piece && !*piece) break;  // the string ends early
            out += (here && piece ? std::string(piece) : pieces[i]) + "/";
        }
        return out;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        t.prefs().setString("House 1d_tasks-1", replaced(goodTasks, k.tasks));
        t.prefs().setString("House 1d_TD-1", replaced(goodDone, k.done));
        t.load();
        const game::TaskLists l = game::taskLists(c, Kind::Dirt);
        ASSERT_EQ(l.parents, roomsBefore);
        ASSERT_EQ(l.tasks.size(), l.parents.size());
        ASSERT_EQ(l.done.size(), l.parents.size());
        const size_t i = static_cast<size_t>(at);
        // If the room had 3 patches with 1 done, 2 are open. A case that keeps progress must give
        // 1 of 3, and the case with both counts lost must give 0 of 2.
        EXPECT_EQ(l.tasks[i] - l.done[i], pending) << "what is left in the room can still be finished";
        EXPECT_EQ(l.done[i], k.keepsProgress ? 1 : 0);
        // Ending the done string early also drops the counts of the rooms after the damaged one,
        // so every room is checked.
        for (size_t j = 0; j < l.parents.size(); ++j) EXPECT_LE(l.done[j], l.tasks[j]);
        // The repair is stored at once, so the next load reads whole numbers again.
        EXPECT_EQ(t.prefs().getString("House 1d_tasks-1"), game::encodeList(l.tasks));
        t.leave();
        // The sound strings go back after leave(), because leave() stores the repaired lists and
        // would overwrite them.
        t.prefs().setString("House 1d_tasks-1", goodTasks);
        t.prefs().setString("House 1d_TD-1", goodDone);
    }
}

// The room in memory and the same room in the store must merge into one entry with added counts:
// Kitchen has 1 new task and 3 stored with 2 done, which makes 4 with 2 done.
TEST(TaskStore, ARoomStoredAndRegisteredAgainIsListedOnce) {
    TaskSession t;
    game::rayCastSript& c = t.ctl();
    // A new item registered its room just now; the store lists that room already.
    c.mailState().HouseName = "House 9";
    c.taskState().dirt_parents = {"Kitchen"};
    c.taskState().dirt_task = {1};
    c.taskState().dirt_tasksDone = {0};
    t.prefs().setString("House 9d_parents-1", "Bath/Kitchen/");
    t.prefs().setString("House 9d_tasks-1", "2/3/");
    t.prefs().setString("House 9d_TD-1", "1/2/");
    c.LoadDirtTasks();
    // Rooms already in memory keep their place and stored rooms not yet listed follow, so Bath
    // comes second although it is first in the store. The counts must follow the same order.
    EXPECT_EQ(c.taskState().dirt_parents, (std::vector<std::string>{"Kitchen", "Bath"}));
    EXPECT_EQ(c.taskState().dirt_task, (std::vector<int>{4, 2}));
    EXPECT_EQ(c.taskState().dirt_tasksDone, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace rv
