/*
 * Gives the task tests a running play scene in which a house can be entered, worked on and left
 * without going through the menu or the player's controls. Building a TaskSession starts the scene
 * and fills missing HUD parts; load() then puts a house in play, finish() completes items through
 * the controller, and leave() stores and clears the lists. The remaining helpers read the house
 * copy and the task list back. They work on the controller's own state, so items and rows are
 * looked up afresh after each load.
 */
#pragma once
// The real play scene with a house copy loaded the way the controller's loading routine does
// its task part: the copy is made and activated (its work items decide and register), then the
// stored lists are loaded, stored back and the task list is built. Stand-ins fill the HUD parts
// the task list reads where the scene does not have them (yet); parts it has are left alone.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_objects.h"
#include "game/tasks/task_state.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "support/play_session.h"

namespace rv::testing {

using Kind = game::rayCastSript::TaskKind;

// The component decides the kind, not the tag or the name. An object without a task component
// gives an empty result, which items() uses to skip it.
inline std::optional<Kind> kindOf(const Object& o) {
    if (o.getComponent<game::trashBagScript>()) return Kind::Trash;
    if (o.getComponent<game::mouldScript>()) return Kind::Dirt;
    if (o.getComponent<game::windowCleanScript>()) return Kind::Window;
    if (o.getComponent<game::plastingScript>()) return Kind::Plaster;
    return std::nullopt;
}

class TaskSession {
public:
    explicit TaskSession(const std::function<void(PrefsStore&)>& prepare = {}, const std::string& folderTag = "")
        : s(1, prepare, folderTag) {
        standIns();
    }

    PlaySession s;
    game::rayCastSript& ctl() { return *s.controller(); }
    Engine& engine() { return s.engine(); }
    PrefsStore& prefs() { return s.prefs(); }

    void standIns() {
        game::rayCastSript& c = ctl();
        Engine& e = engine();
        Object& root = ui::createCanvas(e, "TaskStandIns", 40);
        // Makes a plain box of fixed size. Position and size do not matter to these helpers, but
        // the order in which boxes are added does, as several are found by child index.
        auto box = [&](const char* name, Object& parent, bool active = true) -> Object& {
            return ui::createBox(e, name, parent, {0.5f, 0.5f}, {0, 0}, {200, 40}, active).object();
        };
        if (!c.taskState().content) c.taskState().content = box("content", root);
        if (!c.taskState().prefabText) {
            // The template is inactive, so it does not show as a row itself. Label must be added
            // before Count, because the tests read the label as child 0 and the count as child 1.
            Object& row = box("TaskRow", root, false);
            row.addComponent<Image>();
            box("Label", row).addComponent<Text>();
            box("Count", row).addComponent<Text>();
            c.taskState().prefabText = row;
        }
        // The sprite needs no picture: tests only compare whether a row's image points to this
        // same object.
        if (!c.taskState().OnTasksComplete) {
            c.taskState().OnTasksComplete = std::make_shared<Sprite>();
            c.taskState().OnTasksComplete->name = "TaskDone";
        }
        if (!c.taskState().scrollView) {
            Object& view = box("scrollView", root);
            // fill() and finishedMarker() find their parts by index: the bar is child 0 of the
            // view, Fill is child 0 of the bar and Finished is child 3. Frame and Label must stay
            // between them to keep that numbering.
            Object& bar = box("Progress", view);
            box("Fill", bar).addComponent<Image>().type = Image::Type::Filled;
            box("Frame", bar);
            box("Label", bar);
            box("Finished", bar, false);
            c.taskState().scrollView = view;
        }
        if (!c.taskState().TaskCompleteNotify) {
            Object& banner = box("TaskCompleteNotify", root, false);
            box("Text", banner).addComponent<Text>();
            c.taskState().TaskCompleteNotify = banner;
        }
        if (!c.taskState().greetings) {
            Object& g = box("greetings", root);
            g.addComponent<Image>();
            // A greeting at rest has scale 0, and the tests tell by the scale whether it is
            // showing.
            g.transform().setLocalScale(glm::vec3(0.f));
            c.taskState().greetings = g;
        }
        if (!c.shopState().Cash) c.shopState().Cash = box("Cash", root).addComponent<Text>();
        if (!c.shopState().coinCash) c.shopState().coinCash = box("coinCash", root).addComponent<Text>();
        Object* camera = c.object().parent();
        // The controller's object is itself a child here, so there is at least one. Adding one
        // more puts the particles at index 1, where the tests look for them.
        if (camera && camera->childCount() < 2)
            e.createObject("GreetingParticles", camera).addComponent<ParticleSystem>();
    }

    // The task part of loading a house for a job.
    Object& load(int house = 0, int email = -1) {
        game::rayCastSript& c = ctl();
        Object& t = *c.mailState().houses.at(static_cast<size_t>(house));
        // House name and job are set before the copy is activated, because the items' stored keys
        // contain both.
        c.mailState().HouseName = t.name();
        c.mailState().OpenedEmail = email;
        Object& copy = engine().instantiate(t);
        copy.setActive(true);
        c.mailState().currHouse = copy;
        // The order matters. Loading merges the stored lists with what the items have just
        // registered; saving first would overwrite the stored lists, and on a second visit, when
        // nothing registers, progress would be lost. The rows are built last, from the merged
        // counts.
        c.LoadAllTasks();
        c.SaveAllTasks();
        c.Init_Tasks();
        s.frames(1);
        return copy;
    }

    // Leaving a house: its lists stored, then cleared, and the copy gone.
    void leave() {
        game::rayCastSript& c = ctl();
        // Saving must come before clearing, otherwise empty lists would replace the stored
        // progress.
        c.SaveAllTasks();
        c.ClearTasks();
        if (c.mailState().currHouse) engine().destroy(*c.mailState().currHouse);
        s.frames(1);
    }

    // The house copy's work items (of one kind, when given), active ones unless asked.
    std::vector<Object*> items(std::optional<Kind> kind = {}, bool includeInactive = false) {
        std::vector<Object*> out;
        Object* house = ctl().mailState().currHouse.get();
        if (!house) return out;
        // The walk covers exactly two levels, rooms and their direct children, so a work item
        // nested deeper is not returned. Results come room by room in child order, and with no
        // house in play the list is empty.
        for (int r = 0; r < house->childCount(); ++r) {
            Object* room = house->child(r);
            for (int i = 0; i < room->childCount(); ++i) {
                Object* o = room->child(i);
                auto k = kindOf(*o);
                if (!k || (kind && *k != *kind) || (!includeInactive && !o->activeSelf())) continue;
                out.push_back(o);
            }
        }
        return out;
    }

    // The item must have a task component: the kind is taken from the optional without a check.
    void finish(Object& item) { ctl().completeTask(*kindOf(item), &item); }

    Object* row(const std::string& key) {
        auto& ids = ctl().taskState().parentid;
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == key) return ctl().taskState().tasks.at(i).get();
        // A null result means that no row has this key. text() accepts it.
        return nullptr;
    }
    static std::string text(Object* o, int child) {
        Text* t = o && o->child(child) ? o->child(child)->getComponentInChildren<Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
    float fill() { return ctl().taskState().scrollView->child(0)->child(0)->getComponent<Image>()->fillAmount(); }
    bool finishedMarker() { return ctl().taskState().scrollView->child(0)->child(3)->activeSelf(); }
};

}  // namespace rv::testing
