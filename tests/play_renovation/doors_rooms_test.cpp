/*
 * Plays doors, pushed furniture copies and room volumes in a renovation scene and checks what can
 * be seen of them: object names, angles, prompts, colours and label text. DoorInView finds a door
 * and stands the player before it; the furniture and room tests build the scene themselves. Script
 * commands or direct position changes start something, then frames or seconds have to pass before
 * the result is read. The name table alone needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/activities/door_script.h"
#include "game/activities/moveable_script.h"
#include "game/core/global_values.h"
#include "game/ui/panel_state.h"
#include "platform/physics/colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/layers.h"
#include "play_renovation/renovation_scene.h"

namespace rv {
namespace {

using game::moveableScript;
using testing::RenovationScene;

// `door` is the leaf, whose name carries the state and whose angle changes; `frame` is its parent,
// used as the reference for standing and measuring. The constructor throws because gtest's ASSERT
// macros cannot be used in one.
struct DoorInView {
    RenovationScene w;
    Object* door = nullptr;
    Object* frame = nullptr;

    explicit DoorInView(bool sound = true) {
        door = w.item("Door");
        if (!door) throw std::runtime_error("no door in the own house");
        frame = door->parent();
        w.c->panelState().Sound = sound;
        look();
    }
    void look() { w.standFrom(*frame, 1.f); }
    // Measured against the frame, so the way the doorway faces does not matter. Checks for a shut
    // door pass this through deltaAngle, so that 359.8 would count as 0.2 degrees from shut.
    float swing() const { return door->transform().localEulerAngles().y; }
    int plays(const char* clip) {
        w.run(std::string("let n sounds.count(\"") + clip + "\")\nprint $n");
        return std::stoi(w.s.lastOutput());
    }
};

class DoorTaps : public ::testing::TestWithParam<bool> {};

TEST_P(DoorTaps, OpenAndCloseTheDoorAndFlipTheStateDigit) {
    const bool sound = GetParam();
    DoorInView d(sound);
    EXPECT_EQ(d.door->name(), "Door0");
    EXPECT_EQ(d.w.prompt(), "Click to Open the Door");
    d.w.run("tap center\nframes 1");
    EXPECT_TRUE(d.door->getComponent<BoxCollider>()->isTrigger()) << "passable while it swings";
    // Long enough for the swing to end: the name, the angle and the solid collider are checked for
    // the finished state, while the check above caught the door one frame after the tap.
    d.w.s.seconds(0.6f);
    EXPECT_EQ(d.door->name(), "Door1");
    EXPECT_NEAR(d.swing(), 90.f, 0.5f);
    EXPECT_FALSE(d.door->getComponent<BoxCollider>()->isTrigger());
    // The door must move the same way in both runs; the clip count alone depends on the setting.
    EXPECT_EQ(d.plays("Sounds/DoorOpen"), sound ? 1 : 0);

    d.look();
    EXPECT_EQ(d.w.prompt(), "Click to Close the Door");
    d.w.run("tap center");
    // The close has less time than the opening had: it must be over within 0.35 s of the tap.
    d.w.s.seconds(0.35f);
    EXPECT_EQ(d.door->name(), "Door0");
    EXPECT_NEAR(math::deltaAngle(0.f, d.swing()), 0.f, 0.5f);
    EXPECT_EQ(d.plays("Sounds/DoorClose"), sound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorTaps, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "sound_on" : "sound_off"); });

TEST(Doors, AnOpenDoorClosesTwoSecondsAfterThePlayerHasLeftItsVolume) {
    DoorInView d;
    const glm::vec3 start = d.w.body()->transform().position();
    d.w.run("tap center");
    // Longer than the two second delay, so a countdown that ran with the player still inside would
    // show here.
    d.w.s.seconds(3.f);
    EXPECT_EQ(d.door->name(), "Door1") << "the player is still in the doorway";

    // Out of the volume: the middle of the room farthest from the door.
    const glm::vec3 door = d.frame->transform().position();
    // Starting at the door itself gives a distance of 0, so a room volume anywhere else replaces
    // it. If none is found, `away` stays at the door and the distance check below fails.
    glm::vec3 away = door;
    for (int i = 0; i < d.w.house->childCount(); ++i)
        if (Object* v = d.w.house->child(i)->findChild("RoomVolume")) {
            const glm::vec3 p = v->transform().position();
            if (glm::length(p - door) > glm::length(away - door)) away = p;
        }
    ASSERT_GT(glm::length(glm::vec2(away.x - door.x, away.z - door.z)), 2.5f);
    d.w.run("teleport " + std::to_string(away.x) + " " + std::to_string(start.y) + " " + std::to_string(away.z));
    // The two waits bracket the delay: at 1.8 s the door must still be open, and at 2.4 s it must
    // have closed, swing included.
    d.w.s.seconds(1.8f);
    EXPECT_EQ(d.door->name(), "Door1");
    d.w.s.seconds(0.6f);
    EXPECT_EQ(d.door->name(), "Door0");
    EXPECT_NEAR(math::deltaAngle(0.f, d.swing()), 0.f, 0.5f);
}

TEST(Doors, ToggledNamesFlipEveryStateDigitWithTheLastOne) {
    struct Case {
        const char* in;
        const char* out;
    };
    // D0or0 shows that a digit inside the name flips too, and the last two cases that a name
    // without digits, even an empty one, comes back unchanged.
    for (const Case& c :
         {Case{"Door0", "Door1"}, Case{"Door1", "Door0"}, Case{"D0or0", "D1or1"}, Case{"Door", "Door"}, Case{"", ""}})
        EXPECT_EQ(game::DoorScript::toggledName(c.in), c.out) << c.in;
}

// A furniture copy pushed onto another piece or into a doorway is occupied until it leaves.
struct VolumeCase {
    const char* name;
    const char* tag;  // what the copy is pushed into
};

class CopyInAVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(CopyInAVolume, IsRedWhileInsideAndGreenOnceOut) {
    RenovationScene w;
    Object* piece = w.item("moveableObj");
    // Index 1 picks a second piece, since index 0 is the one being moved.
    Object* into = w.item(GetParam().tag, std::string(GetParam().tag) == "moveableObj" ? 1 : 0);
    ASSERT_TRUE(piece && into);
    if (std::string(GetParam().tag) == "Door") into = into->parent();
    w.standFrom(*piece, 1.6f);
    w.run("tap center\nframes 2");
    Object* copy = game::GlobalValues::cloneobject.get();
    ASSERT_NE(copy, nullptr);
    // The signal the copy shows, see-through.
    auto colour = [&] { return glm::vec4(glm::vec3(copy->getComponent<MeshRenderer>()->material()->color), 1.f); };
    ASSERT_EQ(colour(), moveableScript::kFree);

    const glm::vec3 home = copy->transform().position();
    const glm::vec3 there = into->transform().position();
    // Keeps the copy's own height, so it is pushed across on the level whatever the height of the
    // target.
    copy->transform().setPosition({there.x, home.y, there.z});
    w.s.frames(4);
    EXPECT_EQ(colour(), moveableScript::kOccupied);
    w.run("tap center\nframes 2");
    EXPECT_EQ(w.prompt(), "The Space is occupied");
    // A refused tap neither puts the copy down nor replaces it.
    EXPECT_EQ(game::GlobalValues::cloneobject.get(), copy);

    copy->transform().setPosition(home);
    w.s.frames(4);
    EXPECT_EQ(colour(), moveableScript::kFree);
}

INSTANTIATE_TEST_SUITE_P(Furniture, CopyInAVolume,
                         ::testing::Values(VolumeCase{"another_piece", "moveableObj"}, VolumeCase{"doorway", "Door"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Entering a volume under a room names the room on the label: display name, then size; when
// it goes the label names the room the player stands in again.
TEST(Rooms, TheLabelShowsTheRoomEnteredAndANameWithoutACommaKeepsTheSecondLine) {
    RenovationScene w;
    Object& label = *w.c->panelState().roomName;
    auto line = [&](int i) { return label.child(i)->getComponentInChildren<Text>(true)->text; };
    using Lines = std::pair<std::string, std::string>;
    EXPECT_EQ(line(0), "Jrs Bedroom");
    EXPECT_EQ(line(1), "20m");

    Engine& e = w.s.engine();
    const glm::vec3 at = w.body()->transform().position();
    auto room = [&](const char* name) {
        Object& r = e.createObject(name);
        Object& v = e.createObject("RoomVolume", &r);
        v.setLayer(Layers::IgnoreRaycast);
        v.transform().setPosition(at);
        v.addComponent<BoxCollider>(glm::vec3(2.f)).setTrigger(true);
        w.s.frames(3);
        // Both lines are read while the room is still active, because switching it off gives the
        // label back to the bedroom.
        const std::string shown[2] = {line(0), line(1)};
        r.setActive(false);
        w.s.frames(2);
        return std::pair(shown[0], shown[1]);
    };
    EXPECT_EQ(room("Box Room,6m"), Lines("Box Room", "6m"));
    EXPECT_EQ(line(0), "Jrs Bedroom");
    EXPECT_EQ(line(1), "20m");
    // Without a comma there is no size to show, so the second line keeps the bedroom's 20m.
    EXPECT_EQ(room("Hall"), Lines("Hall", "20m"));
}

}  // namespace
}  // namespace rv
