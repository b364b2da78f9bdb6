#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::setHandActive() {}
void rayCastSript::setMopActive() {}
void rayCastSript::setTrowlerActive() {}
bool rayCastSript::isHandActive() const { return false; }
bool rayCastSript::isMopActive() const { return false; }
bool rayCastSript::isTrowlerActive() const { return false; }
void rayCastSript::set_itTrue([[maybe_unused]] Ref<Object> obj, [[maybe_unused]] Ref<Object> _btn) {}
void rayCastSript::deactivateOthers([[maybe_unused]] Ref<Object> _btn) {}

}  // namespace rv::game
