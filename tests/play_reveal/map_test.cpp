// The house map: every room of every house with its share of work done, dots only once a
// room is three quarters done, and Find lighting the nearest open job through the walls for a
// while, then waiting before it can be used again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>
#include <limits>

#include "game/tasks/task_kinds.h"
#include "platform/render/render_system.h"
#include "platform/render/render_world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "reveal_steps.h"

namespace rv {
namespace {

using testing::houseMap;
using testing::housePlan;

std::string line(const std::string& room, int percent) {
    return game::displayName(room) + "\n" + std::to_string(percent) + " %";
}

class MapOfEveryHouse : public ::testing::TestWithParam<int> {};

TEST_P(MapOfEveryHouse, RoomsPercentagesAndDots) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    game::rayCastSript& c = *s.controller();
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    const game::HousePlan& plan = *housePlan(s);
    game::HouseMap& map = houseMap(s);

    EXPECT_SCENARIO(s, "press OpenHouseMap\nwait 0.6\nexpect type(HouseMap).mapOpen\n");
    ASSERT_EQ(map.roomLines.size(), plan.rooms.size());
    for (size_t i = 0; i < plan.rooms.size(); ++i)
        EXPECT_EQ(map.roomLines[i],
                  line(plan.rooms[i].objectName, game::roomProgress(c, plan.rooms[i].objectName).total ? 0 : 100));
    EXPECT_EQ(map.dotsShown, 0);
    EXPECT_SCENARIO(
        s, "key press Escape\nframes 2\nexpect type(HouseMap).mapOpen == false\nexpect ctl.toolsPanel.active\n");

    // The room with the most work: step by step up to its last job.
    int busiest = 0, most = 0;
    for (size_t i = 0; i < plan.rooms.size(); ++i) {
        const int n = static_cast<int>(game::openItems(c, *testing::roomObject(s, plan.rooms[i].objectName)).size());
        if (n > most) most = n, busiest = static_cast<int>(i);
    }
    ASSERT_GE(most, 2);
    const std::string& room = plan.rooms[static_cast<size_t>(busiest)].objectName;
    const int total = game::roomProgress(c, room).total;
    for (int done = 1; done < total; ++done) {
        testing::finishItems(s, room, 1);
        s.frames(2);
        map.OpenHouseMap();
        s.frames(2);
        EXPECT_EQ(map.roomLines[static_cast<size_t>(busiest)], line(room, done * 100 / total)) << done;
        const bool dots = done * 4 >= total * 3;
        EXPECT_EQ(map.dotsShown, dots ? total - done : 0) << done << " of " << total;
        map.CloseHouseMap();
        s.frames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, MapOfEveryHouse, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "House" + std::to_string(i.param + 1); });

TEST(HouseMap, FindLightsTheNearestOpenJobForAWhile) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    game::rayCastSript& c = *s.controller();
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    RenderWorld& world = *RenderWorld::of(s.engine());
    game::HouseMap& map = houseMap(s);
    // The spawn room done first, so that the nearest job lies in another room.
    testing::finishItems(s, testing::reveal(s).currentRoom);
    s.seconds(2.f);
    if (testing::reveal(s).cardOpen()) EXPECT_SCENARIO(s, "press ContinueReveal\nframes 2\n");
    const glm::vec3 at = c.playerBody()->transform().position();
    Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Object* item : game::openItems(c, *c.mailState().currHouse)) {
        const float d = glm::length(item->transform().position() - at);
        if (d < best) best = d, nearest = item;
    }
    ASSERT_NE(nearest, nullptr);

    EXPECT_SCENARIO(s, "press OpenHouseMap\nwait 0.6\npress Find\nframes 2\nexpect ctl.toolsPanel.active\n");
    EXPECT_FALSE(map.mapOpen());
    EXPECT_EQ(world.beacon(), nearest);
    EXPECT_EQ(map.findTarget, nearest->name());
    s.seconds(map.glowSeconds - 1.f);
    EXPECT_EQ(world.beacon(), nearest);
    s.seconds(1.5f);
    EXPECT_EQ(world.beacon(), nullptr);

    // A short wait before the next one.
    EXPECT_SCENARIO(s, "press OpenHouseMap\nwait 0.6\n");
    EXPECT_FALSE(map.findButton->interactable());
    map.Find();
    EXPECT_EQ(world.beacon(), nullptr);
    s.seconds(map.findWait - map.glowSeconds);
    EXPECT_TRUE(map.findButton->interactable());
    EXPECT_SCENARIO(s, "press Find\nframes 2\n");
    EXPECT_EQ(world.beacon(), nearest);

    // It is drawn from where the player stands, through the walls of the room between.
    EXPECT_NE(nearest->parent()->name(), testing::reveal(s).currentRoom);
    {
        const glm::vec3 eye = c.playerBody()->transform().position() + glm::vec3(0, 0.7f, 0);
        const glm::vec3 to = nearest->transform().position() - eye;
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const float pitch = glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z))));
        EXPECT_SCENARIO(s, "look " + std::to_string(pitch) + " " + std::to_string(yaw) + "\nframes 1\n");
    }
    RenderSystem& render = s.engine().get<RenderSystem>();
    render.readScreen();
    render.drawFrame();
    const int withGlow = render.stats().glowDraws;
    world.setBeacon(nullptr);
    render.drawFrame();
    EXPECT_GT(withGlow, render.stats().glowDraws);
    world.setBeacon(nearest);

    // Done before the glow is over: the glow goes with it.
    testing::finishItems(s, nearest->parent()->name());
    s.frames(2);
    EXPECT_EQ(world.beacon(), nullptr);
}

