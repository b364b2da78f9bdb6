#include "scenes/hooks/wipe_view_close_button.h"

#include "game/activities/wipe_view_closer.h"
#include "platform/ui/button.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

void addWipeViewCloseButton(Engine& engine, Object& view) {
    // Small and out of the pane's way; its press area is thumb-sized all the same.
    Button& close = style::roundButton(engine, "CloseWipeView", view, {1.f, 1.f}, {-96.f, -84.f}, {110.f, 110.f},
                                       "UI/Close", nullptr, "");
    close.onClick().addListener(&close.object().addComponent<game::WipeViewCloser>(), "Close");
}

}  // namespace rv::scenes
