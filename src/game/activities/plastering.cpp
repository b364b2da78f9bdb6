#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::Func_getPlaster([[maybe_unused]] Ref<Object> _detected) {}
void rayCastSript::Func_applyPlaster([[maybe_unused]] Ref<Object> wall) {}
void rayCastSript::MoveBack() {}
void rayCastSript::MoveDown() {}
void rayCastSript::MoveToOrg() {}
void rayCastSript::MoveUp([[maybe_unused]] Ref<Object> wall) {}
void rayCastSript::Plasted([[maybe_unused]] Ref<Object> wall) {}
void rayCastSript::getBucket() {}
void rayCastSript::BuyBucket() {}
void rayCastSript::HidePaintCoinsPopup() {}
void rayCastSript::RemoveTexture() {}

void rayCastSript::describe_activities_b([[maybe_unused]] TypeBuilder<rayCastSript>& b) {}

}  // namespace rv::game
