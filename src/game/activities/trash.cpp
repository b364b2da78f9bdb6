#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::ThrowTrash([[maybe_unused]] Ref<Object> bag) {}
void rayCastSript::DestroyTrash([[maybe_unused]] Ref<Object> TrashObject) {}

void rayCastSript::describe_activities_a([[maybe_unused]] TypeBuilder<rayCastSript>& b) {}

}  // namespace rv::game
