/*
 * Throws a trash bag out of a loaded house and follows it from the tap to the stored result.
 * BagInRoom lists the bag's room second, with all but one of its bags done, so this bag completes
 * the room. ThrowTrash is called directly or once per frame through look(), in place of the look
 * ray. It acts on a waiting click only with the hands held and nothing selected in the UI; the
 * collider goes off at once, while hiding, counting and storing are checked after the flight.
 */
#include <gtest/gtest.h>

#include "game/activities/activity_state.h"
#include "game/core/look_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/physics/colliders.h"
#include "platform/ui/event_system.h"
#include "play_cleaning/cleaning_scene.h"

namespace rv {
namespace {

using testing::CleaningScene;

struct BagInRoom {
    CleaningScene w;
    Object* bag = nullptr;
    std::string room;
    Object* trashRow = nullptr;

    // With the default of 2 the room starts at 1 of 2 done, so one throw moves the list from {0,
    // 1} to {0, 2} and the row to "2 / 2".
    explicit BagInRoom(int bagsInRoom = 2) {
        bag = w.item("TRASH BAG");
        if (!bag) throw std::runtime_error("no bag in the own house");
        room = bag->parent()->name();
        // The first entry is another room, so the right count changes only if the bag's room is
        // looked up by name; always taking index 0 would be noticed.
        w.c->taskState().trashBagScript_parents = {"Elsewhere,4m", room};
        w.c->taskState().trashBagScript_task = {1, bagsInRoom};
        w.c->taskState().trashBagScript_tasksDone = {0, bagsInRoom - 1};
        // Called for its effect alone: t0 goes with index 0 of the lists and t1, asked for after
        // it, with index 1, the bag's room.
        w.row("t0");
        trashRow = &w.row("t1");
    }
    std::string key() const { return bag->name() + room + w.house->name() + w.c->mailState().HouseName + "-1"; }
};

TEST(ThrowTrash, WithTheHandsTheBagFliesAndIsCountedAndStoredGone) {
    BagInRoom b;
    CleaningScene& w = b.w;
    w.hold(w.c->lookState().hands);
    // The throw follows this panel flag, whereas the mopping tests switch their sound through the
    // "Sound" pref.
    w.c->panelState().Sound = true;
    w.c->activityState().TrashAudio = w.c->object().parent()->getComponent<AudioSource>();
    w.c->activityState().TrashAudio->clip = std::make_shared<AudioClip>(AudioClip{"Sounds/Trash", "", 0});
    w.s.prefs().setInt(b.key(), 1);
    // Read before the throw, because the flight moves the bag and both heights below are measured
    // from here.
    const float y0 = b.bag->transform().position().y;
    w.c->lookState().click = true;
    w.c->ThrowTrash(b.bag);
    EXPECT_FALSE(w.c->lookState().click);
    EXPECT_TRUE(w.c->taskState().canShowGreetings);
    EXPECT_EQ(w.promptText(), "Click to throw away");
    // No second throw: the look ray can no longer find it.
    EXPECT_FALSE(b.bag->getComponent<BoxCollider>()->enabled());

    // The flight first lifts the bag by 0.5, then carries it down. After 1.2 seconds in all it is
    // inactive, but its transform keeps the end point: 2 below the start and 2 beyond the
    // controller along z.
    w.s.seconds(0.3f);
    EXPECT_NEAR(b.bag->transform().position().y, y0 + 0.5f, 0.02f);
    EXPECT_TRUE(b.bag->activeSelf());
    w.s.seconds(0.9f);
    EXPECT_FALSE(b.bag->activeSelf());
    EXPECT_NEAR(b.bag->transform().position().y, y0 - 2.f, 1e-3f);
    EXPECT_NEAR(b.bag->transform().position().z, w.c->transform().position().z + 2.f, 1e-3f);
    EXPECT_EQ(w.s.prefs().getInt(b.key(), 1), 0);
    EXPECT_EQ(w.c->taskState().trashBagScript_tasksDone, (std::vector<int>{0, 2}));
    EXPECT_EQ(CleaningScene::countText(*b.trashRow), "2 / 2");
    EXPECT_EQ(b.trashRow->getComponent<Image>()->sprite, w.c->taskState().OnTasksComplete);
    EXPECT_SCENARIO(w.s, "expect sounds.count(\"Sounds/Trash\") == 1");
}

TEST(ThrowTrash, WrongToolShowsTheHintAndKeepsTheTapWaiting) {
    BagInRoom b;
    CleaningScene& w = b.w;
    for (const Ref<Object>& tool : {w.c->lookState().mop, w.c->lookState().p_trowler}) {
        w.hold(tool);
        w.c->lookState().click = true;
        // Looking on for 70 frames shows that the waiting tap does not expire while the wrong tool
        // is held.
        w.look(70, [&] { w.c->ThrowTrash(b.bag); });
        EXPECT_EQ(w.promptText(), "Choose HANDS to throw away");
        // Index 0 is the hint image for the hands; the mopping tests expect index 1 for the mop.
        EXPECT_EQ(w.hintShown(), 0);
        EXPECT_TRUE(w.c->lookState().click);
        EXPECT_TRUE(b.bag->activeSelf());
        EXPECT_TRUE(b.bag->getComponent<BoxCollider>()->enabled());
    }
    // Taking the hands hides the hint and the waiting tap throws the bag.
    w.hold(w.c->lookState().hands);
    // No new click is set here: the one raised in the loop is still waiting and is used up by this
    // call.
    w.c->ThrowTrash(b.bag);
    EXPECT_EQ(w.promptText(), "Click to throw away");
    EXPECT_EQ(w.hintShown(), -1);
    EXPECT_FALSE(w.c->lookState().click);
    EXPECT_FALSE(b.bag->getComponent<BoxCollider>()->enabled());
}

TEST(ThrowTrash, PromptPanelFollowsTheSettingButTheTapActsEither) {
    for (bool setting : {false, true}) {
        BagInRoom b;
        CleaningScene& w = b.w;
        w.hold(w.c->lookState().hands);
        w.c->panelState().actionIndicator = setting;
        w.c->lookState().click = true;
        w.c->ThrowTrash(b.bag);
        EXPECT_EQ(w.c->lookState().text->object().parent()->activeSelf(), setting);
        // A disabled collider is the sign that the throw began, so this holds with the prompt
        // panel on or off.
        EXPECT_FALSE(b.bag->getComponent<BoxCollider>()->enabled()) << "setting " << setting;
    }
}

TEST(ThrowTrash, ATapThatSelectedAButtonThrowsNothingUntilTheSelectionIsGone) {
    BagInRoom b;
    CleaningScene& w = b.w;
    w.hold(w.c->lookState().hands);
    EventSystem& events = w.engine().get<EventSystem>();
    // Any selected object blocks the throw; the prompt panel merely serves as one that is at hand.
    events.setSelectedObject(w.c->lookState().text->object().parent());
    w.c->lookState().click = true;
    w.look(5, [&] { w.c->ThrowTrash(b.bag); });
    EXPECT_TRUE(w.c->lookState().click);
    EXPECT_TRUE(b.bag->getComponent<BoxCollider>()->enabled());
    // Clearing the selection is the only change before the next call, so the block must have come
    // from the selection and not from the tap.
    events.setSelectedObject(nullptr);
    w.c->ThrowTrash(b.bag);
    EXPECT_FALSE(w.c->lookState().click);
    EXPECT_FALSE(b.bag->getComponent<BoxCollider>()->enabled());
}

TEST(ThrowTrash, SoundOffAndAnUnlistedRoomStillFinishTheBag) {
    BagInRoom b;
    CleaningScene& w = b.w;
    // Neither name is the bag's room, so there is no index to count under. The tally stays at {0,
    // 1}, yet the bag still flies, disappears and is stored as gone.
    w.c->taskState().trashBagScript_parents = {"Elsewhere,4m", "Other,3m"};
    w.hold(w.c->lookState().hands);
    w.c->panelState().Sound = false;
    w.c->activityState().TrashAudio = w.c->object().parent()->getComponent<AudioSource>();
    w.c->activityState().TrashAudio->clip = std::make_shared<AudioClip>(AudioClip{"Sounds/Trash", "", 0});
    w.c->lookState().click = true;
    w.c->ThrowTrash(b.bag);
    // The same 1.2 seconds that the first test lets pass for the whole flight.
    w.s.seconds(1.2f);
    EXPECT_FALSE(b.bag->activeSelf());
    EXPECT_EQ(w.c->taskState().trashBagScript_tasksDone, (std::vector<int>{0, 1}));
    // Nothing was stored beforehand and the default is 1, so reading 0 means that the finish wrote
    // the key.
    EXPECT_EQ(w.s.prefs().getInt(b.key(), 1), 0);
    EXPECT_SCENARIO(w.s, "expect sounds.count(\"Sounds/Trash\") == 0");
}

}  // namespace
}  // namespace rv
