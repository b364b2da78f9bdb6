// The task list: one row per room and kind, the house's progress bar and finished marker,
// the coin pay per finished item, the room banner and the greeting.
#include <algorithm>

#include "game/core/camera_sound.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/player/rig_layout.h"
#include "game/reveal/room_reveal.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_list_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/particle_system.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

// Null passes through as null, so the result of a child() lookup can be handed in unchecked.
Text* textIn(Object* o) { return o ? o->getComponentInChildren<Text>(true) : nullptr; }

// scrollView's progress bar holds the fill (a filled image), the finished marker and the count.
Object* progressHolder(const rayCastSript& c) {
    return c.taskState().scrollView ? c.taskState().scrollView->child(task_list_layout::kProgressBar) : nullptr;
}

Object* finishedMarker(const rayCastSript& c) {
    Object* holder = progressHolder(c);
    return holder ? holder->child(task_list_layout::kBarFinished) : nullptr;
}

// With 3 of 12 tasks done the fill is 1/12 * 3 = 0.25. Without a fill image it returns early, and
// the count is left alone too.
void setProgressFill(const rayCastSript& c) {
    Object* holder = progressHolder(c);
    Object* bar = holder ? holder->child(task_list_layout::kBarFill) : nullptr;
    Image* fill = bar ? bar->getComponent<Image>() : nullptr;
    if (!fill) return;
    // A house without tasks has nothing left to do: it shows full rather than 0/0.
    fill->setFillAmount(c.taskState().totalTasks > 0 ? 1.f / static_cast<float>(c.taskState().totalTasks) *
                                                           static_cast<float>(c.taskState().taskDone)
                                                     : 1.f);
    // The count beside the bar says it in figures.
    if (Object* count = holder->child(task_list_layout::kBarCount))
        if (Text* t = count->getComponent<Text>())
            t->text = txf("common.count", c.taskState().taskDone, c.taskState().totalTasks);
}

// Adds one row per room of the kind, in list order. It appends without clearing, so a second call
// for the same kind would add the rows and their keys again.
void buildRows(rayCastSript& c, TaskKind kind) {
    const TaskLists l = taskLists(c, kind);
    // A kind without rooms is no reason to warn, as it would have had no rows anyway.
    if (!c.taskState().prefabText || !c.taskState().content) {
        if (!l.parents.empty()) c.engine().log().warning("task list: no row template or row holder; rows not built");
        return;
    }
    for (size_t n = 0; n < l.parents.size(); ++n) {
        Object& row = c.engine().instantiate(*c.taskState().prefabText, c.taskState().content.get());
        // The lists may differ in length; a missing count reads as 0.
        const int done = n < l.done.size() ? l.done[n] : 0;
        const int total = n < l.tasks.size() ? l.tasks[n] : 0;
        // The texts are filled only in a template of exactly two children, the label and the
        // count.
        if (row.childCount() == 2) {
            if (Text* label = textIn(row.child(task_list_layout::kRowLabel)))
                label->text = txf(l.label, roomText(displayName(l.parents[n])));
            if (Text* count = textIn(row.child(task_list_layout::kRowCount)))
                count->text = txf("common.count", done, total);
        }
        row.setActive(true);
        // A room can be finished before its row exists, when its counts are already equal. Its row
        // then gets the finished picture here, as completeTask does for a row whose last item is
        // done during play.
        if (done == total) {
            if (auto* image = row.getComponent<Image>()) image->sprite = c.taskState().OnTasksComplete;
            c.GreetingOnTaskCompletion();
        }
        // The key and the row must be pushed together: completeTask finds a key such as "d2", the
        // third dirt room, in parentid and takes the row at the same position in tasks.
        c.taskState().parentid.push_back(l.letter + std::to_string(n));
        c.taskState().tasks.push_back(&row);
    }
}

}  // namespace

// Rows are appended as they are built, so the order of these calls is the order of the kinds in
// parentid and tasks.
void rayCastSript::Init_Tasks() {
    engine().log().info("InIT all tasks");
    InitText_trashBagTasks();
    InitText_dirtTasks();
    InitText_WindowDirtTasks();
    InitText_wallPlastingTasks();
}

void rayCastSript::InitText_trashBagTasks() { buildRows(*this, TaskKind::Trash); }
void rayCastSript::InitText_dirtTasks() { buildRows(*this, TaskKind::Dirt); }
void rayCastSript::InitText_WindowDirtTasks() { buildRows(*this, TaskKind::Window); }
void rayCastSript::InitText_wallPlastingTasks() { buildRows(*this, TaskKind::Plaster); }

// Sets the marker both on and off from the present counts, while IncTasks only turns it on. With
// no tasks at all 0 equals 0, so the marker shows beside a full bar.
void rayCastSript::refreshTaskProgress() {
    if (Object* marker = finishedMarker(*this)) marker->setActive(taskState().taskDone == taskState().totalTasks);
    setProgressFill(*this);
}

