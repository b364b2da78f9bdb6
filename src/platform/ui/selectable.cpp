/*
 * Turns the interactable flag, the pointer flags and the selection into one state, and writes that
 * state's colour to the target graphic. The handlers change a flag and then call refreshState(),
 * which works the state out afresh. Selection is not stored here but asked of the event system,
 * which holds one selected object.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"

namespace rv {

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) {
        if (EventSystem* es = engine().find<EventSystem>(); es && isSelected()) es->setSelectedObject(nullptr);
        // Otherwise turning the widget interactable again would show it pressed. pointerInside_ is
        // kept, so a pointer still resting on it can highlight it at once.
        pointerDown_ = false;
    }
    refreshState();
}

bool Selectable::isSelected() const {
    EventSystem* es = engine().find<EventSystem>();
    return es && es->selectedObject() == &object();
}

Selectable::State Selectable::currentState() const {
    if (!interactable_) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (isSelected()) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::select() {
    if (EventSystem* es = engine().find<EventSystem>()) es->setSelectedObject(&object());
}

void Selectable::refreshState() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    glm::vec4 c = colors.normal;
    switch (currentState()) {
        case State::Normal: c = colors.normal; break;
        case State::Highlighted: c = colors.highlighted; break;
        case State::Pressed: c = colors.pressed; break;
        case State::Selected: c = colors.selected; break;
        case State::Disabled: c = colors.disabled; break;
    }
    // The multiplier scales alpha along with the colour channels.
    g->setTint(c * colors.colorMultiplier);
}

void Selectable::onPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
    refreshState();
}

void Selectable::onPointerExit(const PointerEvent&) {
    pointerInside_ = false;
    refreshState();
}

void Selectable::onPointerDown(const PointerEvent& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    select();
    pointerDown_ = true;
    refreshState();
}

void Selectable::onPointerUp(const PointerEvent& e) {
    // There is no interactable test, unlike in onPointerDown(): a release must clear the flag even
    // if the widget was switched off since the press.
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    refreshState();
}

// A target that was set and later destroyed is not replaced; only one that was never set is filled
// in.
void Selectable::onEnable() {
    // Without a target set, the widget tints its own picture.
    if (targetGraphic.isNull() && !targetGraphic.isDestroyed())
        if (Graphic* g = object().getComponent<Graphic>()) targetGraphic = g;
    refreshState();
}

// A hidden button stays the selected object until the next press elsewhere, as players of the
// classic engines expect; only turning it non-interactable drops the selection.
void Selectable::onDisable() {
    // Cleared before the refresh, so the graphic is not left with the pressed or highlighted tint.
    pointerInside_ = pointerDown_ = false;
    refreshState();
}

}  // namespace rv
