/*
 * Gives the four task kinds one common view, so that counting, row building and saving need no
 * code per kind. A TaskLists holds references into the controller's state, and one position stands
 * for the same room in parents, tasks and done. Rooms are added at the end, which keeps positions,
 * and the row keys made from them, valid.
 */
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"

#include <algorithm>
#include <charconv>

namespace rv::game {

TaskLists taskLists(rayCastSript& c, TaskKind kind) {
    switch (kind) {
        case TaskKind::Trash:
            return {kind,
                    "t",
                    "tasks.trash_row",
                    c.taskState().trashBagScript_parents,
                    c.taskState().trashBagScript_task,
                    c.taskState().trashBagScript_tasksDone};
        case TaskKind::Dirt:
            return {kind,
                    "d",
                    "tasks.dirt_row",
                    c.taskState().dirt_parents,
                    c.taskState().dirt_task,
                    c.taskState().dirt_tasksDone};
        case TaskKind::Window:
            return {kind,
                    "w",
                    "tasks.window_row",
                    c.taskState().dirt_window_parents,
                    c.taskState().dirt_window_task,
                    c.taskState().dirt_window_tasksDone};
        // Plaster leaves the switch for the return below it, so the function has a result on every
        // path.
        case TaskKind::Plaster: break;
    }
    return {TaskKind::Plaster,          "p",
            "tasks.wall_row",           c.taskState().plaster_parents,
            c.taskState().plaster_task, c.taskState().plaster_tasksDone};
}

// {"Hall", "Bath"} becomes "Hall/Bath/". Names must be non-empty and free of "/", or splitList
// gives back a different number of pieces and later positions shift.
std::string encodeList(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += s + "/";
    return out;
}

std::string encodeList(const std::vector<int>& items) {
    std::string out;
    for (int n : items) out += std::to_string(n) + "/";
    return out;
}

// For "a//b/" the pieces are "a", an empty one that is skipped, "b", and an empty one at the end,
// also skipped. An empty string gives an empty list.
std::vector<std::string> splitList(std::string_view stored) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= stored.size()) {
        size_t to = stored.find('/', from);
        if (to == std::string_view::npos) to = stored.size();
        if (to > from) out.emplace_back(stored.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

// The digit test comes first because from_chars would accept "-1". Digits too large for an int,
// such as "99999999999", fail in from_chars and give nothing.
std::optional<int> parseCount(std::string_view piece) {
    if (piece.empty() || !std::all_of(piece.begin(), piece.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    int value = 0;
    auto [end, err] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (err != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

int roomIndex(const TaskLists& lists, const std::string& room) {
    auto it = std::find(lists.parents.begin(), lists.parents.end(), room);
    return it == lists.parents.end() ? -1 : static_cast<int>(it - lists.parents.begin());
}

// Two calls for "Hall" leave tasks at 2 and done at 0.
void registerTask(const TaskLists& lists, const std::string& room) {
    const int i = roomIndex(lists, room);
    if (i < 0) {
        lists.parents.push_back(room);
        lists.tasks.push_back(1);
        lists.done.push_back(0);
    } else if (static_cast<size_t>(i) < lists.tasks.size()) {
        lists.tasks[static_cast<size_t>(i)] += 1;
    }
}

// "Hall,2" gives "Hall"; without a comma find returns npos and substr keeps the whole name.
std::string displayName(const std::string& room) { return room.substr(0, room.find(',')); }

}  // namespace rv::game
