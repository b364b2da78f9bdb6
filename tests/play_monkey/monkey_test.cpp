// A restless player: for a few minutes of game time, taps whatever button or toggle is on
// screen, taps and drags the view, pushes the stick and presses the back key, all through the
// real input path. Nothing may fail inside the game (every failure the engine catches is
// logged as "error in ..."), and the game must still answer at the end.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "support/play_session.h"

namespace rv {
namespace {

std::vector<Object*> pressables(Engine& e) {
    std::vector<Object*> out;
    e.visit([&](Object& o) {
        if (!o.activeInHierarchy()) return false;
        auto* b = o.getComponent<Button>();
        auto* t = o.getComponent<Toggle>();
        // Leaving the game would end the test early.
        if ((b && b->interactable()) || (t && t->interactable()))
            if (o.name().find("Yes") == std::string::npos) out.push_back(&o);
        return true;
    });
    return out;
}

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, PlaysForMinutesWithoutAFailure) {
    testing::PlaySession s(1, [](PrefsStore& p) { p.setInt("Amount", 500); });
    std::vector<std::string> failures;
    s.engine().log().setListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error && line.rfind("error in ", 0) == 0) failures.push_back(line);
    });
    std::mt19937 rng(GetParam());
    std::set<std::string> pressed;
    int inHouse = 0;
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 400 && failures.empty(); ++step) {
        std::string cmd;
        switch (pick(6)) {
            case 0:
            case 1: {
                auto list = pressables(s.engine());
                if (list.empty()) break;
                Object* o = list[static_cast<size_t>(pick(static_cast<int>(list.size())))];
                cmd = "tap @\"" + o->name() + "\"\n";
                pressed.insert(o->name());
                break;
            }
            case 2: cmd = "tap center\n"; break;
            case 3: cmd = "drag 640 360 " + std::to_string(400 + pick(480)) + " " + std::to_string(200 + pick(320)) + " 8\n"; break;
            case 4: cmd = "joystick 0 1 " + std::to_string(10 + pick(40)) + "\n"; break;
            default: cmd = pick(4) == 0 ? "key press Escape\n" : "frames 20\n"; break;
        }
        if (cmd.empty()) continue;
        auto r = s.run(cmd + "frames 5\n");
        if (s.controller() && s.controller()->currHouse) ++inHouse;
        // A target that moved off screen between finding and tapping is the test's own miss.
        if (r.status == 2 && s.lastOutput().find("no ") == std::string::npos)
            ADD_FAILURE() << "step " << step << ": " << cmd << s.lastOutput();
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
    // It got around: into a house, and through many of the screens' controls (a screen that
    // traps the player, like a menu under a layer that eats every tap, keeps these low).
    EXPECT_GT(inHouse, 50);
    EXPECT_GE(pressed.size(), 15u);
    // Still alive: the controller answers and time goes on.
    ASSERT_NE(s.controller(), nullptr);
    const double t = s.host().time();
    s.frames(10);
    EXPECT_GT(s.host().time(), t);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace rv
