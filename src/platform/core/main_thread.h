#pragma once
// Work handed to the main thread from anywhere (package callbacks); the engine drains it
// once a frame, before the input step, so every callback runs on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace rv {

class MainThreadQueue {
public:
    void post(std::function<void()> fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    // Runs everything posted so far (work posted while draining waits for the next drain).
    void drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(pending_);
        }
        for (auto& fn : now) fn();
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace rv
