#include "scenes/ui/play_ui.h"

namespace rv::scenes {

void buildToolModels(Engine&, const game::PlayerRig&, game::rayCastSript&) {}

}  // namespace rv::scenes
