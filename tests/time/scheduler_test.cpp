// The scheduler on its own, with owners and a host of the test's making: no scene needed.
#include "platform/time/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rv::Clock;
using rv::Routine;
using rv::Scheduler;
using rv::Trackable;

// Runs a scheduler over a hand-driven clock and checks when routines and named delayed calls fire
// and what ends them. The fixture's frame moves the clock, then resumes waiting routines, then
// runs the due calls, so time in a test passes through it alone. The host answers whether an owner
// is active and records calls and failures in vectors the tests compare afterwards.
struct Owner : Trackable {
    bool active = true;
    std::vector<std::string> calls;
};

struct Host : rv::SchedulerHost {
    std::vector<std::string> failures;
    bool ownerActive(Trackable& o) override { return static_cast<Owner&>(o).active; }
    void callOperation(Trackable& o, const std::string& op) override { static_cast<Owner&>(o).calls.push_back(op); }
    void routineFailed(Trackable&, const char* what, const rv::RefBase*) override { failures.emplace_back(what); }
};

struct SchedulerTest : ::testing::Test {
    Clock clock;
    Host host;
    // Built from the clock and the host, so it must stay declared after them: members are
    // constructed in this order and destroyed in reverse.
    Scheduler scheduler{clock, host};

    // One frame of dt seconds: the frame's own routines, then the delayed calls.
    void frame(float dt = 0.1f) {
        clock.beginFrame(dt, dt);
        scheduler.resume(rv::WaitKind::GameSeconds);
        scheduler.runInvokes();
    }
};

// Counts before it waits, so start() alone brings the count to 1. Later resumes write through the
// same pointer, so the int must outlive them.
Routine counting(int* steps, float wait) {
    for (;;) {
        ++*steps;
        co_await rv::wait::seconds(wait);
    }
}

Routine failing() {
    co_await rv::wait::nextFrame();
    throw std::runtime_error("broken step");
}

TEST_F(SchedulerTest, RoutinesRunTheirFirstStepAtOnceAndWaitForGameTime) {
    Owner owner;
    int steps = 0;
    const auto id = scheduler.start(owner, counting(&steps, 0.25f));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(steps, 1);
    frame();
    frame();
    EXPECT_EQ(steps, 1) << "0.2 s of 0.25";
    frame();
    EXPECT_EQ(steps, 2);
    scheduler.stop(id);
    frame(1.f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(scheduler.liveRoutineCount(), 0);
}

TEST_F(SchedulerTest, AnOwnerThatGoesEndsItsRoutinesAndCalls) {
    auto owner = std::make_unique<Owner>();
    int steps = 0;
    scheduler.start(*owner, counting(&steps, 0.f));
    scheduler.addInvoke(*owner, "Ping", 0.f, 0.1f);
    frame();
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Ping"}));
    owner.reset();
    frame();
    frame();
    EXPECT_EQ(scheduler.liveRoutineCount(), 0);
}

TEST_F(SchedulerTest, DelayedCallsRepeatUntilCancelledByName) {
    Owner owner;
    scheduler.addInvoke(owner, "Once", 0.15f, -1.f);
    scheduler.addInvoke(owner, "Tick", 0.f, 0.2f);
    EXPECT_TRUE(scheduler.isInvoking(owner, "Tick"));
    for (int i = 0; i < 5; ++i) frame();
    // Five frames reach 0.5 s: Once, due at 0.15 s, has run one time, and Tick, repeating every
    // 0.2 s, three times.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Tick", "Once", "Tick", "Tick"}));
    const std::string tick = "Tick";
    scheduler.cancelInvokes(owner, &tick);
    EXPECT_FALSE(scheduler.isInvoking(owner, "Tick"));
    frame(1.f);
    EXPECT_EQ(owner.calls.size(), 4u);
}

TEST_F(SchedulerTest, AFailedStepIsReportedAndEndsOnlyThatRoutine) {
    Owner owner;
    int steps = 0;
    scheduler.start(owner, failing());
    scheduler.start(owner, counting(&steps, 0.f));
    frame();
    EXPECT_EQ(host.failures, (std::vector<std::string>{"broken step"}));
    EXPECT_EQ(scheduler.liveRoutineCount(), 1);
    frame();
    // One step at the start and one in each of the two frames, since a wait of 0 s is over by the
    // next frame.
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulerTest, AFirstStepThatSwitchesItsOwnerOffEndsTheRoutine) {
    Owner owner;
    // The owner comes in as a parameter, which is kept in the coroutine's own frame; a capture
    // would live in the lambda object instead.
    auto switchOff = [](Owner* o) -> Routine {
        o->active = false;
        co_await rv::wait::nextFrame();
        o->calls.push_back("resumed");
    };
    scheduler.start(owner, switchOff(&owner));
    frame();
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(scheduler.liveRoutineCount(), 0);
}

}  // namespace
