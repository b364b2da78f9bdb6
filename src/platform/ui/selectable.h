#pragma once
// Base of the pressable widgets (button, toggle, scrollbar): the interactable flag, the colour
// transition on its target graphic and the selection. A press on an interactable selectable
// makes its object the event system's selected object; a press anywhere else clears it.
//
// Colour states, first match: disabled (not interactable), pressed, selected, highlighted (a
// pointer over it), normal. The state's colour times colorMultiplier becomes the target
// graphic's tint at once (no fade).
#include <glm/vec4.hpp>

#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_event.h"

namespace rv {

struct ColorBlock {
    glm::vec4 normal{1.f};
    glm::vec4 highlighted{0.9608f, 0.9608f, 0.9608f, 1.f};
    glm::vec4 pressed{0.7843f, 0.7843f, 0.7843f, 1.f};
    glm::vec4 selected{0.9608f, 0.9608f, 0.9608f, 1.f};
    glm::vec4 disabled{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.f;
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Ref<Graphic> targetGraphic;  // unset: the first graphic on the same object, once active
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, and its object active with this component enabled.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool isSelected() const;
    State currentState() const;
    // Makes this the event system's selected object.
    void select();
    // Applies the state's colour to the target graphic.
    void refreshState();

    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onEnable() override;
    void onDisable() override;

protected:
    Selectable() = default;
    // Copies the settings, not the pointer state.
    Selectable(const Selectable& o)
        : Component(o),
          targetGraphic(o.targetGraphic),
          transition(o.transition),
          colors(o.colors),
          interactable_(o.interactable_) {}

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace rv
