/*
 * Shows or hides two cue objects from a scroll view's position each update, and jumps the view to
 * either end. Both directions are first turned into one distance from the start, so the same test
 * serves left to right and top to bottom.
 */
#include "platform/ui/scroll_cue.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace rv {

void ScrollCue::describe(TypeBuilder<ScrollCue>& b) {
    b.op("ScrollToStart", &ScrollCue::ScrollToStart).op("ScrollToEnd", &ScrollCue::ScrollToEnd);
    b.field("scroll", &ScrollCue::scroll).field("before", &ScrollCue::before).field("after", &ScrollCue::after);
}

void ScrollCue::update() {
    ScrollRect* s = scroll.get();
    if (!s) return;
    const int axis = horizontal ? 0 : 1;
    // Content that fits the view leaves nothing to scroll to.
    const RectTransform* view = s->viewport ? s->viewport.get() : s->object().getComponent<RectTransform>();
    const RectTransform* content = s->content.get();
    // The spare unit keeps tiny size differences from counting as scrollable.
    const bool scrolls = view && content && content->rect().size[axis] > view->rect().size[axis] + 1.f;
    const float p = horizontal ? s->horizontalNormalizedPosition() : s->verticalNormalizedPosition();
    // Horizontal 0 is the left end; vertical 1 is the top.
    const float fromStart = horizontal ? p : 1.f - p;
    auto show = [](Object* o, bool on) {
        if (o && o->activeSelf() != on) o->setActive(on);
    };
    // Example: a vertical position of 0.99 is 0.01 from the start, within kEdge, so only the after
    // cue shows.
    show(before.get(), scrolls && fromStart > kEdge);
    show(after.get(), scrolls && fromStart < 1.f - kEdge);
}

// No update runs to hide the cues once this is disabled; the next one after enabling shows them
// again as needed.
void ScrollCue::onDisable() {
    for (Object* o : {before.get(), after.get()})
        if (o) o->setActive(false);
}

// Vertical positions count up from the bottom, so the start is 1 there and 0 horizontally.
void ScrollCue::ScrollToStart() {
    if (ScrollRect* s = scroll.get()) {
        s->stopMovement();
        if (horizontal) s->setHorizontalNormalizedPosition(0.f);
        else s->setVerticalNormalizedPosition(1.f);
    }
}

void ScrollCue::ScrollToEnd() {
    if (ScrollRect* s = scroll.get()) {
        s->stopMovement();
        if (horizontal) s->setHorizontalNormalizedPosition(1.f);
        else s->setVerticalNormalizedPosition(0.f);
    }
}

}  // namespace rv
