// The effects of the work: placeholder filled in below.
#include "scenes/feel/feel_ui.h"

namespace rv::scenes {

void buildWorkEffects(Engine&, game::rayCastSript&) {}

}  // namespace rv::scenes
