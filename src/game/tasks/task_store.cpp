// The task lists in the store: three strings per kind under the house visit, and the visit's
// counters and e-mail flag beside them.
#include <algorithm>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_objects.h"
#include "game/tasks/task_state.h"
#include "platform/core/ensure.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

PrefsStore& prefsOf(const rayCastSript& c) { return c.engine().get<PrefsStore>(); }

std::string visit(const rayCastSript& c) { return c.mailState().HouseName + std::to_string(c.mailState().OpenedEmail); }

struct ListKeys {
    std::string rooms, tasks, done;
};

ListKeys listKeys(const rayCastSript& c, const TaskLists& l) {
    const std::string e = std::to_string(c.mailState().OpenedEmail);
    const std::string h = c.mailState().HouseName + l.letter;
    return {h + pref::kTaskRoomsInfix + e, h + pref::kTaskListInfix + e, h + pref::kTasksDoneInfix + e};
}

void saveCounters(rayCastSript& c) {
    PrefsStore& prefs = prefsOf(c);
    prefs.setInt(pref::kTotalTaskDonePrefix + visit(c), c.taskState().taskDone);
    prefs.setInt(pref::kTotalTasksPrefix + visit(c), c.taskState().totalTasks);
    prefs.setInt(pref::kEmailPrefix + visit(c), c.mailState().emailGenerated ? 1 : 0);
}

void saveKind(rayCastSript& c, TaskKind kind) {
    const TaskLists l = taskLists(c, kind);
    const ListKeys k = listKeys(c, l);
    PrefsStore& prefs = prefsOf(c);
    prefs.setString(k.rooms, encodeList(l.parents));
    prefs.setString(k.tasks, encodeList(l.tasks));
    prefs.setString(k.done, encodeList(l.done));
    saveCounters(c);
}

// Work items of the kind still waiting in a room of the live house: in the job (key 1) and,
// for walls, not plastered yet.
template <class T>
int pendingOf(const rayCastSript& c, const Object& room, bool walls) {
    const PrefsStore& prefs = prefsOf(c);
    int n = 0;
    for (int i = 0; i < room.childCount(); ++i) {
        const Object* item = room.child(i);
        if (!item->getComponent<T>()) continue;
        const std::string key = c.taskObjectKey(item);
        if (prefs.getInt(key) == 1 && !(walls && prefs.getInt(pref::kIsPlastedPrefix + key) == 1)) ++n;
    }
    return n;
}

int pendingInRoom(const rayCastSript& c, TaskKind kind, const std::string& roomName) {
    const Object* house = c.mailState().currHouse.get();
    const Object* room = house ? house->findChild(roomName) : nullptr;
    if (!room) return 0;
    switch (kind) {
        case TaskKind::Trash: return pendingOf<trashBagScript>(c, *room, false);
        case TaskKind::Dirt: return pendingOf<mouldScript>(c, *room, false);
        case TaskKind::Window: return pendingOf<windowCleanScript>(c, *room, false);
        case TaskKind::Plaster: return pendingOf<plastingScript>(c, *room, true);
    }
    return 0;
}

// A room holds a handful of work items of a kind; a stored count beyond this is damage, and
// keeping counts below it keeps the sums of the repair in range.
constexpr int kMostCount = 100000;

std::optional<int> soundCount(const std::vector<std::string>& v, size_t i) {
    const std::optional<int> n = i < v.size() ? parseCount(v[i]) : std::nullopt;
    if (n && *n > kMostCount) return std::nullopt;
    return n;
}

