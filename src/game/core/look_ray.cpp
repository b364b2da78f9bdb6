#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::OnOffHintImg([[maybe_unused]] bool active, [[maybe_unused]] int index) {}
void rayCastSript::RaycasterPoint() {}
void rayCastSript::ActionIndicator_Toggle() {}
Text* rayCastSript::indicatorText() const { return nullptr; }
void rayCastSript::setIndicatorText([[maybe_unused]] const Text& from) {}
void rayCastSript::ToggleName([[maybe_unused]] Ref<Object> door) {}
void rayCastSript::ResetPlayerPosition() {}
void rayCastSript::DetectObjects() {}

}  // namespace rv::game
