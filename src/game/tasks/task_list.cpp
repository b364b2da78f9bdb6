#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::Init_Tasks() {}
void rayCastSript::InitText_trashBagTasks() {}
void rayCastSript::InitText_dirtTasks() {}
void rayCastSript::InitText_WindowDirtTasks() {}
void rayCastSript::InitText_wallPlastingTasks() {}
void rayCastSript::IncTasks() {}
void rayCastSript::IsAllTaskCompleted([[maybe_unused]] std::string ParentName) {}
void rayCastSript::GreetingOnTaskCompletion() {}
void rayCastSript::PlayGreetingVFX() {}
void rayCastSript::StopGreetings() {}

}  // namespace rv::game
