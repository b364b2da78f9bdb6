// Every work item of every house can be finished by playing: walk up to it, look at it, hold
// the right tool, tap (and wipe, or fetch plaster). At the end the house is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "support/play_session.h"

namespace rv {
namespace {

// One piece of work: the object to act on and which of the four tags it matched, since the tag
// decides the tool, the prompt and the gesture.
struct Item {
    Object* object;
    std::string tag;
};

class EveryItem : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        s = std::make_unique<testing::PlaySession>(1, [](PrefsStore& p) {
            p.setInt(game::pref::kTutorial, 1);
            p.setInt(game::pref::kRated, 1);
            p.setInt(game::pref::kAmount, 100000);  // buckets for every wall
        });
        c = s->controller();
        ASSERT_NE(c, nullptr);
        const int house = GetParam();
        // Every place of the house in this job, not just those the roll picks.
        Object& t = *c->mailState().houses[static_cast<size_t>(house)];
        const std::string visit = t.name() + "House " + std::to_string(house + 1) + std::to_string(house - 1);
        places = 0;
        for (int r = 0; r < t.childCount(); ++r) {
            Object& room = *t.child(r);
            for (int i = 0; i < room.childCount(); ++i)
                for (const char* tag : {"TRASH BAG", "mould", "dirtWindow", "DryWall"})
                    if (room.child(i)->compareTag(tag) && ++places)
                        s->prefs().setInt(
                            room.child(i)->name() + room.name() + t.name() + "(Clone)" + visit.substr(t.name().size()),
                            1);
        }
        run("call Tutorial\nwait 1.2\n");
        if (house > 0) {
            c->ChangeHouse(c->mailState().houses[static_cast<size_t>(house)]);
            s->seconds(1.2f);
        }
        ASSERT_TRUE(c->mailState().currHouse);
        ASSERT_EQ(c->mailState().HouseName, "House " + std::to_string(house + 1));
    }

    // ASSERT needs a function returning void and leaves only this helper, so the caller carries on
    // after a failed script.
    void run(const std::string& text) {
        auto r = s->run(text);
        ASSERT_EQ(r.status, 0) << s->lastOutput() << "\n(in " << where << ")";
    }

    // Takes only active objects under the current house whose collider is enabled. The sort is
    // stable, so bags move to the front while both groups keep the order in which they were
    // visited.
    std::vector<Item> items() {
        std::vector<Item> out;
        s->engine().visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            if (!o.isChildOf(*c->mailState().currHouse)) return true;
            for (const char* t : {"TRASH BAG", "mould", "dirtWindow", "DryWall"})
                if (o.compareTag(t) && o.getComponent<Collider>() && o.getComponent<Collider>()->enabled())
                    out.push_back({&o, t});
            return true;
        });
        // Bags first, as a player clears the floor before scrubbing behind it.
        std::stable_sort(out.begin(), out.end(),
                         [](const Item& a, const Item& b) { return (a.tag == "TRASH BAG") > (b.tag == "TRASH BAG"); });
        return out;
    }

    // Any name but "hands" and "mop" means the trowel. The tool is checked before each call, so
    // one already held is left alone.
    void hold(const std::string& tool) {
        for (int i = 0; i < 3; ++i) {
            const bool held = tool == "hands" ? c->isHandActive()
                              : tool == "mop" ? c->isMopActive()
                                              : c->isTrowlerActive();
            if (held) return;
            run(tool == "hands" ? "call setHandActive\nframes 1\n"
                : tool == "mop" ? "call setMopActive\nframes 1\n"
                                : "call setTrowlerActive\nframes 1\n");
        }
    }

    // Three frames pass so the prompt can catch up with the new view. An empty prompt is recorded
    // as a failure without stopping the run.
    void standBefore(Object& o) {
        app::ObjectHandle h{&o};
        auto r = s->host().approach(h, 1.4f);
        ASSERT_TRUE(r.ok()) << where << ": " << r.error();
        s->frames(3);
        if (s->host().prompt().value().empty()) {
            // Say what the look ray meets instead, and from where.
            std::ostringstream seen;
            const Transform& eye = c->transform();
            for (auto& hit : s->engine().get<PhysicsWorld>().raycastAll(eye.position(), eye.forward(), 4.f, ~0, true))
                seen << " " << hit.object->name() << "@" << hit.distance;
            const glm::vec3 e = eye.position(), b = o.transform().position();
            ADD_FAILURE() << where << ": the look ray from (" << e.x << ", " << e.y << ", " << e.z
                          << ") toward the item at (" << b.x << ", " << b.y << ", " << b.z << ") meets:" << seen.str();
        }
    }

    // A bucket on the floor follows the view until a tap sets it down (the look ray waits).
    void setBucketDown() {
        // Tapping only while the ray waits matters: with the bucket already down, the tap would
        // act on whatever is in view.
        if (!game::rayCastSript::is_Casting) run("tap center\nframes 3\n");
    }

    std::unique_ptr<testing::PlaySession> s;
    // Borrowed from the session above, so valid only as long as that lives.
    game::rayCastSript* c = nullptr;
    int places = 0;  // work-item places of the house
    // Item being worked on, for failure messages; empty during SetUp.
    std::string where;
};

