// What every activity runs once a work item is finished: the room's row, the item's stored
// state, the house's progress and pay, the kind's stored lists and the room banner.
#include <algorithm>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/feel/achievements.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_list_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

// The row whose key is the letter and the position, or null.
Object* rowFor(const rayCastSript& c, const std::string& key) {
    auto it = std::find(c.taskState().parentid.begin(), c.taskState().parentid.end(), key);
    if (it == c.taskState().parentid.end()) return nullptr;
    const size_t i = static_cast<size_t>(it - c.taskState().parentid.begin());
    return i < c.taskState().tasks.size() ? c.taskState().tasks[i].get() : nullptr;
}

void saveKind(rayCastSript& c, TaskKind kind) {
    switch (kind) {
        case TaskKind::Trash: c.SaveTrashTasks(); break;
        case TaskKind::Dirt: c.SaveDirtTasks(); break;
        case TaskKind::Window: c.SaveWindowDirtTasks(); break;
        case TaskKind::Plaster: c.SavePlasterTasks(); break;
    }
}

}  // namespace

std::string rayCastSript::taskObjectKey(const Object* item) const {
    if (!item) return {};
    const Object* room = item->parent();
    const Object* house = room ? room->parent() : nullptr;
    return item->name() + (room ? room->name() : std::string()) + (house ? house->name() : std::string()) +
           mailState().HouseName + std::to_string(mailState().OpenedEmail);
}

void rayCastSript::completeTask(TaskKind kind, Ref<Object> item) {
    Object* o = item.get();
    if (!o) {
        engine().log().warning("completeTask: the work item is gone");
        return;
    }
    // A second completion of one item (two flights of one bag, a repeated callback) would
    // count it twice and push the house past its total.
    if (std::any_of(taskState().finishedItems_.begin(), taskState().finishedItems_.end(),
                    [&](const Ref<Object>& r) { return r.get() == o; })) {
        engine().log().warning("completeTask: " + o->name() + " is already finished");
        return;
    }
    taskState().finishedItems_.push_back(item);

    PrefsStore& prefs = engine().get<PrefsStore>();
    const std::string key = taskObjectKey(o);
    const std::string room = o->parent() ? o->parent()->name() : std::string();
    if (kind == TaskKind::Plaster) prefs.setInt(pref::kIsPlastedPrefix + key, 1);

    const TaskLists l = taskLists(*this, kind);
    const int i = roomIndex(l, room);
    if (i >= 0 && static_cast<size_t>(i) < l.tasks.size() && static_cast<size_t>(i) < l.done.size()) {
        const size_t at = static_cast<size_t>(i);
        if (kind == TaskKind::Window) engine().log().info("parent add checker   " + encodeList(l.parents));
        l.done[at] += 1;
        Object* row = rowFor(*this, l.letter + std::to_string(i));
        if (Object* countText = row ? row->child(task_list_layout::kRowCount) : nullptr)
            if (auto* count = countText->getComponentInChildren<Text>(true))
                count->text = txf("common.count", l.done[at], l.tasks[at]);
        if (l.done[at] == l.tasks[at]) {
            if (kind == TaskKind::Window) engine().log().info("change the image on success window clean");
            if (auto* image = row ? row->getComponent<Image>() : nullptr) image->sprite = taskState().OnTasksComplete;
            GreetingOnTaskCompletion();
        }
    }

    if (kind != TaskKind::Plaster) {
        o->setActive(false);
        prefs.setInt(key, 0);
    }
    IncTasks();
    saveKind(*this, kind);
    if (kind == TaskKind::Plaster) prefs.save();
    IsAllTaskCompleted(room);
    achievements::taskDone(*this, kind);
    // Finished work reaches the disk at once: a crash or a power cut must not take it back.
    // A finished house is also kept as an earlier copy of the store, to restore from should
    // the store be damaged later.
    if (taskState().taskDone == taskState().totalTasks) prefs.keepGeneration();
    else prefs.save();
}

}  // namespace rv::game
