/*
 * Copies one text's string into the Text on the same object, when enabled and on each update.
 */
#include "scenes/ui/menu_text_mirror.h"

#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace rv::scenes {

void MenuTextMirror::copy() {
    Text* own = object().getComponent<Text>();
    if (!own || !source) return;
    // Assigns only on a difference, so an unchanged text isn't written each frame.
    if (own->text != source->text) own->text = source->text;
}

void MenuTextMirror::describe(TypeBuilder<MenuTextMirror>& b) { b.field("source", &MenuTextMirror::source); }

}  // namespace rv::scenes