// Counts one finished item. The count goes up first because the test for the last task and the bar
// both read it. completeTask turns away a repeated item before calling this, since a count beyond
// the total would no longer equal it.
void rayCastSript::IncTasks() {
    taskState().taskDone += 1;
    if (taskState().taskDone == taskState().totalTasks) {
        if (Object* marker = finishedMarker(*this)) marker->setActive(true);
        // Only set here; completeTask writes the store to disk after this returns.
        engine().get<PrefsStore>().setInt(pref::kEmailGenerate, 1);
    }
    setProgressFill(*this);
    // The pay comes before showBalance, so that the balance is shown with it.
    AppAmount(10);
    showBalance();
    playActionSound(*this, "Sounds/Coin");
}

// Looks for a reason to stop: the first kind with open work in the room ends the check. With trash
// at 2 of 2 and dirt at 1 of 3 it returns at dirt. completeTask must raise the done count before
// calling, or the last item would not be noticed.
void rayCastSript::IsAllTaskCompleted(const std::string& ParentName) {
    for (TaskKind kind : {TaskKind::Trash, TaskKind::Plaster, TaskKind::Dirt, TaskKind::Window}) {
        const TaskLists l = taskLists(*this, kind);
        const int i = roomIndex(l, ParentName);
        // A kind that has no entry for the room has no work there and does not hold it back.
        if (i < 0) continue;
        const size_t at = static_cast<size_t>(i);
        // Counts missing from a list that is too short are taken as unfinished, so the room is not
        // announced.
        if (at >= l.tasks.size() || at >= l.done.size() || l.done[at] != l.tasks[at]) return;
    }
    engine().log().traceError("Task Completed...!!!");
    // Told before the banner is looked up, so a scene without a banner still gets the room's after
    // picture.
    if (RoomReveal* reveal = RoomReveal::of(engine())) reveal->roomFinished(ParentName);
    if (!taskState().TaskCompleteNotify) return;
    Object& banner = *taskState().TaskCompleteNotify;
    banner.setActive(true);
    if (Text* t = textIn(&banner)) t->text = txf("tasks.room_done", roomText(displayName(ParentName)));
    // Half the menu's height position: a menu at y 540 stops the banner at 270. Without a menu it
    // stops at 0.
    const float showY = panelState().MainMenu ? panelState().MainMenu->transform().position().y / 2.f : 0.f;
    // The four tweens form one timeline through their delays: slide in from 0 to 1, stay until 2,
    // shrink to nothing by 3, move to y -150 by 3.1, grow back by 3.2. The move waits until the
    // banner has no size, so the return is not seen, and the full size is restored for the next
    // room.
    tween::moveTo(banner, tween::args("y", showY, "time", 1.0f, "easetype", "linear"));
    tween::scaleTo(banner, tween::args("scale", glm::vec3(0.f), "time", 1.0f, "easetype", "linear", "delay", 2.0f));
    tween::moveTo(banner, tween::args("y", -150.f, "time", 0.1f, "easetype", "linear", "delay", 3.0f));
    tween::scaleTo(banner, tween::args("scale", glm::vec3(1.f), "time", 0.1f, "easetype", "linear", "delay", 3.1f));
}

void rayCastSript::GreetingOnTaskCompletion() {
    if (!taskState().canShowGreetings) return;
    engine().log().info("GreetingTask Done!");
    // Loaded at the first greeting and kept in the task state for later ones.
    if (taskState().greetingSprites.empty())
        if (auto* res = engine().find<Resources>()) taskState().greetingSprites = res->sprites("Greetings");
    if (!taskState().greetings) return;
    // The first five pictures serve; a shorter list serves what it has.
    const int pick = engine().random().range(0, std::min<int>(5, static_cast<int>(taskState().greetingSprites.size())));
    // With an empty list no position passes this test; the image keeps its picture and the
    // greeting still pops up.
    if (pick < static_cast<int>(taskState().greetingSprites.size())) {
        const auto& sprite = taskState().greetingSprites[static_cast<size_t>(pick)];
        if (auto* image = taskState().greetings->getComponent<Image>()) image->sprite = sprite;
        engine().log().info("GreetingTask Done!    " + (sprite ? sprite->name : std::string()));
    }
    tween::scaleTo(*taskState().greetings, tween::args("scale", glm::vec3(1.f), "time", 0.25f, "easetype", "spring"));
    // The effect starts at 0.1, while the picture is still growing until 0.25. The shrinking
    // starts at 0.7 and takes another 0.25, so the greeting is gone at about 0.95.
    invoke(opName<&rayCastSript::PlayGreetingVFX>(), 0.1f);
    invoke(opName<&rayCastSript::StopGreetings>(), 0.7f);
}

// The effect is a child of this object's parent, not of this object. If a link of the chain is
// missing, the greeting goes on without it.
void rayCastSript::PlayGreetingVFX() {
    Object* camera = object().parent();
    Object* effect = camera ? camera->child(rig_layout::kGreetingEffect) : nullptr;
    if (auto* ps = effect ? effect->getComponentInChildren<ParticleSystem>(true) : nullptr) ps->play();
}

// Shrinks the greeting to nothing but leaves it active, so the next one only has to scale it up
// again.
void rayCastSript::StopGreetings() {
    if (taskState().greetings)
        tween::scaleTo(*taskState().greetings,
                       tween::args("scale", glm::vec3(0.f), "time", 0.25f, "easetype", "linear"));
}

}  // namespace rv::game
