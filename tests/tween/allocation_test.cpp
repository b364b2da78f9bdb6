// Stepping running tweens allocates nothing: requests are read once, when they are made.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tween/tween_fixture.h"

namespace {
// Atomic because the global operators may be entered from more than one thread; relaxed order is
// enough for a plain count.
std::atomic<long> allocations{0};
}

// Replaces the global operator for the whole program. malloc(0) may return null, so one byte is
// asked for instead and null means failure.
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
// Memory comes from malloc above, so the delete forms here, sized and array ones included, hand it
// back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace rv::testing {
namespace {

using tween::args;
using Allocation = TweenTest;

// The four requests per object are of different kinds, so none replaces another, and they loop, so
// none ends: 40 times 4 is 160.
TEST_F(Allocation, SteppingRunningTweensAllocatesNothing) {
    for (int i = 0; i < 40; ++i) {
        Object& o = make("o", {0, 0, 0}, i % 2 ? &make("parent") : nullptr);
        tween::moveTo(o, args("x", 5, "time", 0.3f, "easetype", "spring", "looptype", "pingPong"));
        tween::rotateTo(o, args("rotation", glm::vec3(10, 20, 30), "time", 0.7f, "looptype", "loop"));
        tween::scaleTo(o, args("y", 2, "time", 0.4f, "delay", 0.5f, "looptype", "pingPong"));
        tween::rotateAdd(o, args("z", -10, "time", 0.1f, "islocal", true, "looptype", "pingPong"));
    }
    frames(1);  // every tween has joined the list
    const long before = allocations.load();
    // Steps the tweens directly, not through a tick, which keeps the engine's other frame work out
    // of the count.
    for (int i = 0; i < 100; ++i) tweens->frameTweens(engine);
    EXPECT_EQ(allocations.load() - before, 0);
    // Shows that the zero above was measured with the full list still running.
    EXPECT_EQ(tweens->count(), 160);
}

}  // namespace
}  // namespace rv::testing
