#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::OpenDoor([[maybe_unused]] Ref<Object> door) {}
bool rayCastSript::CheckDoor([[maybe_unused]] const std::string& name) const { return false; }

}  // namespace rv::game
