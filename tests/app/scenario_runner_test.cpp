// The runner: gesture timing, waiting, expect failures and the commands that stop a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/fake_host.h"
#include "support/case_name.h"

namespace rv::app {
namespace {

using testing::FakeHost;
using testing::runText;

// Runs scenarios against a FakeHost and checks how many frames pass, where a run stops and what it
// reports. host.frame counts the frames, and an onFrame hook changes the fake world part-way so
// that until has something to react to. A failed expect writes to out, lets the run go on and
// gives status 1; an error or a timeout writes to err, stops the run and gives 2. The last test
// goes through runScenarioFile, where a parse error keeps the whole file from running.
TEST(Runner, DragMovesInEqualStepsAlongThePath) {
    FakeHost host;
    // 200 px in all over 4 frames: 50 px a step, round the corner at (100, 0).
    testing::Trace t = runText(host, "drag 0 0 100 0 100 100 4");
    EXPECT_EQ(t.calls,
              "down -1 0,0; frame; move -1 50,0; frame; move -1 100,0; frame; "
              "move -1 100,50; frame; move -1 100,100; frame; up -1 100,100; frame");
}

TEST(Runner, WaitRunsTheFramesOfThatMuchGameTime) {
    FakeHost host;
    runText(host, "wait 0.5");
    EXPECT_EQ(host.frame, 30);
    FakeHost slow;
    slow.dt = 0.02;
    runText(slow, "wait 0.1");
    // 0.1 / 0.02 = 5; a quotient that rounding leaves a hair above 5 must not cost a sixth frame.
    EXPECT_EQ(slow.frame, 5);
}

TEST(Runner, UntilChecksBeforeEveryFrame) {
    FakeHost host;
    host.onFrame = [](FakeHost& h) {
        // Takes effect in the fifth frame; the check before a sixth sees 30, so the count stays at
        // 5.
        if (h.frame == 5) h.coinCount = 30;
    };
    testing::Trace t = runText(host, "until coins == 30\nprint coins");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(host.frame, 5);
    EXPECT_EQ(t.out, "30\n");
}

TEST(Runner, UntilWaitsForAnObjectToAppear) {
    FakeHost host;
    host.onFrame = [](FakeHost& h) {
        if (h.frame == 3) h.add("Popup").props[ObjectProperty::Text] = "Hi";
    };
    // Before frame 3 there is no Popup and the condition can't be worked out. until takes that as
    // not yet true, where such an error in expect or print stops the run.
    testing::Trace t = runText(host, "until obj(\"Popup\").text == \"Hi\"");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(host.frame, 3);
}

TEST(Runner, UntilTimingOutStopsTheRun) {
    FakeHost host;
    host.coinCount = 20;
    testing::Trace t = runText(host, "until coins == 30 1\nprint \"after\"");
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(host.frame, 60);
    EXPECT_EQ(t.err, "t.scn:1: timed out after 1 s waiting for coins == 30, got 20\n");
    EXPECT_EQ(t.out, "");

    FakeHost empty;
    t = runText(empty, "frames 1\nuntil obj(\"Popup\").active 0.1");
    EXPECT_EQ(t.status, 2);
    // If the condition still can't be worked out at the timeout, its error takes the place of the
    // "got" value.
    EXPECT_EQ(t.err, "t.scn:2: timed out after 0.1 s waiting for obj(\"Popup\").active: no object \"Popup\"\n");
}

TEST(Runner, ExpectFailuresPrintTheLineAndTheRunGoesOn) {
    FakeHost host;
    host.coinCount = 20;
    host.promptText = "Clean the window";
    host.add("Door").props[ObjectProperty::Active] = true;
    testing::Trace t = runText(host,
                               "frames 1\n"
                               "expect coins == 30   # bought the bucket\n"
                               "expect prompt == \"Wash\" and coins > 1\n"
                               "expect obj(\"Door\").active and coins > 100\n"
                               "expect coins\n"
                               "expect coins == 20\n"
                               "print \"end\"\n");
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.err, "");
    EXPECT_EQ(t.out,
              "t.scn:2: expected coins == 30, got 20\n"
              "t.scn:3: expected prompt == \"Wash\" and coins > 1, got \"Clean the window\"\n"
              "t.scn:4: expected obj(\"Door\").active and coins > 100, got 20\n"
              "t.scn:5: expected coins, got 20\n"
              "end\n");
}

struct StopCase {
    // Must run exactly one frame before the failing line, as the check on host.frame expects 1.
    const char* text;
    const char* error;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.text; }

class RunnerStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(RunnerStopTest, StopsWithTheLine) {
    FakeHost host;
    host.add("Far");
    host.add("Behind");
    testing::Trace t = runText(host, std::string(GetParam().text) + "\nframes 5");
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.err, std::string(GetParam().error) + "\n");
    EXPECT_EQ(host.frame, 1) << "the run goes no further than the failing line";
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, RunnerStopTest,
    ::testing::Values(StopCase{"frames 1\n\npress Nope", "t.scn:3: no button calls Nope"},
                      StopCase{"frames 1\napproach \"Far\"", "t.scn:2: no spot to stand near \"Far\""},
                      StopCase{"frames 1\naim \"Missing\"", "t.scn:2: no object \"Missing\""},
                      StopCase{"frames 1\ntap @\"Behind\"", "t.scn:2: \"Behind\" is not on screen"},
                      StopCase{"frames 1\nkey down Bogus", "t.scn:2: unknown key \"Bogus\""},
                      StopCase{"frames 1\nprint ctl.nope", "t.scn:2: the controller has no field nope"},
                      StopCase{"frames 1\nexpect 1 / 0 == 1", "t.scn:2: division by zero"},
                      StopCase{"let n -1\nframes 1\nframes $n", "t.scn:3: $n: -1 is below 0"},
                      StopCase{"let s 90000\nframes 1\nwait $s", "t.scn:3: $s: 90000 is more than a day (86400 s)"},
                      StopCase{"frames 1\ncall Set (1 == 1) \nsend \"Missing\" Open",
                               "t.scn:3: no object \"Missing\""}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.text); });

TEST(Runner, StatusFollowsTheExpects) {
    FakeHost host;
    EXPECT_EQ(runText(host, "expect true").status, 0);
    EXPECT_EQ(runText(host, "expect false\nexpect true").status, 1);
    EXPECT_EQ(runText(host, "expect false\npress Nope").status, 2);
}

TEST(RunnerFile, ReadsParsesAndRuns) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / "scenario_runner_test";
    fs::create_directories(dir);
    fs::path good = dir / "good.scn", bad = dir / "bad.scn";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(good) << "frames 2\nprint coins\n";
    std::ofstream(bad) << "frames 2\njump\nframes x\n";

    FakeHost host;
    std::ostringstream out, err;
    EXPECT_EQ(runScenarioFile(good.string(), host, out, err).status, 0);
    EXPECT_EQ(host.frame, 2);
    EXPECT_EQ(out.str(), "0\n");

    FakeHost untouched;
    RunOutcome r = runScenarioFile(bad.string(), untouched, out, err);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(untouched.frame, 0) << "nothing runs from a file that does not parse";
    EXPECT_EQ(err.str(),
              bad.string() + ":2: unknown command \"jump\"\n" + bad.string() + ":3: frames: bad number \"x\"\n");

    // Comes after the exact check of err, which a message written here would upset.
    EXPECT_EQ(runScenarioFile((dir / "none.scn").string(), untouched, out, err).status, 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rv::app
