// The window's frame cap: frames start one period apart, and a late frame does not bring a
// burst of frames after it.
#include <gtest/gtest.h>

#include "app/frame_pacer.h"

namespace rv::app {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, FramesStartOnePeriodApartAndALateFrameRestartsTheSchedule) {
    const FramePacer::Clock::time_point t0{};
    FramePacer p(50, t0);  // 20 ms a frame
    EXPECT_EQ(p.period(), 20ms);
    // A quick frame waits for its slot.
    EXPECT_EQ(p.nextFrameStart(t0 + 3ms), t0 + 20ms);
    EXPECT_EQ(p.nextFrameStart(t0 + 25ms), t0 + 40ms);
    // A stall of 200 ms: the next frame starts at once, the one after a full period later.
    EXPECT_EQ(p.nextFrameStart(t0 + 240ms), t0 + 240ms);
    EXPECT_EQ(p.nextFrameStart(t0 + 241ms), t0 + 260ms);
}

TEST(FramePacer, WaitSleepsOutTheFrame) {
    FramePacer p(100);
    const auto start = FramePacer::Clock::now();
    p.wait();
    p.wait();
    EXPECT_GE(FramePacer::Clock::now() - start, 19ms);
}

}  // namespace
}  // namespace rv::app
