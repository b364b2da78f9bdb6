/*
 * Runs coroutines and named delayed calls when the clock says they are due. A routine passes
 * through step() once in start() and then from resume(), which reads the wait that step() stored
 * to decide when to go on. While resume() walks its list, new routines gather in a second one and
 * ended ones are only emptied, so indexes hold until the sweep at the end. Delayed calls work
 * alike: cancelling marks an entry and runInvokes() erases it.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

namespace rv {

// Takes the coroutine frame over from the Routine. A non-zero id does not mean the routine is
// still alive, as it may have finished within its first step.
RoutineId Scheduler::start(Trackable& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    RoutineEntry e{nextRoutineId_++, owner.lifeToken(), h, {}, 0, clock_.frameCount()};
    // The first step runs at once, inside the start call.
    if (!step(e)) return e.id;
    // Asked only here: resume() checks that the owner exists, not that it is active, so a routine
    // kept now would go on running for a switched-off object.
    if (!host_.ownerActive(owner)) {  // its first step switched its own object off
        e.handle.destroy();
        return e.id;
    }
    (resuming_ ? newRoutines_ : routines_).push_back(e);
    return e.id;
}

// On false the frame is already destroyed and e.handle empty; on true the routine is suspended and
// e holds its next wait.
bool Scheduler::step(RoutineEntry& e) {
    Trackable* owner = ownerOf(e.owner);
    if (!owner || !e.handle) {
        if (e.handle) e.handle.destroy();
        e.handle = {};
        return false;
    }
    // Cleared so that a suspension which sets no wait is seen as None below instead of repeating
    // the previous wait.
    e.handle.promise().wait = {};
    // Steps nest when a routine starts another, so the outer id is put back afterwards.
    const RoutineId outer = currentRoutine_;
    currentRoutine_ = e.id;
    e.handle.resume();
    currentRoutine_ = outer;
    // Comes before the error check, so a routine that stopped itself and then threw is freed
    // without a report.
    if (auto it = std::find(stopRequested_.begin(), stopRequested_.end(), e.id); it != stopRequested_.end()) {
        stopRequested_.erase(it);
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    if (auto err = e.handle.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const NullReferenceError& ex) {
            host_.routineFailed(*owner, ex.what(), ex.source());
        } catch (const std::exception& ex) {
            host_.routineFailed(*owner, ex.what(), nullptr);
        } catch (...) {
            host_.routineFailed(*owner, "unknown error", nullptr);
        }
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    if (e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    e.wait = e.handle.promise().wait;
    e.frameStarted = clock_.frameCount();
    // At time 2.0 a wait of 0.5 gives resumeAt 2.5. Inside a physics step time() is the fixed
    // clock, so the wait counts from there.
    if (e.wait.kind == WaitKind::GameSeconds) e.resumeAt = clock_.time() + e.wait.seconds;
    if (e.wait.kind == WaitKind::RealSeconds) e.resumeAt = clock_.realtimeSinceStartup() + e.wait.seconds;
    if (e.wait.kind == WaitKind::None) e.wait.kind = WaitKind::NextFrame;  // a bare co_await yields a frame
    return true;
}

void Scheduler::resume(WaitKind phase) {
    if (routines_.empty()) return;
    resuming_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle) continue;
        if (!ownerOf(e.owner)) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        bool due = false;
        switch (e.wait.kind) {
            case WaitKind::PhysicsStep: due = phase == WaitKind::PhysicsStep; break;
            case WaitKind::EndOfFrame: due = phase == WaitKind::EndOfFrame; break;
            case WaitKind::NextFrame:
                // A routine suspended in frame 10 is due from frame 11, even if this phase runs
                // again within frame 10.
                due = phase == WaitKind::GameSeconds && e.frameStarted < clock_.frameCount();
                break;
            case WaitKind::GameSeconds:
                due = phase == WaitKind::GameSeconds && clock_.time() >= e.resumeAt - 1e-6;
                break;
            case WaitKind::RealSeconds:
                due = phase == WaitKind::GameSeconds && clock_.realtimeSinceStartup() >= e.resumeAt - 1e-6;
                break;
            case WaitKind::None: break;
        }
        if (!due) continue;
        RoutineEntry copy = e;  // stepping may start routines; keep our entry stable
        const bool alive = step(copy);
        RoutineEntry& again = routines_[i];
        again = copy;
        if (!alive) again.handle = {};
    }
    resuming_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.handle; }),
                    routines_.end());
    // Routines started during the pass join only now, so they get their second step in a later
    // resume() at the earliest.
    for (auto& n : newRoutines_) routines_.push_back(n);
    newRoutines_.clear();
}

void Scheduler::stop(RoutineId id) {
    auto stopIn = [&](std::vector<RoutineEntry>& list) {
        for (auto& e : list)
            if (e.id == id && e.handle) stopHandle(e);
    };
    stopIn(routines_);
    stopIn(newRoutines_);
}

void Scheduler::stopAllOf(const Trackable& owner, RoutineId keep) {
    auto stopIn = [&](std::vector<RoutineEntry>& list) {
        for (auto& e : list)
            if (e.handle && ownerOf(e.owner) == &owner && (keep == 0 || e.id != keep)) stopHandle(e);
    };
    stopIn(routines_);
    stopIn(newRoutines_);
}

// Leaves the emptied entry in its list, because a resume() pass may be walking it; the next sweep
// drops it.
void Scheduler::stopHandle(RoutineEntry& e) {
    // A routine that stops itself is still running: it is marked now and freed by the caller.
    if (e.id == currentRoutine_) {
        stopRequested_.push_back(e.id);
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

// Counts handles, not entries, since stopped routines stay listed until swept.
int Scheduler::liveRoutineCount() const {
    int n = 0;
    for (auto& e : routines_) n += e.handle ? 1 : 0;
    for (auto& e : newRoutines_) n += e.handle ? 1 : 0;
    return n;
}

// Destroying a suspended frame runs the destructors of its locals but no more of its body. No step
// may be under way, as its frame would be freed while running.
void Scheduler::clear() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    for (auto& r : newRoutines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    newRoutines_.clear();
    invokes_.clear();
}

void Scheduler::addInvoke(Trackable& owner, const std::string& operation, float delay, float rate) {
    invokes_.push_back({owner.lifeToken(), operation, clock_.time() + std::max(0.f, delay), rate, false});
}

// Only marks entries, as an operation called by runInvokes() may cancel while that loop is
// indexing the list.
void Scheduler::cancelInvokes(const Trackable& owner, const std::string* operation) {
    for (auto& i : invokes_)
        if (ownerOf(i.owner) == &owner && (!operation || i.op == *operation)) i.cancelled = true;
}

bool Scheduler::isInvoking(const Trackable& owner, const std::string& operation) const {
    for (auto& i : invokes_)
        if (!i.cancelled && ownerOf(i.owner) == &owner && i.op == operation) return true;
    return false;
}

void Scheduler::runInvokes() {
    if (invokes_.empty()) return;
    const double now = clock_.time();
    // Fixed before the loop, so calls added by an operation wait for the next run, even with no
    // delay.
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > now + 1e-6) continue;
        Trackable* owner = ownerOf(invokes_[i].owner);
        if (!owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        const std::string op = invokes_[i].op;
        // Updated before the call, so a one-off no longer counts as invoking while it runs. A
        // repeat moves on from its due time, once per run: due 1.0 with rate 0.5, run at 2.2,
        // calls once and becomes due at 1.5. The minimum keeps a zero rate advancing.
        if (invokes_[i].rate < 0) invokes_[i].cancelled = true;
        else invokes_[i].due += std::max(invokes_[i].rate, 1e-4f);
        host_.callOperation(*owner, op);  // may add or cancel invokes; index access stays valid
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i.cancelled || !ownerOf(i.owner); }),
        invokes_.end());
}

}  // namespace rv
