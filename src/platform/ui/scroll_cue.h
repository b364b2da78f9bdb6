#pragma once
// Cues at the two ends of a scroll view: `before` shows while there is more to see to the left
// (or above), `after` while there is more to the right (or below); both hide while this
// object is inactive. Buttons on the cues may call ScrollToStart and ScrollToEnd by name.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {

class ScrollRect;

class ScrollCue : public ComponentT<ScrollCue> {
public:
    Ref<ScrollRect> scroll;
    Ref<Object> before, after;
    bool horizontal = true;

    void update() override;
    // The cues go with the scroll view.
    void onDisable() override;
    void ScrollToStart();
    void ScrollToEnd();

    static void describe(TypeBuilder<ScrollCue>& b);

private:
    static constexpr float kEdge = 0.02f;  // this near an end counts as there
};

}  // namespace rv
