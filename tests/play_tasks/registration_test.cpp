// Work items deciding, once per house and job, whether they are in the job, and registering.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "game/mail/mail_state.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/mesh_renderer.h"
#include "task_session.h"

namespace rv {
namespace {

using testing::Kind;
using testing::TaskSession;

// A work item's room is its direct parent. That name goes into the item's stored key and into the
// room lists.
std::string roomOf(const Object& o) { return o.parent()->name(); }

// The house templates are examined as they stand, with no house loaded. Tag and component must
// agree in both directions: a tagged item has the matching component, and an object without a task
// tag has none.
TEST(TaskHooks, EveryWorkItemOfEveryTemplateCarriesItsTaskComponent) {
    TaskSession t;
    const std::map<std::string, Kind> byTag = {
        {"TRASH BAG", Kind::Trash}, {"mould", Kind::Dirt}, {"dirtWindow", Kind::Window}, {"DryWall", Kind::Plaster}};
    for (const Ref<Object>& house : t.ctl().mailState().houses) {
        std::set<Kind> seen;
        t.engine().visit([&](Object& o) {
            // The visit also hands over objects outside this house, so those are passed over
            // first.
            if (!o.isChildOf(*house)) return true;
            auto tagged = byTag.find(o.tag());
            auto kind = testing::kindOf(o);
            if (tagged == byTag.end()) {
                EXPECT_FALSE(kind) << o.name() << " has a task component but no task tag";
                return true;
            }
            // kind is an optional, and an empty one never equals a Kind, so a tagged item without
            // a component fails here too.
            EXPECT_EQ(kind, tagged->second) << house->name() << " " << o.name();
            seen.insert(tagged->second);
            if (auto* m = o.getComponent<game::mouldScript>()) {
                EXPECT_EQ(m->Material.size(), 3u);
                // One component serves both mould and dirt patches, and the object's name decides
                // which looks it must carry. rfind with position 0 tests for a prefix: "Mould1"
                // needs names that begin with "Textures/Mould", "Dirt1" ones that begin with
                // "Textures/Dirt".
                const bool mould = o.name().rfind("Mould", 0) == 0;
                for (auto& look : m->Material)
                    EXPECT_EQ(look->name.rfind(mould ? "Textures/Mould" : "Textures/Dirt", 0), 0u) << look->name;
            }
            if (auto* w = o.getComponent<game::plastingScript>()) {
                EXPECT_EQ(w->texture.size(), 3u);
            }
            return true;
        });
        // The set holds each kind once however many items there are, so 4 means that this house
        // has work of every kind.
        EXPECT_EQ(seen.size(), 4u) << house->name();
    }
}

TEST(TaskHooks, AlwaysOnComesFromTheHouseFile) {
    TaskSession t;
    Object* room = t.ctl().mailState().houses.at(0)->findChild("Jrs Bedroom,20m");
    ASSERT_NE(room, nullptr);
    struct Case {
        const char* item;
        bool alwaysOn;
    };
    // One item that is always on and one that is not are checked for each component, so a value
    // fixed the same for all items could not pass.
    for (const Case& k : {Case{"Dirt1", true}, Case{"Mould1", false}}) {
        auto* m = room->findChild(k.item)->getComponent<game::mouldScript>();
        ASSERT_NE(m, nullptr) << k.item;
        EXPECT_EQ(m->AlwaysON, k.alwaysOn) << k.item;
    }
    for (const Case& k : {Case{"Window1", true}, Case{"Window2", false}}) {
        auto* w = room->findChild(k.item)->getComponent<game::windowCleanScript>();
        ASSERT_NE(w, nullptr) << k.item;
        EXPECT_EQ(w->AlwaysON, k.alwaysOn) << k.item;
    }
}

TEST(TaskObjects, FirstLoadRollsStoresAndCountsEveryActiveItemInItsRoom) {
    TaskSession t;
    t.load();
    game::rayCastSript& c = t.ctl();
    // Inactive items are included because those left out of the job must have their decision
    // stored as well.
    const auto all = t.items({}, true);
    std::map<std::pair<Kind, std::string>, int> counted;
    int active = 0;
    for (Object* o : all) {
        const std::string key = c.taskObjectKey(o);
        // The key joins item name, room, name of the copy, house name and job. "Dirt1" gives
        // "Dirt1Jrs Bedroom,20mHouse 1(Clone)House 1-1", where the final -1 is the job number.
        EXPECT_EQ(key, o->name() + roomOf(*o) + "House 1(Clone)" + "House 1" + "-1");
        // The fallback of -5 is neither 0 nor 1, so a key that was never stored fails instead of
        // passing as an inactive item.
        EXPECT_EQ(t.prefs().getInt(key, -5), o->activeSelf() ? 1 : 0) << key;
        auto* m = o->getComponent<game::mouldScript>();
        auto* w = o->getComponent<game::windowCleanScript>();
        // Items marked as always on must be active whatever the roll gave. Only dirt and window
        // components are asked for this mark.
        if ((m && m->AlwaysON) || (w && w->AlwaysON)) {
            EXPECT_TRUE(o->activeSelf()) << key;
        }
        if (m) {
            // Its look is the one stored under its name, shared until a fade takes a copy.
            const int look = t.prefs().getInt(o->name() + "mould_index", -1);
            ASSERT_GE(look, 0);
            EXPECT_EQ(o->getComponent<MeshRenderer>()->sharedMaterial(), m->Material.at(static_cast<size_t>(look)));
        }
        if (auto* p = o->getComponent<game::plastingScript>()) {
            // A wall that has just entered the job has a stored plaster state of 0. The fallback
            // of -5 again tells this apart from a missing key.
            EXPECT_EQ(t.prefs().getInt("isPlasted" + key, -5), 0);
            // The look is stored under the item's name without room or house, so walls with the
            // same name share one look.
            const int look = t.prefs().getInt(o->name() + "dryWall_index", -1);
            ASSERT_GE(look, 0);
            EXPECT_EQ(o->getComponent<MeshRenderer>()->material()->mainTexture(),
                      p->texture.at(static_cast<size_t>(look)));
        }
        if (!o->activeSelf()) continue;
        ++active;
        // Counting goes by kind and room together, since one room can hold several kinds and each
        // has its own list.
        ++counted[{*testing::kindOf(*o), roomOf(*o)}];
    }
    // At least one item must be in the job and at least one out of it, otherwise one outcome of
    // the decision would go untested.
    EXPECT_GT(active, 0);
    EXPECT_LT(active, static_cast<int>(all.size()));
    EXPECT_EQ(c.taskState().totalTasks, active);
    int listed = 0;
    for (Kind kind : game::kTaskKinds) {
        const game::TaskLists l = game::taskLists(c, kind);
        ASSERT_EQ(l.tasks.size(), l.parents.size());
        ASSERT_EQ(l.done.size(), l.parents.size());
        for (size_t i = 0; i < l.parents.size(); ++i) {
            EXPECT_EQ(l.tasks[i], (counted[{kind, l.parents[i]}])) << l.letter << " " << l.parents[i];
            EXPECT_EQ(l.done[i], 0);
            // The sum closes a gap in the check by room: an active item whose room is missing from
            // the lists would not be noticed there, but it makes this sum smaller than the active
            // count.
            listed += l.tasks[i];
        }
    }
    EXPECT_EQ(listed, active);
}

// The first load decides and registers, and the second must only read. If items registered again,
// a room with 3 patches would be counted as 6. This is tried within one session and across two
// sessions that share stored data.
TEST(TaskObjects, SecondLoadKeepsTheSameItemsAndRegistersNothing) {
    struct Case {
        const char* name;
        bool nextRun;
    };
    for (const Case& k : {Case{"same run", false}, Case{"next run", true}}) {
        SCOPED_TRACE(k.name);
        std::set<std::string> firstActive;
        std::vector<std::string> firstRooms;
        std::vector<int> firstCounts;
        int firstTotal = 0;
        auto snapshot = [&](TaskSession& t, std::set<std::string>& active) {
            // Items are recorded by key because the second load makes new objects, so pointers
            // could not be compared.
            for (Object* o : t.items()) active.insert(t.ctl().taskObjectKey(o));
        };
        // Both sessions are given the same folder tag so that the second finds what the first
        // stored. The store is emptied first, in case an earlier run left data there.
        auto t = std::make_unique<TaskSession>(std::function<void(PrefsStore&)>{}, "-loads");
        t->prefs().deleteAll();
        t->load();
        snapshot(*t, firstActive);
        firstRooms = t->ctl().taskState().dirt_parents;
        firstCounts = t->ctl().taskState().dirt_task;
        firstTotal = t->ctl().taskState().totalTasks;
        t->leave();
        if (k.nextRun) {
            // The old session is destroyed before the new one is built. A plain assignment would
            // build the new one first, and two sessions would be using the same folder at once.
            t.reset();
            t = std::make_unique<TaskSession>(std::function<void(PrefsStore&)>{}, "-loads");
        }
        t->load();
        std::set<std::string> again;
        snapshot(*t, again);
        EXPECT_EQ(again, firstActive);
        EXPECT_EQ(t->ctl().taskState().dirt_parents, firstRooms);
        EXPECT_EQ(t->ctl().taskState().dirt_task, firstCounts);
        EXPECT_EQ(t->ctl().taskState().totalTasks, firstTotal);
        // The path is copied while the session still exists, and the folder is removed only after
        // the session is gone.
        const std::string folder = t->s.dataDir();
        t.reset();
        std::filesystem::remove_all(folder);
    }
}

TEST(TaskObjects, FinishedItemsStayGoneOnTheNextLoad) {
    TaskSession t;
    t.load();
    game::rayCastSript& c = t.ctl();
    const int total = c.taskState().totalTasks;
    auto bags = t.items(Kind::Trash);
    auto walls = t.items(Kind::Plaster);
    ASSERT_FALSE(bags.empty());
    ASSERT_FALSE(walls.empty());
    // Names are copied because leave() destroys the house copy, after which the pointers in bags
    // and walls must not be used. The new copies are looked up by these names.
    const std::string bag = bags[0]->name(), bagRoom = roomOf(*bags[0]);
    const std::string wall = walls[0]->name(), wallRoom = roomOf(*walls[0]);
    t.finish(*bags[0]);
    t.finish(*walls[0]);
    t.leave();
    Object& house = t.load();
    Object* bagAgain = house.findChild(bagRoom)->findChild(bag);
    Object* wallAgain = house.findChild(wallRoom)->findChild(wall);
    EXPECT_FALSE(bagAgain->activeSelf());
    EXPECT_FALSE(wallAgain->activeSelf());
    // A finished wall comes back without its task tag as well as inactive.
    EXPECT_EQ(wallAgain->tag(), "Untagged");
    EXPECT_EQ(c.taskState().taskDone, 2);
    // Finished items still belong to the total, so the second visit shows 2 done out of the same
    // number and not a smaller total.
    EXPECT_EQ(c.taskState().totalTasks, total);
    // The index is looked up again after the load, because the lists were cleared on leaving and
    // filled anew.
    const int i = game::roomIndex(game::taskLists(c, Kind::Trash), bagRoom);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.taskState().trashBagScript_tasksDone[static_cast<size_t>(i)], 1);
    // The row is built from the restored counts, so it starts at 1 and not at 0.
    EXPECT_EQ(TaskSession::text(t.row("t" + std::to_string(i)), 1),
              "1 / " + std::to_string(c.taskState().trashBagScript_task[static_cast<size_t>(i)]));
}

}  // namespace
}  // namespace rv
