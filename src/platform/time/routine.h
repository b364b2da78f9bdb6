#pragma once
// Timed routines: coroutines that belong to a component. The first step runs at once inside
// the start call; each `co_await` waits for game seconds, real seconds, the next frame, the
// next physics step or the end of the frame.
#include <exception>
#include <utility>

#include "platform/core/compat.h"

namespace rv {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, PhysicsStep, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};

namespace wait {
inline WaitAwaiter seconds(float s) { return {{WaitKind::GameSeconds, s}}; }
inline WaitAwaiter realSeconds(float s) { return {{WaitKind::RealSeconds, s}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline WaitAwaiter physicsStep() { return {{WaitKind::PhysicsStep, 0}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }
}  // namespace wait

using RoutineId = unsigned long;

}  // namespace rv
