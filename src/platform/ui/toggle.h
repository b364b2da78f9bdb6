#pragma once
// An on/off switch. A click flips it; its check mark graphic is shown exactly while it is on
// (the graphic's object is activated and deactivated; a graphic on the toggle's own object is
// enabled and disabled instead). A change calls the value listeners with the new state (or
// their fixed argument); setIsOnWithoutNotify changes it silently.
//
// In a toggle group at most one toggle is on: turning one on turns the others off, and unless
// the group allows switching off, the last one on stays on when clicked.
#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rv {

class ToggleGroup;

class Toggle : public ComponentT<Toggle, Selectable>, public PointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    Ref<Graphic> graphic;  // the check mark

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    UiEvent& onValueChanged() { return onValueChanged_; }
    const UiEvent& onValueChanged() const { return onValueChanged_; }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    void onPointerClick(const PointerEvent& e) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<Toggle>& b);

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showCheckMark();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    UiEvent onValueChanged_;
};

class ToggleGroup : public ComponentT<ToggleGroup> {
public:
    ToggleGroup() = default;
    // The members register themselves again in the copy.
    ToggleGroup(const ToggleGroup& o) : ComponentT(o), allowSwitchOff(o.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void add(Toggle& t);
    void remove(Toggle& t);
    void notifyToggleOn(Toggle& on, bool notify);
    std::vector<Ref<Toggle>> members_;
};

}  // namespace rv
