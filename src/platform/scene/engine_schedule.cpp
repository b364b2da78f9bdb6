// The Engine's side of the scheduler: its owners are components.
#include "platform/scene/engine.h"

namespace rv {

// Takes the coroutine handle out of the routine, so each path below must either destroy it or wrap
// it again for the scheduler. Returns 0 when nothing was started: for an empty routine or an owner
// whose object is inactive.
RoutineId Engine::startRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (!owner.object().activeInHierarchy()) {
        log_.error("routine of " + owner.typeName() + " on '" + owner.name() + "' not started: the object is inactive");
        // release() gave up ownership, so the coroutine would leak without this.
        h.destroy();
        return 0;
    }
    return scheduler_.start(owner, Routine(h));
}

void Engine::stopRoutinesOf(const Component& owner, RoutineId keep) { scheduler_.stopAllOf(owner, keep); }

void Engine::addInvoke(Component& owner, const std::string& op, float delay, float rate) {
    scheduler_.addInvoke(owner, op, delay, rate);
}

void Engine::cancelInvokes(const Component& owner, const std::string* op) { scheduler_.cancelInvokes(owner, op); }

bool Engine::isInvoking(const Component& owner, const std::string& op) const {
    return scheduler_.isInvoking(owner, op);
}

// The static_cast is unchecked: it relies on owners reaching the scheduler as Components, which
// the signatures of startRoutine and addInvoke enforce.
bool Engine::ownerActive(Trackable& owner) { return static_cast<Component&>(owner).object().activeInHierarchy(); }

void Engine::callOperation(Trackable& owner, const std::string& operation) {
    static_cast<Component&>(owner).call(operation);
}

void Engine::routineFailed(Trackable& owner, const char* what, const RefBase* nullRef) {
    reportError(&static_cast<Component&>(owner), "routine step", what, {}, nullRef);
}

}  // namespace rv
