#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::CleanDirt([[maybe_unused]] Ref<Object> patch) {}
Routine rayCastSript::Fade([[maybe_unused]] Ref<Object> patch) { co_return; }

}  // namespace rv::game
