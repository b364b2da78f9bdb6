// Every screen a player can reach by buttons, toggles and the back key, breadth first from the
// main menu and from play, for a new player and for one who has done the tutorial; from every
// screen found the player must get back to play. RENOVARA_EXPLORER_LOG=1 prints each screen
// and press.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "play_explorer/ui_explorer.h"

namespace rv {
namespace {

// Done with the tutorial, with coins to spend and two job offers in the inbox.
void tutorialDone(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 1);
    p.setInt(game::pref::kAmount, 500);
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        p.setInt("Email Sprite Index" + n, i);
        p.setInt("Email House Index" + n, i + 1);
        p.setString("Email Body" + n, "Client " + n + "/A job/Please clean my house.");
    }
}

// Every task of the house at hand done (after a move to house `house`, 0 being the own one),
// and the moments the game takes to say so.
std::function<void(testing::PlaySession&)> finish(int house) {
    return [house](testing::PlaySession& s) {
        game::rayCastSript* c = s.controller();
        if (!c) return;
        if (house > 0) {
            c->ChangeHouse(c->mailState().houses[static_cast<size_t>(house)]);
            s.seconds(3.f);
        }
        while (c->taskState().taskDone < c->taskState().totalTasks) c->IncTasks();
        s.seconds(3.f);
    };
}

struct Start {
    const char* name;
    bool done;
    const char* text;
    int finishedHouse = -1;  // the house whose tasks are all done at the start, if any
};

const Start kStarts[] = {
    {"NewPlayerAtTheMenu", false, ""},
    {"NewPlayerInTheTutorial", false, "press Tutorial\nwait 3\npress play\nwait 1.5\n"},
    {"TutorialDoneAtTheMenu", true, ""},
    {"TutorialDoneInPlay", true, "press Tutorial\nwait 1.5\n"},
    {"OwnHouseJustCleaned", true, "press Tutorial\nwait 1.5\n", 0},
    {"FourthHouseJustCleaned", true, "press Tutorial\nwait 1.5\n", 3},
};

constexpr int kDepth = 4;
constexpr int kMostStates = 90;

class Explorer : public ::testing::TestWithParam<Start> {};

TEST_P(Explorer, EveryScreenLeadsBackToPlay) {
    const Start& st = GetParam();
    const auto t0 = std::chrono::steady_clock::now();
    testing::UiExplorer explorer({st.done ? tutorialDone : std::function<void(PrefsStore&)>{}, st.text,
                                  st.finishedHouse >= 0 ? finish(st.finishedHouse) : nullptr},
                                 kDepth, kMostStates);
    explorer.run();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::set<std::string> pressed;
    int moves = 0;
    for (const auto& t : explorer.transitions()) {
        pressed.insert(t.press);
        if (t.to != explorer.states()[static_cast<size_t>(t.from)].key) ++moves;
    }
    std::printf(
        "explorer %s: %zu screens, %zu presses (%d to another screen), %zu distinct controls, depth %d, %.1f s%s\n",
        st.name, explorer.states().size(), explorer.transitions().size(), moves, pressed.size(), explorer.deepest(),
        took, explorer.capped() ? " (stopped at the cap)" : "");
    for (const std::string& q : explorer.quitPresses())
        std::printf("  not followed (the program quits): %s\n", q.c_str());
    if (std::getenv("RENOVARA_EXPLORER_LOG")) {
        for (size_t i = 0; i < explorer.states().size(); ++i)
            std::printf("  screen %zu: %s\n    by %s\n", i, explorer.states()[i].key.c_str(),
                        testing::UiExplorer::describe(explorer.states()[i].path).c_str());
        for (const auto& t : explorer.transitions())
            std::printf("  %d --%s--> %s\n", t.from, t.press.c_str(), t.to.c_str());
    }
    for (const std::string& f : explorer.failures()) ADD_FAILURE() << f;
    EXPECT_GE(explorer.deepest(), kDepth);
}

INSTANTIATE_TEST_SUITE_P(Starts, Explorer, ::testing::ValuesIn(kStarts),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace rv
