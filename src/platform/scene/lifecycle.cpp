/*
 * Moves objects and components between active and inactive and calls the matching moments through
 * Engine::guarded, so a throwing one does not stop the rest. State flags are set before each call,
 * which keeps nested calls from repeating a step. Enabling fills the engine's update and
 * first-frame lists, while disabling only marks them dirty for compactLists.
 */
#include "platform/scene/lifecycle.h"

#include "platform/scene/engine.h"

namespace rv {

void Lifecycle::awakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.engine().guarded(&c, "creation", [&] { c.awake(); });
}

void Lifecycle::enableComponent(Component& c) {
    if (c.live_ || c.destroyed_) return;
    Engine& e = c.engine();
    c.live_ = true;
    if (c.wantsUpdate_ && !c.inUpdateList_) {
        c.inUpdateList_ = true;
        e.updaters_.push_back(&c);
    }
    if (c.wantsFixedUpdate_ && !c.inFixedList_) {
        c.inFixedList_ = true;
        e.fixedUpdaters_.push_back(&c);
    }
    // Queued on every activation until started; runStarts sorts out duplicates.
    if (!c.started_) e.pendingStart_.emplace_back(&c);
    e.guarded(&c, "activation", [&] { c.onEnable(); });
}

void Lifecycle::disableComponent(Component& c) {
    if (!c.live_) return;
    // The list entry stays for now, since an update loop may be walking it; that loop skips
    // components that are not live.
    c.live_ = false;
    c.engine().listsDirty_ = true;
    c.engine().guarded(&c, "deactivation", [&] { c.onDisable(); });
}

void Lifecycle::becameActive(Object& o) {
    o.activeInHierarchy_ = true;
    // Components can be added, or the object deactivated, by the moments themselves.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) awakeComponent(*o.components_[i]);
    // A second pass, so the object's components are all created before the first onEnable runs.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (c.enabled_ && c.awoken_) enableComponent(c);
    }
    for (size_t i = 0; i < o.children_.size() && o.activeInHierarchy_; ++i) {
        Object& ch = *o.children_[i];
        if (ch.activeSelf_ && !ch.activeInHierarchy_) becameActive(ch);
    }
}

void Lifecycle::becameInactive(Object& o) {
    // Cleared first, so startRoutine refuses new routines asked for by onDisable.
    o.activeInHierarchy_ = false;
    Engine& e = o.engine();
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        e.stopRoutinesOf(c);
        disableComponent(c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        Object& ch = *o.children_[i];
        if (ch.activeInHierarchy_) becameInactive(ch);
    }
}

}  // namespace rv
