// Timed routines and delayed calls of the Engine.
#include <algorithm>

#include "platform/scene/engine.h"

namespace rv {

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (!owner.object().activeInHierarchy()) {
        log_.error("routine of " + owner.typeName() + " on '" + owner.name() + "' not started: the object is inactive");
        h.destroy();
        return 0;
    }
    RoutineEntry e{nextRoutineId_++, Ref<Component>(&owner), h, {}, 0, clock_.frameCount()};
    // The first step runs at once, inside the start call.
    if (!stepRoutine(e)) return e.id;
    if (!owner.object().activeInHierarchy()) {  // its first step switched its own object off
        e.handle.destroy();
        return e.id;
    }
    (resuming_ ? newRoutines_ : routines_).push_back(e);
    return e.id;
}

bool Engine::stepRoutine(RoutineEntry& e) {
    Component* owner = e.owner.get();
    if (!owner || !e.handle) {
        if (e.handle) e.handle.destroy();
        e.handle = {};
        return false;
    }
    e.handle.promise().wait = {};
    const RoutineId outer = currentRoutine_;
    currentRoutine_ = e.id;
    e.handle.resume();
    currentRoutine_ = outer;
    if (auto it = std::find(stopRequested_.begin(), stopRequested_.end(), e.id); it != stopRequested_.end()) {
        stopRequested_.erase(it);
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    if (auto err = e.handle.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            reportError(owner, "routine step", ex.what());
        } catch (...) {
            reportError(owner, "routine step", "unknown error");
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
    if (e.wait.kind == WaitKind::GameSeconds) e.resumeAt = clock_.time() + e.wait.seconds;
    if (e.wait.kind == WaitKind::RealSeconds) e.resumeAt = clock_.realtimeSinceStartup() + e.wait.seconds;
    if (e.wait.kind == WaitKind::None) e.wait.kind = WaitKind::NextFrame;  // a bare co_await yields a frame
    return true;
}

void Engine::resumeRoutines(WaitKind phase) {
    if (routines_.empty()) return;
    resuming_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle) continue;
        if (!e.owner) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        bool due = false;
        switch (e.wait.kind) {
            case WaitKind::PhysicsStep: due = phase == WaitKind::PhysicsStep; break;
            case WaitKind::EndOfFrame: due = phase == WaitKind::EndOfFrame; break;
            case WaitKind::NextFrame: due = phase == WaitKind::GameSeconds && e.frameStarted < clock_.frameCount(); break;
            case WaitKind::GameSeconds: due = phase == WaitKind::GameSeconds && clock_.time() >= e.resumeAt - 1e-6; break;
            case WaitKind::RealSeconds:
                due = phase == WaitKind::GameSeconds && clock_.realtimeSinceStartup() >= e.resumeAt - 1e-6;
                break;
            case WaitKind::None: break;
        }
        if (!due) continue;
        RoutineEntry copy = e;  // stepping may start routines; keep our entry stable
        const bool alive = stepRoutine(copy);
        RoutineEntry& again = routines_[i];
        again = copy;
        if (!alive) again.handle = {};
    }
    resuming_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.handle; }), routines_.end());
    for (auto& n : newRoutines_) routines_.push_back(n);
    newRoutines_.clear();
}

void Engine::stopRoutine(RoutineId id) {
    auto stop = [&](std::vector<RoutineEntry>& list) {
        for (auto& e : list)
            if (e.id == id && e.handle) {
                stopHandle(e);
            }
    };
    stop(routines_);
    stop(newRoutines_);
}

void Engine::stopRoutinesOf(const Component& owner) { stopRoutinesOf(owner, 0); }

void Engine::stopRoutinesOf(const Component& owner, RoutineId keep) {
    auto stop = [&](std::vector<RoutineEntry>& list) {
        for (auto& e : list)
            if (e.handle && e.owner.get() == &owner && (keep == 0 || e.id != keep)) stopHandle(e);
    };
    stop(routines_);
    stop(newRoutines_);
}

void Engine::stopHandle(RoutineEntry& e) {
    // A routine that stops itself is still running: it is marked now and freed by the caller.
    if (e.id == currentRoutine_) {
        stopRequested_.push_back(e.id);
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

int Engine::liveRoutineCount() const {
    int n = 0;
    for (auto& e : routines_) n += e.handle ? 1 : 0;
    for (auto& e : newRoutines_) n += e.handle ? 1 : 0;
    return n;
}

void Engine::addInvoke(Component& owner, const std::string& op, float delay, float rate) {
    invokes_.push_back({Ref<Component>(&owner), op, clock_.time() + std::max(0.f, delay), rate, false});
}

void Engine::cancelInvokes(const Component& owner, const std::string* op) {
    for (auto& i : invokes_)
        if (i.owner.get() == &owner && (!op || i.op == *op)) i.cancelled = true;
}

bool Engine::isInvoking(const Component& owner, const std::string& op) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.owner.get() == &owner && i.op == op) return true;
    return false;
}

void Engine::runInvokes() {
    if (invokes_.empty()) return;
    const double now = clock_.time();
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > now + 1e-6) continue;
        Component* c = invokes_[i].owner.get();
        if (!c) {
            invokes_[i].cancelled = true;
            continue;
        }
        const std::string op = invokes_[i].op;
        if (invokes_[i].rate < 0)
            invokes_[i].cancelled = true;
        else
            invokes_[i].due += std::max(invokes_[i].rate, 1e-4f);
        c->call(op);  // may add or cancel invokes; index access stays valid
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i.cancelled || !i.owner; }),
                   invokes_.end());
}

}  // namespace rv