TEST_P(EveryItem, CanBeFinishedByPlaying) {
    std::vector<Item> list = items();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(static_cast<int>(list.size()), places) << "every place is in this job";
    EXPECT_EQ(static_cast<int>(list.size()), c->taskState().totalTasks);
    int done = c->taskState().taskDone;
    for (const Item& item : list) {
        Ref<Object> o = item.object;
        where = item.tag + " " + o->parent()->name() + "/" + o->name();
        if (item.tag == "DryWall") {
            hold("trowel");
            standBefore(*o);
            run("call getBucket\nframes 1\ncall BuyBucket\nwait 1.5\n");
            setBucketDown();
            run("aim tag:\"Bucket\"\nframes 3\nexpect prompt == \"Click to get Plaster on Prowler\"\ntap center\nwait "
                "2.4\n");
            setBucketDown();  // it may have slid off something onto the floor meanwhile
            standBefore(*o);  // from where the bucket is not in the way
            run("expect prompt == \"Click to apply the Plaster\"\ntap center\nwait 2.6\n");
        } else {
            hold(item.tag == "mould" ? "mop" : "hands");
            standBefore(*o);
            if (item.tag == "TRASH BAG") {
                run("expect prompt == \"Click to throw away\"\ntap center\nwait 1.3\n");
            } else if (item.tag == "mould") {
                run("expect prompt == \"Click to clean the surface\"\ntap center\nwait 3.5\n");
            } else {
                run("expect prompt == \"Click to clean the Window\"\ntap center\nwait 0.5\n"
                    "drag @type:WindowCleanerScript 320 620 960 620 320 560 960 560 320 500 960 500 320 440 960 440 "
                    "320 380 960 380 320 320 960 320 320 260 960 260 320 200 960 200 320 140 960 140 320 100 960 100 "
                    "200\n"
                    "wait 1.5\n");
            }
        }
        ++done;
        ASSERT_EQ(c->taskState().taskDone, done) << where << " was not finished";
    }
    EXPECT_EQ(c->taskState().taskDone, c->taskState().totalTasks);
    // The finished marker on the task bar.
    EXPECT_TRUE(c->taskState().scrollView->child(0)->child(3)->activeSelf());
    s->frames(2);
    EXPECT_TRUE(c->mailState().emailGenerated);
    // A finished house is kept as the newest earlier copy of the store.
    Log log;
    log.setEcho(false);
    PrefsStore copy;
    ASSERT_TRUE(copy.open(s->dataDir() + "/prefs.sqlite.backup-1", log));
    int counters = 0;
    for (const auto& [key, value] : s->prefs().values())
        if (key.rfind("TotalTaskDone", 0) == 0 && s->prefs().getInt(key) == c->taskState().totalTasks) {
            ++counters;
            EXPECT_EQ(copy.getInt(key), c->taskState().totalTasks) << key;
        }
    EXPECT_EQ(counters, 1);
}

// Indices 0 to 3 appear as House1 to House4 in the test names.
INSTANTIATE_TEST_SUITE_P(Houses, EveryItem, ::testing::Values(0, 1, 2, 3),
                         [](const auto& test) { return "House" + std::to_string(test.param + 1); });

}  // namespace
}  // namespace rv
