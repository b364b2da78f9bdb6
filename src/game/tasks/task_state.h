#pragma once
// What the play controller keeps of the house's work items: the task lists by kind (each item's
// room, count and count done), the task rows, the progress and the greeting. The names are the
// controller's own, read by name as ctl.FIELD.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace rv {
class Object;
struct Sprite;
}  // namespace rv

namespace rv::game {

struct TaskState {
    std::vector<std::string> trashBagScript_parents, dirt_parents, dirt_window_parents, plaster_parents;
    std::vector<int> trashBagScript_task, dirt_task, dirt_window_task, plaster_task;
    std::vector<int> trashBagScript_tasksDone, dirt_tasksDone, dirt_window_tasksDone, plaster_tasksDone;
    std::vector<Ref<Object>> tasks;     // task rows in building order
    std::vector<std::string> parentid;  // row keys parallel to tasks
    int taskDone = 0;
    int totalTasks = 0;
    Ref<Object> content;
    Ref<Object> prefabText;
    std::shared_ptr<Sprite> OnTasksComplete;
    Ref<Object> scrollView;
    Ref<Object> TaskCompleteNotify;
    Ref<Object> greetings;
    std::vector<std::shared_ptr<Sprite>> greetingSprites;
    bool canShowGreetings = false;
    // Items already put through completeTask in this visit (a second call for one is ignored,
    // so a bag can never be counted twice); emptied by ClearTasks.
    std::vector<Ref<Object>> finishedItems_;
};

}  // namespace rv::game
