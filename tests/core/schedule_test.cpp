// Timed routines, delayed and repeated calls, and the clock.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace rv {
namespace {

// Drives an engine or a bare clock by hand and checks when waiting code resumes. Worker's routines
// write to its log as they advance, so the log's size and text show how far they got, and Ping
// counts calls made by name. The Schedule fixture ticks once with no time passed, so its tests
// begin in frame 1 at time 0. After that, time moves by the ticks a test asks for, or by
// setElapsed(). The last test checks the random ranges.
class Worker : public ComponentT<Worker> {
public:
    std::vector<std::string> log;
    int pings = 0;
    void Ping() { ++pings; }
    // Registers the name that invoke("Ping") looks up; "Unknown" in the tests has no such entry.
    static void describe(TypeBuilder<Worker>& b) { b.op("Ping", &Worker::Ping); }

    Routine waits() {
        log.push_back("start@" + std::to_string(engine().time().frameCount()));
        co_await wait::seconds(0.5f);
        log.push_back("half@" + std::to_string(engine().time().time()));
        co_await wait::nextFrame();
        log.push_back("frame@" + std::to_string(engine().time().frameCount()));
        co_await wait::physicsStep();
        log.push_back(std::string("fixed:") + (engine().time().inFixedStep() ? "yes" : "no"));
        co_await wait::endOfFrame();
        log.push_back("end");
    }
    Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await wait::nextFrame();
        }
    }
    Routine faulty() {
        co_await wait::nextFrame();
        throw std::runtime_error("bad step");
    }
    Routine real() {
        co_await wait::realSeconds(1.f);
        log.push_back("real");
    }
};

struct Schedule : ::testing::Test {
    Engine engine;
    Worker* w = nullptr;
    void SetUp() override {
        engine.log().setEcho(false);
        w = &engine.createObject("w").addComponent<Worker>();
        engine.tick(0.f);
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.tick(dt);
    }
};

TEST_F(Schedule, FirstStepRunsInsideStartAndWaitsFollow) {
    w->startRoutine(w->waits());
    ASSERT_EQ(w->log.size(), 1u);  // ran at once
    EXPECT_EQ(w->log[0], "start@1");
    frames(4);  // t = 0.4
    EXPECT_EQ(w->log.size(), 1u);
    // The fixture's tick was frame 1, so this is frame 6, and "frame@7" follows one frame later.
    frames(1);  // t = 0.5
    ASSERT_EQ(w->log.size(), 2u);
    frames(1);
    EXPECT_EQ(w->log[2], "frame@7");
    frames(1);
    ASSERT_EQ(w->log.size(), 5u);
    EXPECT_EQ(w->log[3], "fixed:yes");
    EXPECT_EQ(w->log[4], "end");
    EXPECT_EQ(engine.liveRoutineCount(), 0);
}

TEST_F(Schedule, RoutinesStopOnDeactivationDestructionAndStopAll) {
    w->startRoutine(w->forever());
    frames(2);
    EXPECT_EQ(w->log.size(), 3u);
    w->object().setActive(false);
    frames(3);
    EXPECT_EQ(w->log.size(), 3u);
    EXPECT_EQ(engine.liveRoutineCount(), 0);

    // Reactivating does not revive the stopped routine: the fourth tick comes from the new one's
    // first step, which runs inside startRoutine().
    w->object().setActive(true);
    w->startRoutine(w->forever());
    w->stopAllRoutines();
    frames(2);
    EXPECT_EQ(w->log.size(), 4u);

    auto id = w->startRoutine(w->forever());
    w->stopRoutine(id);
    w->startRoutine(w->forever());
    engine.destroy(w->object());
    frames(2);
    EXPECT_EQ(engine.liveRoutineCount(), 0);
}

TEST_F(Schedule, StopAllButOneKeepsThatOneRunning) {
    const auto kept = w->startRoutine(w->forever());
    w->startRoutine(w->forever());
    w->stopAllRoutinesBut(kept);
    w->log.clear();
    frames(2);
    EXPECT_EQ(w->log.size(), 2u);
    EXPECT_EQ(engine.liveRoutineCount(), 1);
    // 0 matches no routine here, so none is kept.
    w->stopAllRoutinesBut(0);
    EXPECT_EQ(engine.liveRoutineCount(), 0);
}

TEST_F(Schedule, ErrorInARoutineStepIsLoggedAndEndsIt) {
    w->startRoutine(w->faulty());
    frames(3);
    // Thrown in the first of the three frames and logged once: the routine is not resumed
    // afterwards.
    EXPECT_EQ(engine.log().count("during routine step: bad step"), 1);
    EXPECT_EQ(engine.liveRoutineCount(), 0);
}

