/*
 * Ties a component to its object and to the engine: timed calls and routines are handed to the
 * engine with this component as their owner, and enabling goes through Lifecycle. Whatever needs
 * the engine, the transform or the name goes through owner_, so the component must be attached to
 * an object first.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"
#include "platform/scene/lifecycle.h"

namespace rv {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is stored even when nothing else happens. A component that has no owner, is
    // destroyed, is not awoken or sits under an inactive object gets no lifecycle call here.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on) Lifecycle::enableComponent(*this);
    else Lifecycle::disableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return owner_ && enabled_ && owner_->activeInHierarchy() && !destroyed_; }

bool Component::call(std::string_view operation, const Value& arg) {
    const Operation* op = typeInfo().findOperation(operation);
    if (!op) {
        engine().log().warning("no operation '" + std::string(operation) + "' on " + typeName() + " ('" + name() +
                               "')");
        return false;
    }
    // An empty value stands for no argument, so it is refused before the operation runs.
    if (op->arg != Operation::Arg::None && std::holds_alternative<std::monostate>(arg)) {
        engine().log().error("operation '" + std::string(operation) + "' on " + typeName() + " needs an argument");
        return false;
    }
    return engine().guarded(
        this, "operation", [&] { op->call(*this, arg); }, operation);
}

void Component::invoke(const std::string& operation, float delay) { engine().addInvoke(*this, operation, delay, -1.f); }
void Component::invokeRepeating(const std::string& operation, float delay, float rate) {
    // A negative rate becomes 0, so it cannot be confused with the -1 that invoke passes: -2 is
    // sent as 0.
    engine().addInvoke(*this, operation, delay, rate < 0 ? 0 : rate);
}
void Component::cancelInvoke(const std::string& operation) { engine().cancelInvokes(*this, &operation); }
void Component::cancelInvoke() { engine().cancelInvokes(*this, nullptr); }
bool Component::isInvoking(const std::string& operation) const { return engine().isInvoking(*this, operation); }

RoutineId Component::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { engine().stopRoutine(id); }
void Component::stopAllRoutines() { engine().stopRoutinesOf(*this); }
void Component::stopAllRoutinesBut(RoutineId keep) { engine().stopRoutinesOf(*this, keep); }

}  // namespace rv
