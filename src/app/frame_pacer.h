#pragma once
// Keeps a windowed game at most at its frame rate: the time left of each frame is slept, not
// spun, so an idle window costs next to nothing even where the driver ignores vsync. A frame
// that ran late starts the next one from now (no burst of frames to catch up).
#include <chrono>

namespace rv::app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int fps, Clock::time_point start = Clock::now())
        : period_(
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)))),
          next_(start + period_) {}

    Clock::duration period() const { return period_; }
    // When the frame after the one that just ended may start, given the time now; moves the
    // schedule on by one frame.
    Clock::time_point nextFrameStart(Clock::time_point now) {
        const Clock::time_point due = next_ < now ? now : next_;
        next_ = due + period_;
        return due;
    }
    // Sleeps until the next frame may start.
    void wait();

private:
    Clock::duration period_;
    Clock::time_point next_;
};

}  // namespace rv::app
