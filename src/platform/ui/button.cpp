/*
 * Turns a left click, or a direct press() call, into one run of the click listeners, provided the
 * button is interactable at that moment.
 */
#include "platform/ui/button.h"

namespace rv {

void Button::press() {
    if (!isInteractable()) return;
    onClick_.invoke(*this);
}

void Button::onPointerClick(const PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    press();
}

void Button::describe(TypeBuilder<Button>& b) {
    b.field("interactable",
            std::function<FieldValue(const Button&)>([](const Button& x) { return FieldValue(x.interactable()); }));
}

}  // namespace rv