TEST_F(Schedule, RealSecondsFollowTheWallClock) {
    w->startRoutine(w->real());
    engine.tick(0.5f, 0.9f);  // game time is clamped, real time is not
    // 0.9 s of real time so far; the next tick makes 1.1 s, while game time reaches at most 0.6 s.
    EXPECT_TRUE(w->log.empty());
    engine.tick(0.1f, 0.2f);
    EXPECT_EQ(w->log, std::vector<std::string>{"real"});
}

TEST_F(Schedule, DelayedAndRepeatedCallsByNameCancelledByName) {
    w->invoke("Ping", 0.25f);
    EXPECT_TRUE(w->isInvoking("Ping"));
    frames(2);
    EXPECT_EQ(w->pings, 0);
    frames(1);
    EXPECT_EQ(w->pings, 1);
    EXPECT_FALSE(w->isInvoking("Ping"));

    w->invokeRepeating("Ping", 0.1f, 0.2f);
    frames(5);  // due at +0.1, +0.3, +0.5
    EXPECT_EQ(w->pings, 4);
    w->cancelInvoke("Ping");
    frames(5);
    EXPECT_EQ(w->pings, 4);

    w->invoke("Ping", 0.1f);
    w->invoke("Unknown", 0.1f);
    w->cancelInvoke();
    frames(3);
    EXPECT_EQ(w->pings, 4);
    // An unknown name is reported when the call falls due, not by invoke(): the total of 1 shows
    // that the cancelled call above reported nothing.
    w->invoke("Unknown", 0.f);
    frames(1);
    EXPECT_EQ(engine.log().count("no operation 'Unknown'"), 1);
}

// 600,000 s is past the point (2^19 s) where a float clock stops moving at 60 frames a second.
TEST(LongRun, ClockDrivenFrameByFrameKeepsTimeAndSteps) {
    // From 2^19 s on, neighbouring floats lie 0.0625 s apart, more than twice a frame of 0.0167 s,
    // so adding a frame to a float clock would round back to the old value.
    Clock c;
    const long frames = 36'000'000;  // 600,000 s at 60 Hz
    long steps = 0;
    int mostInAFrame = 0;
    for (long f = 0; f < frames; ++f) {
        c.beginFrame(1.f / 60, 1.f / 60);
        // The loop below may pass the cap by one and then ends, so a clock that kept handing out
        // steps would fail the checks instead of hanging the test.
        int n = 0;
        while (n <= Clock::kMaxFixedSteps && c.nextFixedStep()) ++n;
        steps += n;
        mostInAFrame = std::max(mostInAFrame, n);
    }
    // As a float, 1/60 is about 8.7e-10 too large, which adds up to 0.03 s over 36 million frames.
    // That is more than one 0.02 s step, so the step count needs some slack too.
    EXPECT_NEAR(c.time(), 600'000.0, 0.1);
    EXPECT_NEAR(c.realtimeSinceStartup(), 600'000.0, 0.1);
    EXPECT_NEAR(static_cast<double>(steps), 30'000'000.0, 2.0);
    EXPECT_LE(mostInAFrame, 2);
}

TEST_F(Schedule, AtSixHundredThousandSecondsFramesStepsRoutinesAndCallsStillRun) {
    struct Stepper : ComponentT<Stepper> {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto& s = engine.createObject("s").addComponent<Stepper>();
    engine.tick(0.f);
    // Jumps the clock instead of ticking through 36 million frames.
    engine.time().setElapsed(600'000.0);
    const double t0 = engine.time().time();
    w->startRoutine(w->waits());
    w->invoke("Ping", 0.25f);
    const int before = s.steps;
    for (int i = 0; i < 60; ++i) engine.tick(1.f / 60);
    EXPECT_NEAR(engine.time().time() - t0, 1.0, 1e-4);
    EXPECT_NEAR(s.steps - before, 50, 1);
    EXPECT_NEAR(engine.time().fixedTime(), engine.time().time(), Clock::kFixedDelta);
    EXPECT_EQ(w->pings, 1);
    EXPECT_EQ(w->log.size(), 5u);  // the half-second wait, a frame, a step and the end all passed
    // A frame far longer than allowed still runs a bounded number of steps.
    const int mid = s.steps;
    engine.tick(100.f);
    EXPECT_LE(s.steps - mid, Clock::kMaxFixedSteps);
    EXPECT_NEAR(engine.time().time() - t0, 1.0 + Clock::kMaxDelta, 1e-4);
}

TEST(Random, RangesAndSeeds) {
    Random a(7), b(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // upper bound excluded
        sawMin |= v == 0;
        EXPECT_EQ(v, b.range(0, 3));
        float f = a.range(1.f, 2.f);
        // The result is dropped, but the draw keeps b at the same point of its sequence as a for
        // the next integer comparison.
        b.range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(2.f, 2.f), 2.f);
}

}  // namespace
}  // namespace rv
