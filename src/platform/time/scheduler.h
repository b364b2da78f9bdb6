#pragma once
// Timed routines and delayed calls. Each belongs to an owner that the scheduler holds weakly:
// a destroyed owner ends its routines and calls. The host answers for the owners (whether one
// is active, calling an operation by name, reporting a failed step), so this folder needs
// nothing of the scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace rv {

class SchedulerHost {
public:
    virtual ~SchedulerHost() = default;
    virtual bool ownerActive(Trackable& owner) = 0;
    virtual void callOperation(Trackable& owner, const std::string& operation) = 0;
    // nullRef: the reference that was null, when that was the error.
    virtual void routineFailed(Trackable& owner, const char* what, const RefBase* nullRef) = 0;
};

class Scheduler {
public:
    Scheduler(const Clock& clock, SchedulerHost& host) : clock_(clock), host_(host) {}
    ~Scheduler() { clear(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the first step at once; 0 when there was nothing to run. The caller checks that the
    // owner is active.
    RoutineId start(Trackable& owner, Routine routine);
    void stop(RoutineId id);
    // Every routine of the owner but `keep` (0 keeps none).
    void stopAllOf(const Trackable& owner, RoutineId keep = 0);
    // Steps the routines waiting for this phase: PhysicsStep, EndOfFrame, or GameSeconds for
    // the frame's own (next frame, game and real seconds).
    void resume(WaitKind phase);
    int liveRoutineCount() const;

    // A call of `operation` after `delay` game seconds, then every `rate` seconds (rate < 0: once).
    void addInvoke(Trackable& owner, const std::string& operation, float delay, float rate);
    // op null: every call of the owner.
    void cancelInvokes(const Trackable& owner, const std::string* operation);
    bool isInvoking(const Trackable& owner, const std::string& operation) const;
    void runInvokes();

    // Frees every routine without running it (the program is ending).
    void clear();

private:
    struct RoutineEntry {
        RoutineId id;
        std::shared_ptr<LifeToken> owner;
        Routine::Handle handle;
        WaitRequest wait;
        double resumeAt = 0;
        long frameStarted = 0;
    };
    struct InvokeEntry {
        std::shared_ptr<LifeToken> owner;
        std::string op;
        double due = 0;
        float rate = -1;  // < 0: once
        bool cancelled = false;
    };

    static Trackable* ownerOf(const std::shared_ptr<LifeToken>& t) { return t ? t->target : nullptr; }
    bool step(RoutineEntry& e);  // false when the routine is over
    void stopHandle(RoutineEntry& e);

    const Clock& clock_;
    SchedulerHost& host_;
    std::vector<RoutineEntry> routines_;
    std::vector<RoutineEntry> newRoutines_;
    bool resuming_ = false;
    RoutineId currentRoutine_ = 0;
    std::vector<RoutineId> stopRequested_;
    RoutineId nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
};

}  // namespace rv
