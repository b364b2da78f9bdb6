#pragma once
// The look field: a transparent panel over the play view. Dragging on it turns the view (the
// drag of each frame is TouchDist); a short tap on it asks the play controller to act on what
// is in view; the first real drag completes the tutorial's look step.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace rv::game {

class FixedTouchField : public ComponentT<FixedTouchField>,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler {
public:
    // A release closer than this to the press is a tap.
    static constexpr float kTapDistance = 10.f;
    // A release farther than this from the press counts as looking around (tutorial).
    static constexpr float kLookDistance = 3.f;

    glm::vec2 TouchDist{0.f};   // pixels the pressing pointer moved since the previous frame
    glm::vec2 PointerOld{0.f};  // where that pointer was in the previous frame
    int PointerId = 0;          // the tracked press's pointer id (-1 the mouse, else a finger id)
    bool Pressed = false;
    glm::vec2 startPos{0.f};   // where the press went down
    float distance = 0.f;      // from startPos to where the press was released
    Ref<Component> rayCaster;  // the play controller (a LookFieldListener), when there is one

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;

    static void describe(TypeBuilder<FixedTouchField>& b);

private:
    void setClick(bool on);

    bool tapPending_ = false;  // the release just seen ended the tracked press (its click may follow)
};

}  // namespace rv::game
