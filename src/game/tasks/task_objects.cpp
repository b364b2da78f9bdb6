/*
 * Sets up the four kinds of work item as they awake. Each awake finds the controller, builds the
 * item's key, has decide read or roll a 0 or 1 under it, and shows or hides the object to match. A
 * fresh 1 is registered under the item's room, and the stored value is added to the shared
 * totalTasks. Mould patches and walls also pick a look, stored under the object's name.
 */
#include "game/tasks/task_objects.h"

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/tags.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

// The controller, or null (with a warning) in a scene without one: such an item stays as
// built and counts nowhere.
rayCastSript* controllerFor(Component& self) {
    rayCastSript* c = findController(self.engine());
    if (!c) self.engine().log().warning("task object " + self.object().name() + ": no play controller in the scene");
    return c;
}

PrefsStore& prefsOf(const Component& self) { return self.engine().get<PrefsStore>(); }

// An item that is always in the job draws nothing from the random source; otherwise range is
// relied on to leave out its upper bound, giving 0 or 1.
int coinFlip(Component& self, bool always) { return always ? 1 : self.engine().random().range(0, 2); }

// The direct parent's name is the room key. pendingInRoom finds the room by it and checks only
// direct children, so items have to sit directly under their room.
std::string roomOf(const Object& o) { return o.parent() ? o.parent()->name() : std::string(); }

// The look index stored for the item set up last under the name in "catagory" (the item's
// own name), or the fallback when there is none.
int storedLook(PrefsStore& prefs, const char* suffix, int fallback) {
    // The first read gives a name, the second the index under that name plus suffix. Callers must
    // write their own name to kCategory beforehand, or they would get another item's look.
    return prefs.getInt(prefs.getString(pref::kCategory) + suffix, fallback);
}

bool inRange(int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; }

// In the job or not: read back from an earlier load, or rolled now and stored.
struct Decision {
    bool stored = false;  // decided on an earlier load
    int value = 0;        // 1 in the job (and pending), 0 not in it or done
};

Decision decide(Component& self, const std::string& key, bool always) {
    PrefsStore& prefs = prefsOf(self);
    // Presence is tested, not the value: a stored 0 is a decision too, and rolling again could
    // bring back items that were left out or done.
    if (prefs.hasKey(key)) return {true, prefs.getInt(key)};
    const int r = coinFlip(self, always);
    prefs.setInt(key, r);
    return {false, r};
}

}  // namespace

void trashBagScript::awake() {
    rayCastSript* c = controllerFor(*this);
    if (!c) return;
    RayCaster = c;
    HashKey = c->taskObjectKey(&object());
    const Decision d = decide(*this, HashKey, false);
    if (!d.stored) random = d.value;
    object().setActive(d.value == 1);
    if (!d.stored && d.value == 1) {
        engine().log().info(std::to_string(d.value) + "   in\n");
        registerTask(taskLists(*c, TaskKind::Trash), roomOf(object()));
    }
    // Adds the stored 1 or 0, so a bag left out adds nothing. LoadAllTasks overwrites the sum when
    // it finds a stored total for the visit.
    c->taskState().totalTasks += prefsOf(*this).getInt(HashKey, 0);
}

void windowCleanScript::awake() {
    rayCastSript* c = controllerFor(*this);
    if (!c) return;
    rayCaster = c;
    HashKey = c->taskObjectKey(&object());
    // AlwaysON only replaces the roll on the first load; a value already stored still wins, so a
    // window stored as 0 stays hidden.
    const Decision d = decide(*this, HashKey, AlwaysON);
    object().setActive(d.value == 1);
    if (!d.stored && d.value == 1) {
        const TaskLists lists = taskLists(*c, TaskKind::Window);
        const std::string room = roomOf(object());
        engine().log().info("iff  add parent in cleaning script   " + std::to_string(lists.parents.size()));
        if (roomIndex(lists, room) < 0)
            engine().log().info("add parent in cleaning script   " + std::to_string(lists.parents.size()));
        registerTask(lists, room);
    }
    c->taskState().totalTasks += prefsOf(*this).getInt(HashKey, 0);
}

