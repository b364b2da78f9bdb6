/*
 * Watches the UI's screen size and, when it changes, ends each entrance still running by putting
 * the mover at its place's current position.
 */
#include "scenes/ui/menu_refit.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"

namespace rv::scenes {

void EntranceRefit::onEnable() {
    // Recording the size here keeps the first update from taking the starting size for a change.
    if (const auto* ui = engine().find<UiSystem>()) screen_ = ui->screenSize();
}

void EntranceRefit::update() {
    const auto* ui = engine().find<UiSystem>();
    if (!ui || ui->screenSize() == screen_) return;
    screen_ = ui->screenSize();
    // The layout has already placed everything for the new screen this frame.
    for (size_t i = 0; i < movers.size() && i < places.size(); ++i) {
        Object* mover = movers[i].get();
        const Object* place = places[i].get();
        if (!mover || !place || tween::count(*mover) == 0) continue;
        tween::stop(*mover);
        mover->transform().setPosition(place->transform().position());
    }
}

}  // namespace rv::scenes
