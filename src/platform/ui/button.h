#pragma once
// A button: a click on it (press and release over it with the left button or a finger) calls
// its click listeners, when it is interactable.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rv {

class Button : public ComponentT<Button, Selectable>, public PointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    UiEvent& onClick() { return onClick_; }
    const UiEvent& onClick() const { return onClick_; }
    // Runs the listeners as a click would (when interactable and active).
    void press();

    void onPointerClick(const PointerEvent& e) override;

    static void describe(TypeBuilder<Button>& b);

private:
    UiEvent onClick_;
};

}  // namespace rv
