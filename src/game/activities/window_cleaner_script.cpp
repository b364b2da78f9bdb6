/*
 * Opens the card to erasing when the sponge is pressed and runs the drag hint. A press goes
 * through drag(), which retires the hint and unlocks the card, and then ties the card to the
 * pressing pointer. The stored hint value is missing before the first showing, 0 once shown and 1
 * after a drag.
 */
#include "game/activities/window_cleaner_script.h"

#include "game/activities/house_layout.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"

namespace rv::game {

void WindowCleanerScript::start() {
    PrefsStore* prefs = engine().find<PrefsStore>();
    // The key's presence counts, not its value, so a hint shown but never followed by a drag is
    // not shown here again.
    if (!prefs || prefs->hasKey(kHintKey) || !object().activeInHierarchy()) return;
    if (Object* hint = object().child(house_layout::kSpongeDragHint)) hint->setActive(true);
    prefs->setInt(kHintKey, 0);
}

void WindowCleanerScript::drag() {
    if (PrefsStore* prefs = engine().find<PrefsStore>(); prefs && prefs->getInt(kHintKey, 0) == 0) {
        if (Object* hint = object().child(house_layout::kSpongeDragHint)) hint->setActive(false);
        prefs->setInt(kHintKey, prefs->getInt(kHintKey, 0) + 1);
    }
    // A hint shown for a missed press goes once the sponge is taken.
    cancelInvoke(opName<&WindowCleanerScript::HideDragHint>());
    HideDragHint();
    card->setInputEnabled(true);
    card->isCleaner = true;
    engine().log().info("down work drag");
}

void WindowCleanerScript::ShowDragHint() {
    Object* hint = object().child(house_layout::kSpongeDragHint);
    if (!hint) return;
    hint->setActive(true);
    // Restarts the countdown: a second miss after 2 seconds keeps the hint until 4.5 seconds, not
    // 2.5.
    cancelInvoke(opName<&WindowCleanerScript::HideDragHint>());
    invoke(opName<&WindowCleanerScript::HideDragHint>(), kMissHintSeconds);
}

void WindowCleanerScript::HideDragHint() {
    if (Object* hint = object().child(house_layout::kSpongeDragHint)) hint->setActive(false);
}

// Only logs; the card's own onScratchEnd returns the sponge and locks erasing again.
void WindowCleanerScript::drop() { engine().log().info("down work drop"); }

void WindowCleanerScript::onPointerDown(const PointerEvent& e) {
    drag();
    // Until this is set the card may accept any pointer; afterwards other fingers are ignored.
    card->cleanerPointer = e.pointerId;
}

void WindowCleanerScript::onPointerUp(const PointerEvent&) { drop(); }

void WindowCleanerScript::describe(TypeBuilder<WindowCleanerScript>& b) {
    b.op("drag", &WindowCleanerScript::drag).op("drop", &WindowCleanerScript::drop);
    b.op("ShowDragHint", &WindowCleanerScript::ShowDragHint).op("HideDragHint", &WindowCleanerScript::HideDragHint);
    b.field("card", &WindowCleanerScript::card);
}

}  // namespace rv::game