void mouldScript::awake() {
    rayCastSript* c = controllerFor(*this);
    if (!c) return;
    rayCaster = c;
    HashKey = c->taskObjectKey(&object());
    PrefsStore& prefs = prefsOf(*this);
    const Decision d = decide(*this, HashKey, AlwaysON);
    object().setActive(d.value == 1);
    if (!d.stored) {
        // Rolled even for a patch left out of the job. With three materials the index is 0 to 2;
        // an empty list gives 0 without a roll.
        randomTexture = Material.empty() ? 0 : engine().random().range(0, static_cast<int>(Material.size()));
        prefs.setString(pref::kCategory, object().name());
        prefs.setInt(object().name() + pref::kMouldIndexSuffix, randomTexture);
    } else {
        prefs.setString(pref::kCategory, object().name());
    }
    // Shared, not the renderer's own copy: a fade later takes its own copy of this look.
    const int look = storedLook(prefs, pref::kMouldIndexSuffix, randomTexture);
    if (auto* r = object().getComponent<MeshRenderer>(); r && inRange(look, Material.size()))
        r->setSharedMaterial(Material[static_cast<size_t>(look)]);
    if (!d.stored && d.value == 1) registerTask(taskLists(*c, TaskKind::Dirt), roomOf(object()));
    c->taskState().totalTasks += prefs.getInt(HashKey, 0);
}

// Walls keep a plastered flag beside the 0 or 1 under HashKey. With both at 1 the wall is hidden
// and still adds 1 to totalTasks, while pendingOf leaves it out of the waiting ones.
void plastingScript::awake() {
    rayCastSript* c = controllerFor(*this);
    if (!c) return;
    rayCaster = c;
    HashKey = c->taskObjectKey(&object());
    PrefsStore& prefs = prefsOf(*this);
    const Decision d = decide(*this, HashKey, false);
    object().setActive(d.value == 1);
    prefs.setString(pref::kCategory, object().name());
    if (!d.stored) {
        randomTexture = texture.empty() ? 0 : engine().random().range(0, static_cast<int>(texture.size()));
        prefs.setInt(object().name() + pref::kDryWallIndexSuffix, randomTexture);
        // Written with the decision, so a wall entering the job starts unplastered and pendingOf
        // counts it.
        prefs.setInt(pref::kIsPlastedPrefix + HashKey, 0);
    }
    auto* renderer = object().getComponent<MeshRenderer>();
    const int look = storedLook(prefs, pref::kDryWallIndexSuffix, randomTexture);
    auto applyLook = [&] {
        if (renderer && inRange(look, texture.size()))
            if (auto m = renderer->material()) m->setMainTexture(texture[static_cast<size_t>(look)]);
    };
    applyLook();
    if (d.stored && prefs.getInt(pref::kIsPlastedPrefix + HashKey) == 1) {
        // Plastered on an earlier visit: nothing left to offer, though it still counts.
        object().setTag(tags::kUntagged);
        applyLook();
        if (renderer)
            if (auto m = renderer->material()) m->setTexture("_BumpMap", nullptr);
        // Has to come after the setActive above, which shows the wall on each load while its key
        // holds 1.
        object().setActive(false);
    }
    if (!d.stored && d.value == 1) registerTask(taskLists(*c, TaskKind::Plaster), roomOf(object()));
    c->taskState().totalTasks += prefs.getInt(HashKey, 0);
}

void trashBagScript::describe(TypeBuilder<trashBagScript>& b) {
    b.field("HashKey", &trashBagScript::HashKey);
    b.field("RayCaster", &trashBagScript::RayCaster);
    b.field("random", &trashBagScript::random);
}

void windowCleanScript::describe(TypeBuilder<windowCleanScript>& b) {
    b.field("HashKey", &windowCleanScript::HashKey);
    b.field("rayCaster", &windowCleanScript::rayCaster);
    b.field("AlwaysON", &windowCleanScript::AlwaysON);
}

void mouldScript::describe(TypeBuilder<mouldScript>& b) {
    b.field("HashKey", &mouldScript::HashKey);
    b.field("rayCaster", &mouldScript::rayCaster);
    b.field("randomTexture", &mouldScript::randomTexture);
    b.field("Material", &mouldScript::Material);
    b.field("AlwaysON", &mouldScript::AlwaysON);
}

// There is no AlwaysON here or on the trash bag: both pass false to decide.
void plastingScript::describe(TypeBuilder<plastingScript>& b) {
    b.field("HashKey", &plastingScript::HashKey);
    b.field("rayCaster", &plastingScript::rayCaster);
    b.field("randomTexture", &plastingScript::randomTexture);
    b.field("texture", &plastingScript::texture);
}

}  // namespace rv::game