// Appends the stored lists of one kind. The program writes whole numbers only; a count that
// is not one (an edited or damaged store) is rebuilt for its room from the work items still
// waiting there, keeping whichever of the room's two counts is sound, so the lists stay equal
// in length, every done count stays within its task count, and the rest of the room can still
// be finished. A room already listed (registered by a new item just now) takes the stored
// counts into its entry instead of being listed twice.
void loadKind(rayCastSript& c, TaskKind kind) {
    const TaskLists l = taskLists(c, kind);
    const ListKeys k = listKeys(c, l);
    PrefsStore& prefs = prefsOf(c);
    if (!prefs.hasKey(k.rooms)) return;
    const std::vector<std::string> rooms = splitList(prefs.getString(k.rooms));
    const std::vector<std::string> tasks = splitList(prefs.getString(k.tasks));
    const std::vector<std::string> done = splitList(prefs.getString(k.done));
    for (size_t i = 0; i < rooms.size(); ++i) {
        std::optional<int> t = soundCount(tasks, i), d = soundCount(done, i);
        if (!t || !d || *d > *t) {
            const int pending = std::min(pendingInRoom(c, kind, rooms[i]), kMostCount);
            if (t) d = std::max(0, *t - pending);
            else if (d) t = *d + pending;
            else {
                t = pending;
                d = 0;
            }
            c.engine().log().warning("stored " + std::string(l.letter) + " task counts of room " + rooms[i] + " in " +
                                     visit(c) + " were not sound whole numbers; rebuilt as " + std::to_string(*d) +
                                     " / " + std::to_string(*t));
        }
        const int at_ = roomIndex(l, rooms[i]);
        if (at_ < 0) {
            l.parents.push_back(rooms[i]);
            l.tasks.push_back(*t);
            l.done.push_back(*d);
        } else {
            // Both sides stay below twice the bound, so the sum cannot overflow.
            int& tasksAt = l.tasks[static_cast<size_t>(at_)];
            int& doneAt = l.done[static_cast<size_t>(at_)];
            tasksAt = std::min(tasksAt + std::min(*t, kMostCount), 2 * kMostCount);
            doneAt = std::min(doneAt + std::min(*d, kMostCount), tasksAt);
        }
    }
}

}  // namespace

void rayCastSript::SaveTrashTasks() { saveKind(*this, TaskKind::Trash); }
void rayCastSript::SaveDirtTasks() { saveKind(*this, TaskKind::Dirt); }
void rayCastSript::SaveWindowDirtTasks() { saveKind(*this, TaskKind::Window); }
void rayCastSript::SavePlasterTasks() { saveKind(*this, TaskKind::Plaster); }
void rayCastSript::LoadTarshTasks() { loadKind(*this, TaskKind::Trash); }
void rayCastSript::LoadDirtTasks() { loadKind(*this, TaskKind::Dirt); }
void rayCastSript::LoadWindowDirtTasks() { loadKind(*this, TaskKind::Window); }
void rayCastSript::LoadPlasterTasks() { loadKind(*this, TaskKind::Plaster); }

void rayCastSript::SaveAllTasks() {
    engine().log().info("Save all tasks");
    saveCounters(*this);
    SaveTrashTasks();
    SaveDirtTasks();
    SaveWindowDirtTasks();
    SavePlasterTasks();
    prefsOf(*this).save();
}

void rayCastSript::LoadAllTasks() {
    engine().log().info("Load all tasks");
    PrefsStore& prefs = prefsOf(*this);
    mailState().emailGenerated = prefs.getInt(pref::kEmailPrefix + visit(*this)) == 1;
    if (prefs.hasKey(pref::kTotalTaskDonePrefix + visit(*this)))
        taskState().taskDone = prefs.getInt(pref::kTotalTaskDonePrefix + visit(*this));
    if (prefs.hasKey(pref::kTotalTasksPrefix + visit(*this)))
        taskState().totalTasks = prefs.getInt(pref::kTotalTasksPrefix + visit(*this));
    LoadTarshTasks();
    LoadDirtTasks();
    LoadWindowDirtTasks();
    LoadPlasterTasks();
    // Stored counters out of range (an edited or damaged store) are held to what the house
    // can have; the SaveAllTasks that follows every load stores the repair.
    TaskState& t = taskState();
    const int total = std::clamp(t.totalTasks, 0, kMostCount);
    const int done = std::clamp(t.taskDone, 0, total);
    if (total != t.totalTasks || done != t.taskDone) {
        engine().log().warning("stored task counters of " + visit(*this) + " were out of range (" +
                               std::to_string(t.taskDone) + " of " + std::to_string(t.totalTasks) + "); held to " +
                               std::to_string(done) + " of " + std::to_string(total));
        t.totalTasks = total;
        t.taskDone = done;
    }
    refreshTaskProgress();
}

void rayCastSript::ClearTasks() {
    for (TaskKind kind : kTaskKinds) {
        const TaskLists l = taskLists(*this, kind);
        l.parents.clear();
        l.tasks.clear();
        l.done.clear();
    }
    taskState().parentid.clear();
    taskState().tasks.clear();
    taskState().finishedItems_.clear();
    taskState().taskDone = 0;
    taskState().totalTasks = 0;
    // The row template may live under content too; it must survive for the next house.
    if (Object* rows = ensureRef(taskState().content, "content"))
        for (int i = 0; i < rows->childCount(); ++i)
            if (Object* row = rows->child(i); row != taskState().prefabText.get()) engine().destroy(*row);
}

}  // namespace rv::game
