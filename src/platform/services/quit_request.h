#pragma once
// Set by the game (or a signal, or the window's close button); the frame driver reads it
// after each frame and ends the run.
#include <atomic>

namespace rv {

class QuitRequest {
public:
    void request() { requested_.store(true); }
    bool requested() const { return requested_.load(); }
    void clear() { requested_.store(false); }

private:
    std::atomic<bool> requested_{false};
};

}  // namespace rv
