/*
 * Makes the PlayParts handle from a live controller: the constructor takes the address of each
 * state part once, and object(), engine() and ClickSound() pass straight on to the controller.
 */
#include "game/core/play_parts.h"

#include "game/core/ray_cast_sript.h"
#include "platform/scene/object.h"

namespace rv::game {

// Turning the controller into a Component pointer for target_ needs its full class, which is
// included here.
PlayParts::PlayParts(rayCastSript& controller)
    : controller_(&controller),
      target_(&controller),
      taskState_(&controller.taskState()),
      lookState_(&controller.lookState()),
      activityState_(&controller.activityState()),
      panelState_(&controller.panelState()),
      tutorialState_(&controller.tutorialState()),
      mailState_(&controller.mailState()),
      shopState_(&controller.shopState()),
      adState_(&controller.adState()) {}

Object& PlayParts::object() const { return controller_->object(); }

Engine& PlayParts::engine() const { return controller_->engine(); }

void PlayParts::ClickSound() const { controller_->ClickSound(); }

// Searches the scene anew on each call; nothing is cached.
std::optional<PlayParts> findPlayParts(Engine& engine) {
    rayCastSript* c = findController(engine);
    if (!c) return std::nullopt;
    return PlayParts(*c);
}

std::optional<PlayParts> playPartsOn(const Object& object) {
    rayCastSript* c = object.getComponent<rayCastSript>();
    if (!c) return std::nullopt;
    return PlayParts(*c);
}

}  // namespace rv::game
