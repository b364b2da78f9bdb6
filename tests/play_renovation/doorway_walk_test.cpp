// A player walking or running out of Jrs Bedroom (its only way out is its door) gets through
// the doorway at any angle a person would try, with or without a plaster bucket in the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/look_state.h"
#include "play_renovation/renovation_scene.h"

namespace rv {
namespace {

using testing::RenovationScene;

// In play with the full HUD, the bedroom door open, and `coins` to spend.
struct OpenBedroomDoor {
    RenovationScene w;
    Object* frame = nullptr;

    OpenBedroomDoor() {
        w.run("call TutorialSkipped\nframes 1");
        Object* door = w.item("Door");
        if (!door) throw std::runtime_error("no door in the own house");
        frame = door->parent();
        w.standFrom(*frame, 1.2f);
        w.run("tap center\nwait 0.8");
    }
    glm::vec3 doorway() const { return frame->transform().position(); }

    // Buys a bucket with the trowel in hand and waits until it sits on the floor, placing.
    Object* buyBucket() {
        w.run(
            "call setHandActive\nframes 1\ncall setTrowlerActive\nframes 1\npref set-int Amount 30\n"
            "call getBucket\nframes 1\ncall BuyBucket\nframes 1\nuntil not ctl.toolsPanel.active 3\n");
        return w.s.engine().findObject("plasterBucket(Clone)");
    }

    // Walks (or runs) straight ahead from `d` metres out in the bedroom, `degrees` off the
    // doorway's normal, aimed at the middle of the doorway.
    glm::vec3 walkOut(float degrees, bool run, float d = 1.5f) {
        const glm::vec3 at = doorway();
        const float a = glm::radians(degrees);
        const float x = at.x + d * std::sin(a), z = at.z + d * std::cos(a);
        const float yaw = glm::degrees(std::atan2(at.x - x, at.z - z));
        w.run("teleport " + std::to_string(x) + " " + std::to_string(w.body()->transform().position().y) + " " +
              std::to_string(z) + "\nlook 0 " + std::to_string(yaw) + "\nframes 2\n" +
              (run ? "key down LeftShift\n" : "") + "key down W\nwait 1.6\nkey up W\nkey up LeftShift\nframes 1");
        return w.body()->transform().position();
    }
};

struct Approach {
    // Off straight at the doorway. Positive comes from the hinge side, where the open leaf
    // stands in the room; from further round than 15 degrees the leaf is in the way and turns
    // the walk aside, and the walk must still find the opening.
    float degrees;
    bool run;
    bool bucket;  // a bucket stands in the middle of the doorway
};

std::vector<Approach> approaches() {
    std::vector<Approach> v;
    for (bool bucket : {false, true})
        for (bool run : {false, true})
            for (float a : {-60.f, -45.f, -30.f, -15.f, 0.f, 8.f, 15.f, 20.f, 25.f, 30.f, 40.f})
                v.push_back({a, run, bucket});
    return v;
}

class OutOfJrsBedroom : public ::testing::TestWithParam<Approach> {};

TEST_P(OutOfJrsBedroom, ThroughItsOpenDoor) {
    const Approach& c = GetParam();
    OpenBedroomDoor d;
    if (c.bucket) {
        Object* bucket = d.buyBucket();
        ASSERT_NE(bucket, nullptr);
        d.w.run("tap center\nframes 2");
        // Wherever it was set down, put it square in the doorway.
        const glm::vec3 at = d.doorway();
        bucket->transform().setPosition({at.x, at.y + 0.02f, at.z});
        d.w.s.frames(5);
    }
    const glm::vec3 p = d.walkOut(c.degrees, c.run);
    // The whole capsule past the wall line: out in the living room.
    EXPECT_LT(p.z, d.doorway().z - 0.3f) << "stopped at " << p.x << " " << p.z;
    EXPECT_LT(p.y, 1.f) << "climbed onto something";
}

INSTANTIATE_TEST_SUITE_P(Doorway, OutOfJrsBedroom, ::testing::ValuesIn(approaches()), [](const auto& test) {
    const float a = test.param.degrees;
    return std::string(test.param.bucket ? "bucket_" : "") + (test.param.run ? "run_" : "walk_") +
           (a < 0 ? "minus" : "") + std::to_string(static_cast<int>(std::abs(a)));
});

TEST(Bucket, SetDownInADoorwayItMovesOutToThePlayersSide) {
    OpenBedroomDoor d;
    Object* bucket = d.buyBucket();
    ASSERT_NE(bucket, nullptr);
    const glm::vec3 at = d.doorway();
    bucket->transform().setPosition({at.x, at.y + 0.02f, at.z + 0.2f});
    d.w.s.frames(3);
    d.w.run("tap center\nframes 3");
    const glm::vec3 b = bucket->transform().position();
    EXPECT_GT(b.z, at.z + 0.6f) << "in the bedroom, out of the doorway";
    EXPECT_LT(b.z, at.z + 1.f);
    EXPECT_NEAR(b.x, at.x, 0.01f);
    EXPECT_TRUE(d.w.c->lookState().toolsPanel->activeSelf());
}

TEST(Bucket, BoughtCloseToAWallWhileLookingUpItLandsOnTheFloor) {
    OpenBedroomDoor d;
    // Nose to the bedroom's north wall, looking up.
    d.w.run("teleport 2.5 0.95 8.55\nlook 70 0\nframes 2");
    Object* bucket = d.buyBucket();
    ASSERT_NE(bucket, nullptr);
    d.w.s.seconds(1.f);
    const glm::vec3 b = bucket->transform().position();
    EXPECT_LT(b.y, 0.05f) << "hangs in the air";
    EXPECT_LT(b.z, 9.f - 0.1f) << "inside or behind the wall";
    EXPECT_GT(b.z, 7.5f);
}

// A bucket that comes to stand in the door's swing after the player has gone (pushed or slid
// there) does not hold the door open: it closes by itself, pushing the bucket aside.
TEST(Bucket, StandingInADoorsSwingItDoesNotHoldTheDoorOpen) {
    OpenBedroomDoor d;
    Object* bucket = d.buyBucket();
    ASSERT_NE(bucket, nullptr);
    d.w.run("tap center\nframes 2");
    Object* leaf = d.frame->child(0);
    ASSERT_NE(leaf, nullptr);
    ASSERT_EQ(leaf->name().back(), '1') << "the door is open";
    // Away from the door, out of its volume: the door is due to close in two seconds.
    d.w.run("teleport 2.9 0.95 6.2\nframes 5");
    const glm::vec3 at = d.doorway();
    bucket->transform().setPosition({at.x + 0.05f, at.y + 0.02f, at.z + 0.7f});
    d.w.s.seconds(3.5f);
    EXPECT_EQ(leaf->name().back(), '0') << "still open";
    EXPECT_NEAR(leaf->transform().localEulerAngles().y, 0.f, 0.5f);
    EXPECT_TRUE(d.w.c->lookState().toolsPanel->activeSelf());
}

}  // namespace
}  // namespace rv
