#pragma once
// The controller's three lists of one task kind, the kind's key letter and row label, the
// stored list encoding ("a/b/") and the per-room registration the task objects share.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ray_cast_sript.h"

namespace rv::game {

using TaskKind = rayCastSript::TaskKind;

struct TaskLists {
    TaskKind kind;
    const char* letter;  // "t", "d", "w", "p"
    const char* label;   // the key of the row's text; the room's name is its {0}
    std::vector<std::string>& parents;
    std::vector<int>& tasks;
    std::vector<int>& done;
};

TaskLists taskLists(rayCastSript& c, TaskKind kind);

// The four kinds in list-building order: trash, dirt, windows, walls.
inline constexpr TaskKind kTaskKinds[] = {TaskKind::Trash, TaskKind::Dirt, TaskKind::Window, TaskKind::Plaster};

// Every element followed by "/".
std::string encodeList(const std::vector<std::string>& items);
std::string encodeList(const std::vector<int>& items);
// The non-empty pieces between the "/".
std::vector<std::string> splitList(std::string_view stored);
// A whole piece of decimal digits that fits an int; nothing for anything else ("", "x", "-1").
std::optional<int> parseCount(std::string_view piece);

// The room's position in the kind's list, or -1.
int roomIndex(const TaskLists& lists, const std::string& room);
// One more task of the kind in the room: a new room gets (1 task, 0 done) at the end.
void registerTask(const TaskLists& lists, const std::string& room);

// A room's name as shown: up to the first ",".
std::string displayName(const std::string& room);

}  // namespace rv::game
