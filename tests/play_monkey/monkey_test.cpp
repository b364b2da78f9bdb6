// A restless player: bursts of random input through the real input path, each followed by what
// a player does to get back to play. Nothing may fail inside the game (every failure the engine
// catches is logged as "error in ..."), the player must be back in play within a few seconds
// after every burst, and the game's books must add up all along.
//
// RENOVARA_SOAK_SECONDS set (make soak) turns the Soak test on: the same play for that many
// seconds of wall time, with the process's memory at start and end (RENOVARA_SOAK_SEED picks
// another game).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/pref_keys.h"
#include "play_monkey/monkey_player.h"

namespace rv {
namespace {

// A player with a few coins and two job offers waiting, so buckets and house changes happen.
void jobsWaiting(PrefsStore& p) {
    p.setInt(game::pref::kAmount, 500);
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        p.setInt("Email Sprite Index" + n, i);
        p.setInt("Email House Index" + n, i + 1);
        p.setString("Email Body" + n, "Client " + n + "/A job/Please clean my house.");
    }
}

// The game seconds a recovery may take: a house load, a wiped window's finish, a few panels.
constexpr double kRecoverySeconds = 8.0;

struct Play {
    testing::PlaySession s;
    testing::MonkeyPlayer m;
    std::vector<std::string> failures;

    explicit Play(unsigned seed) : s(1, jobsWaiting), m(s, seed) {
        s.engine().log().setListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error && line.rfind("error in ", 0) == 0) failures.push_back(line);
        });
    }

    // One burst and its recovery; false (with a test failure) when the player was left stuck.
    bool round(int n) {
        m.burst();
        const double took = m.recover();
        std::string why = m.livenessPastLateCards();
        if (why.empty() && took > kRecoverySeconds) why = "recovery took " + std::to_string(took) + " s";
        if (why.empty()) why = m.invariants();
        if (why.empty() && !failures.empty()) why = failures.front();
        if (why.empty()) return true;
        ADD_FAILURE() << "burst " << n << ":" << why << "\n--- the burst and the recovery:\n" << m.transcript();
        return false;
    }
};

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, AfterEveryBurstThePlayerIsBackInPlay) {
    Play p(GetParam());
    for (int n = 0; n < 40; ++n)
        if (!p.round(n)) return;
    // It got around: into houses, and through many of the screens' controls.
    EXPECT_GE(p.m.housesEntered(), 3);
    EXPECT_GE(p.m.distinctPresses(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const auto& test) { return "Seed" + std::to_string(test.param); });

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

TEST(Soak, PlaysOnForTheGivenTime) {
    const char* env = std::getenv("RENOVARA_SOAK_SECONDS");
    if (!env || std::atof(env) <= 0) GTEST_SKIP() << "set RENOVARA_SOAK_SECONDS (make soak)";
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(env));
    const char* seed = std::getenv("RENOVARA_SOAK_SEED");
    Play p(seed ? static_cast<unsigned>(std::atol(seed)) : 2024u);
    const long start = residentKiB();
    std::printf("soak: RSS at start %ld KiB\n", start);
    std::fflush(stdout);
    int n = 0;
    while (std::chrono::steady_clock::now() < end && p.round(n)) {
        if (++n % 50 == 0)
            std::printf("soak: %d bursts, %.0f game seconds, RSS %ld KiB\n", n, p.s.host().time(), residentKiB()),
                std::fflush(stdout);
    }
    std::printf("soak: %d bursts in all, %d houses entered; RSS at start %ld KiB, at end %ld KiB\n", n,
                p.m.housesEntered(), start, residentKiB());
}

}  // namespace
}  // namespace rv
