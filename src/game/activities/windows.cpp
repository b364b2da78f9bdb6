#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::CleanWindowDirt([[maybe_unused]] Ref<Object> window) {}
Routine rayCastSript::CleanWindowOnMove([[maybe_unused]] Ref<Object> window) { co_return; }

}  // namespace rv::game
