#pragma once
// The cleaner widget of a wiping view (a sponge the player drags over the dirt). A press on it
// lets its surface erase; its first child is the drag hint, shown in the very first wiping
// view ever and gone at the first drag, and shown again for a moment when a press misses it.
#include "game/activities/window_scratch_card.h"
#include "game/core/pref_keys.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace rv::game {

class WindowCleanerScript : public ComponentT<WindowCleanerScript>, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr const char* kHintKey = pref::kWindowHint;
    static constexpr float kMissHintSeconds = 2.5f;

    Ref<WindowScratchCard> card;

    void start() override;
    void drag();
    void drop();
    // A press on the pane that missed the sponge: the hint shows how to wipe.
    void ShowDragHint();
    void HideDragHint();

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    static void describe(TypeBuilder<WindowCleanerScript>& b);
};

}  // namespace rv::game
