/*
 * Keeps named listeners and plain callbacks in two lists and calls both on invoke. Adding appends,
 * so each list runs in the order it was filled. A change made while an event is being delivered
 * takes effect from the next invoke.
 */
#include "platform/ui/ui_event.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace rv {

void UiEvent::addListener(Ref<Component> target, std::string operation, Value argument) {
    listeners_.push_back({std::move(target), std::move(operation), std::move(argument), false});
}

void UiEvent::addValueListener(Ref<Component> target, std::string operation) {
    listeners_.push_back({std::move(target), std::move(operation), {}, true});
}

// Matches by operation name alone, whatever the target or argument, so one call can drop listeners
// of several components. Callbacks have no name and stay.
void UiEvent::removeListeners(std::string_view operation) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const OperationListener& l) { return l.operation == operation; }),
                     listeners_.end());
}

void UiEvent::removeAllListeners() {
    listeners_.clear();
    callbacks_.clear();
}

bool UiEvent::callsOperation(std::string_view operation) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const OperationListener& l) { return l.operation == operation; });
}

void UiEvent::invoke(Component& owner, const Value& value) const {
    // Copies: a listener may change the list (or destroy the owner's object).
    const auto listeners = listeners_;
    const auto callbacks = callbacks_;
    Engine& engine = owner.engine();
    for (const auto& l : listeners) {
        Component* target = l.target.get();
        // A target that no longer resolves costs a warning, not the event.
        if (!target) {
            engine.log().warning("listener '" + l.operation + "' of " + owner.typeName() + " on '" + owner.name() +
                                 "' has no target");
            continue;
        }
        // An event invoked without a value hands a passValue listener the default Value.
        target->call(l.operation, l.passValue ? value : l.argument);
    }
    for (const auto& fn : callbacks) engine.guarded(&owner, "listener", [&] { fn(value); });
}

}  // namespace rv
