// The object that carries the effects of the mop, the trowel and the thrown bags.
#include "game/feel/work_effects.h"
#include "platform/scene/engine.h"
#include "scenes/feel/feel_ui.h"

namespace rv::scenes {

void buildWorkEffects(Engine& engine, game::rayCastSript&) {
    engine.createObject("WorkEffects").addComponent<game::WorkEffects>();
}

}  // namespace rv::scenes
