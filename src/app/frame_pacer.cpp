/*
 * Sleeps the calling thread until the frame schedule allows the next frame.
 */
#include "app/frame_pacer.h"

#include <thread>

namespace rv::app {

void FramePacer::wait() {
    const Clock::time_point due = nextFrameStart(Clock::now());
    if (due > Clock::now()) std::this_thread::sleep_until(due);
}

}  // namespace rv::app
