#pragma once
// The listeners of a button click or a value change. A listener names an operation of a
// component, called through its operation table, with a fixed argument or (for value changes,
// when `passValue`) the new value. Engine code may add plain callbacks as well; those are not
// copied with the component (they capture pointers), the named listeners are.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace rv {

class Component;

struct OperationListener {
    Ref<Component> target;
    std::string operation;
    Value argument;          // used unless passValue
    bool passValue = false;  // hand the event's value (the toggle's new state, say) instead
};

class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent& o) : listeners_(o.listeners_) {}
    UiEvent& operator=(const UiEvent& o) {
        listeners_ = o.listeners_;
        return *this;
    }

    void addListener(Ref<Component> target, std::string operation, Value argument = {});
    void addValueListener(Ref<Component> target, std::string operation);
    void addCallback(std::function<void(const Value&)> fn) { callbacks_.push_back(std::move(fn)); }
    void removeListeners(std::string_view operation);
    void removeAllListeners();

    const std::vector<OperationListener>& listeners() const { return listeners_; }
    int listenerCount() const { return static_cast<int>(listeners_.size() + callbacks_.size()); }
    bool callsOperation(std::string_view operation) const;

    // Calls every listener in order, then the callbacks; `owner` is the component whose event
    // this is (for the error log). Errors are logged and the rest still run.
    void invoke(Component& owner, const Value& value = {}) const;

private:
    std::vector<OperationListener> listeners_;
    std::vector<std::function<void(const Value&)>> callbacks_;
};

}  // namespace rv
