/*
 * Binds string names to the controller's task data and task methods through a TypeBuilder. A field
 * takes two steps to reach: the controller's taskState accessor, then the TaskState member, so the
 * data stays in TaskState while it is looked up as if it belonged to the controller. An operation
 * binds straight to a rayCastSript method. The strings are a contract with whatever looks members
 * up by name, so a renamed member needs its string considered separately.
 */
#include "game/core/ray_cast_sript.h"
#include "game/tasks/task_state.h"

namespace rv::game {

// The task lists, the task rows, the progress and the greeting: fields by name, operations by name.
void rayCastSript::describeTasks(TypeBuilder<rayCastSript>& b) {
    // For each kind the _parents, _task and _tasksDone lists are parallel: dirt_parents[2],
    // dirt_task[2] and dirt_tasksDone[2] describe the same room. Code that changes one of them by
    // name has to keep the other two in step.
    b.field("trashBagScript_parents", &rayCastSript::taskState, &TaskState::trashBagScript_parents);
    b.field("dirt_parents", &rayCastSript::taskState, &TaskState::dirt_parents);
    b.field("dirt_window_parents", &rayCastSript::taskState, &TaskState::dirt_window_parents);
    b.field("plaster_parents", &rayCastSript::taskState, &TaskState::plaster_parents);
    b.field("trashBagScript_task", &rayCastSript::taskState, &TaskState::trashBagScript_task);
    b.field("dirt_task", &rayCastSript::taskState, &TaskState::dirt_task);
    b.field("dirt_window_task", &rayCastSript::taskState, &TaskState::dirt_window_task);
    b.field("plaster_task", &rayCastSript::taskState, &TaskState::plaster_task);
    b.field("trashBagScript_tasksDone", &rayCastSript::taskState, &TaskState::trashBagScript_tasksDone);
    b.field("dirt_tasksDone", &rayCastSript::taskState, &TaskState::dirt_tasksDone);
    b.field("dirt_window_tasksDone", &rayCastSript::taskState, &TaskState::dirt_window_tasksDone);
    b.field("plaster_tasksDone", &rayCastSript::taskState, &TaskState::plaster_tasksDone);
    // Parallel to parentid: buildRows appends to both for each row, and ClearTasks empties both.
    b.field("tasks", &rayCastSript::taskState, &TaskState::tasks);
    b.field("parentid", &rayCastSript::taskState, &TaskState::parentid);
    b.field("taskDone", &rayCastSript::taskState, &TaskState::taskDone);
    b.field("totalTasks", &rayCastSript::taskState, &TaskState::totalTasks);
    b.field("content", &rayCastSript::taskState, &TaskState::content);
    b.field("prefabText", &rayCastSript::taskState, &TaskState::prefabText);
    b.field("OnTasksComplete", &rayCastSript::taskState, &TaskState::OnTasksComplete);
    b.field("scrollView", &rayCastSript::taskState, &TaskState::scrollView);
    b.field("TaskCompleteNotify", &rayCastSript::taskState, &TaskState::TaskCompleteNotify);
    b.field("greetings", &rayCastSript::taskState, &TaskState::greetings);
    b.field("greetingSprites", &rayCastSript::taskState, &TaskState::greetingSprites);
    b.field("canShowGreetings", &rayCastSript::taskState, &TaskState::canShowGreetings);
    b.field("finishedItems_", &rayCastSript::taskState, &TaskState::finishedItems_);
    b.op("SaveTrashTasks", &rayCastSript::SaveTrashTasks);
    b.op("SaveDirtTasks", &rayCastSript::SaveDirtTasks);
    b.op("SaveWindowDirtTasks", &rayCastSript::SaveWindowDirtTasks);
    b.op("SavePlasterTasks", &rayCastSript::SavePlasterTasks);
    // The string follows the method's own spelling, so a lookup has to use "Tarsh" as well.
    b.op("LoadTarshTasks", &rayCastSript::LoadTarshTasks);
    b.op("LoadDirtTasks", &rayCastSript::LoadDirtTasks);
    b.op("LoadWindowDirtTasks", &rayCastSript::LoadWindowDirtTasks);
    b.op("LoadPlasterTasks", &rayCastSript::LoadPlasterTasks);
    // Writes the counters and the four kinds and then calls save() on the store; the single-kind
    // operations above only set values.
    b.op("SaveAllTasks", &rayCastSript::SaveAllTasks);
    b.op("LoadAllTasks", &rayCastSript::LoadAllTasks);
    b.op("ClearTasks", &rayCastSript::ClearTasks);
    // Appends rows without removing earlier ones, so a second call without ClearTasks in between
    // lists the rooms twice.
    b.op("Init_Tasks", &rayCastSript::Init_Tasks);
    b.op("InitText_trashBagTasks", &rayCastSript::InitText_trashBagTasks);
    b.op("InitText_dirtTasks", &rayCastSript::InitText_dirtTasks);
    b.op("InitText_WindowDirtTasks", &rayCastSript::InitText_WindowDirtTasks);
    b.op("InitText_wallPlastingTasks", &rayCastSript::InitText_wallPlastingTasks);
    b.op("IncTasks", &rayCastSript::IncTasks);
    b.op("GreetingOnTaskCompletion", &rayCastSript::GreetingOnTaskCompletion);
    // GreetingOnTaskCompletion passes this name and "StopGreetings" to invoke as strings, so the
    // spellings must match there.
    b.op("PlayGreetingVFX", &rayCastSript::PlayGreetingVFX);
    b.op("StopGreetings", &rayCastSript::StopGreetings);
    b.op("IsAllTaskCompleted", &rayCastSript::IsAllTaskCompleted);
    b.op("refreshTaskProgress", &rayCastSript::refreshTaskProgress);
}

}  // namespace rv::game