// The doors on the map follow the doors in play: a closed door is a line across its opening,
// an open one a gap with its leaf standing across it; one that closes by itself while the
// map is up is drawn closed again.
TEST(HouseMap, DoorsShowWhetherTheyStandOpen) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    game::HouseMap& map = houseMap(s);
    Object& area = map.planArea->object();
    auto named = [&](const std::string& name) {
        std::vector<Object*> found;
        for (int i = 0; i < area.childCount(); ++i)
            if (area.child(i)->activeSelf() && area.child(i)->name() == name) found.push_back(area.child(i));
        return found;
    };
    map.OpenHouseMap();
    s.frames(2);
    const size_t doors = named("MapDoor").size();
    ASSERT_GT(doors, 0u);
    EXPECT_EQ(map.doorsOpen, 0);
    EXPECT_TRUE(named("MapDoorLeaf").empty());
    map.CloseHouseMap();

    // The bedroom door opened in play.
    EXPECT_SCENARIO(s,
                    "approach name:\"Door0\" 1.2\nframes 2\ntap center\nwait 0.8\nexpect count.name(\"Door1\") == 1\n");
    map.OpenHouseMap();
    s.frames(2);
    EXPECT_EQ(map.doorsOpen, 1);
    ASSERT_EQ(named("MapDoorOpen").size(), 1u);
    EXPECT_EQ(named("MapDoor").size(), doors - 1);
    const std::vector<Object*> leaves = named("MapDoorLeaf");
    ASSERT_EQ(leaves.size(), 1u);
    // Square to its opening, reaching about the opening's width from the hinge.
    const auto* gap = named("MapDoorOpen").front()->getComponent<RectTransform>();
    const auto* leaf = leaves.front()->getComponent<RectTransform>();
    const bool gapAcrossX = gap->sizeDelta().x > gap->sizeDelta().y;
    const float turn = std::fmod(leaves.front()->transform().localEulerAngles().z + 360.f, 180.f);
    EXPECT_NEAR(turn, gapAcrossX ? 90.f : 0.f, 3.f);
    EXPECT_NEAR(leaf->sizeDelta().x, std::max(gap->sizeDelta().x, gap->sizeDelta().y), 0.25f * leaf->sizeDelta().x);
    map.CloseHouseMap();

    // Through the doorway and away, the map up: the door closes by itself under it.
    EXPECT_SCENARIO(s, "teleport 4.05 0.95 5.6\nframes 3\nteleport 2.9 0.95 6.2\nframes 3\n");
    map.OpenHouseMap();
    s.seconds(3.f);
    EXPECT_SCENARIO(s, "expect count.name(\"Door1\") == 0\n");
    EXPECT_EQ(map.doorsOpen, 0);
    EXPECT_EQ(named("MapDoor").size(), doors);
    EXPECT_TRUE(named("MapDoorLeaf").empty());
}

}  // namespace
}  // namespace rv
