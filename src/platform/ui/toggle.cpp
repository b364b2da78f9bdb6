/*
 * Holds an on/off value, shows it through a check mark graphic and lets a group switch the other
 * toggles off when one goes on. Toggles join their group when enabled and leave it when disabled.
 * Clicks and the setters meet in set(), which asks the group whether switching off is allowed,
 * changes the flag, has the group turn the others off, updates the mark and last calls the
 * listeners.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace rv {

void Toggle::awake() { showCheckMark(); }

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) g->add(*this);
    showCheckMark();
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group_.get()) g->remove(*this);
    Selectable::onDisable();
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->remove(*this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->add(*this);
        // A toggle that is already on when it joins wins over the others. Their listeners are
        // told, its own are not, since its value did not change.
        if (isOn_) g->notifyToggleOn(*this, true);
    }
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    const bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (inGroup && !on && !g->allowSwitchOff) {
        // The last one on stays on.
        auto others = g->activeToggles();
        // Clicking the only lit toggle of such a group thus changes nothing and calls no listener.
        if (std::none_of(others.begin(), others.end(), [&](Toggle* t) { return t != this && t->isOn_; })) return;
    }
    isOn_ = on;
    // The flag is already set here, so listeners of the toggles being turned off see this one on.
    if (inGroup && on) g->notifyToggleOn(*this, notify);
    showCheckMark();
    if (notify) onValueChanged_.invoke(*this, Value(isOn_));
}

void Toggle::showCheckMark() {
    Graphic* g = graphic.get();
    if (!g) return;
    // Deactivating the toggle's own object would take the toggle down with its mark, so there only
    // the graphic component is switched.
    if (&g->object() == &object()) g->setEnabled(isOn_);
    else g->object().setActive(isOn_);
}

void Toggle::onPointerClick(const PointerEvent& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::describe(TypeBuilder<Toggle>& b) { b.field("isOn", &Toggle::isOn_); }

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : members_)
        if (Toggle* t = r.get(); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Without this, set() would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : activeToggles()) t->set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::add(Toggle& t) {
    // Both onEnable() and setGroup() add, so a toggle already listed must not be entered twice.
    if (std::none_of(members_.begin(), members_.end(), [&](const Ref<Toggle>& r) { return r.get() == &t; }))
        members_.emplace_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
    // Also sweeps out references that no longer point to a toggle.
    members_.erase(
        std::remove_if(members_.begin(), members_.end(), [&](const Ref<Toggle>& r) { return !r || r.get() == &t; }),
        members_.end());
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify) {
    // Walks a copy of the member list, so a listener that makes toggles join or leave does not
    // upset the loop.
    for (Toggle* t : activeToggles())
        if (t != &on && t->isOn_) {
            t->isOn_ = false;
            t->showCheckMark();
            if (notify) t->onValueChanged_.invoke(*t, Value(false));
        }
}

}  // namespace rv
