// Pictures for looking at by eye, not run by default: the reveal card in every house, the map
// with dots, an open door and the Find glow. RENOVARA_SHOTS names the folder (default: the data folder).
#include <gtest/gtest.h>

#include <cstdlib>

#include "reveal_steps.h"

namespace rv {
namespace {

std::string shotsFolder(testing::PlaySession& s) {
    const char* env = std::getenv("RENOVARA_SHOTS");
    return env ? env : s.dataDir();
}

// The room of the house with the most open jobs.
int busiestRoom(testing::PlaySession& s) {
    const game::HousePlan& plan = *testing::housePlan(s);
    int best = 0, most = -1;
    for (size_t i = 0; i < plan.rooms.size(); ++i) {
        const int n = static_cast<int>(
            game::openItems(*s.controller(), *testing::roomObject(s, plan.rooms[i].objectName)).size());
        if (n > most) most = n, best = static_cast<int>(i);
    }
    return best;
}

class Shots : public ::testing::TestWithParam<int> {};

TEST_P(Shots, DISABLED_RevealCard) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    const int room = busiestRoom(s);
    testing::standIn(s, room);
    testing::finishItems(s, testing::housePlan(s)->rooms[static_cast<size_t>(room)].objectName);
    s.seconds(4.f);
    ASSERT_TRUE(testing::reveal(s).cardOpen());
    const std::string dir = shotsFolder(s);
    EXPECT_SCENARIO(s, "screenshot \"" + dir + "/reveal-house" + std::to_string(GetParam() + 1) + ".png\"\nframes 2\n");
}

TEST_P(Shots, DISABLED_MapAndFind) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    const game::HousePlan& plan = *testing::housePlan(s);
    // One room three quarters done (dots), the spawn room finished (Find looks further).
    const int room = busiestRoom(s);
    const std::string& name = plan.rooms[static_cast<size_t>(room)].objectName;
    const int total = game::roomProgress(*s.controller(), name).total;
    testing::finishItems(s, name, (total * 3 + 3) / 4);
    const std::string dir = shotsFolder(s), n = std::to_string(GetParam() + 1);
    // The nearest door opened, to show it open on the map (a house without one shows none).
    s.run("approach tag:\"Door\" 1.2\nframes 2\ntap center\nwait 0.8\n");
    EXPECT_SCENARIO(s, "press OpenHouseMap\nwait 1\nscreenshot \"" + dir + "/map-house" + n + ".png\"\nframes 2\n");
    // The spawn room done too, so the nearest job lies behind a wall; the player turns to it.
    EXPECT_SCENARIO(s, "press CloseHouseMap\nframes 2\n");
    testing::finishItems(s, testing::reveal(s).currentRoom);
    s.seconds(3.f);
    if (testing::reveal(s).cardOpen()) EXPECT_SCENARIO(s, "press ContinueReveal\nframes 2\n");
    EXPECT_SCENARIO(s, "press OpenHouseMap\nwait 0.6\npress Find\nwait 0.3\n");
    const std::string target = testing::houseMap(s).findTarget;
    ASSERT_FALSE(target.empty());
    EXPECT_SCENARIO(
        s, "aim name:\"" + target + "\"\nwait 0.3\nscreenshot \"" + dir + "/find-house" + n + ".png\"\nframes 2\n");
}

TEST_P(Shots, DISABLED_HouseCleanedStrip) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    const game::HousePlan& plan = *testing::housePlan(s);
    for (size_t i = 0; i < plan.rooms.size(); ++i) {
        testing::standIn(s, static_cast<int>(i));
        testing::finishItems(s, plan.rooms[i].objectName);
        s.seconds(2.f);
        if (testing::reveal(s).cardOpen()) EXPECT_SCENARIO(s, "press ContinueReveal\nframes 2\n");
    }
    EXPECT_SCENARIO(s, "until ctl.houseCleanedPanel.active 6\nwait 1\nscreenshot \"" + shotsFolder(s) +
                           "/house-cleaned-house" + std::to_string(GetParam() + 1) + ".png\"\nframes 2\n");
}

INSTANTIATE_TEST_SUITE_P(Houses, Shots, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "House" + std::to_string(i.param + 1); });

}  // namespace
}  // namespace rv
