#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::SaveTrashTasks() {}
void rayCastSript::SaveDirtTasks() {}
void rayCastSript::SaveWindowDirtTasks() {}
void rayCastSript::SavePlasterTasks() {}
void rayCastSript::LoadTarshTasks() {}
void rayCastSript::LoadDirtTasks() {}
void rayCastSript::LoadWindowDirtTasks() {}
void rayCastSript::LoadPlasterTasks() {}
void rayCastSript::SaveAllTasks() {}
void rayCastSript::LoadAllTasks() {}
void rayCastSript::ClearTasks() {}

void rayCastSript::describe_tasks([[maybe_unused]] TypeBuilder<rayCastSript>& b) {}

}  // namespace rv::game
