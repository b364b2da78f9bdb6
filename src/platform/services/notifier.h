#pragma once
// A list of subscribers with handles. Raising calls every live subscriber on the raising
// thread; subscribing and raising may happen on different threads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rv {

using SubscriptionHandle = std::uint64_t;

template <class... Args>
class Notifier {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionHandle subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        std::lock_guard<std::mutex> lock(mutex_);
        entry->handle = next_++;
        entries_.push_back(entry);
        return entry->handle;
    }

    // False when the handle is unknown (never given out, or already removed).
    bool unsubscribe(SubscriptionHandle handle) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->handle != handle) continue;
            (*it)->live = false;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    // Handlers run outside the lock, so one may subscribe or unsubscribe while being called;
    // a handler removed during a raise is not called by that raise any more.
    void raise(Args... args) const {
        std::vector<std::shared_ptr<Entry>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now = entries_;
        }
        for (const auto& e : now)
            if (e->live && e->handler) e->handler(args...);
    }

    std::size_t subscriberCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }

private:
    struct Entry {
        SubscriptionHandle handle = 0;
        Handler handler;
        std::atomic<bool> live{true};
    };
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    SubscriptionHandle next_ = 1;
};

}  // namespace rv
