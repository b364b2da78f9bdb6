/*
 * Carries out the world's life cycle: objects are created or copied, given their moments, run
 * frame by frame, then destroyed in batches. tick() drives a frame, and the systems, the scheduler
 * and the component lists take turns inside it. Destruction and scene changes requested during a
 * frame are only queued; flushDestroyed() and performSceneLoad() carry them out at the end of
 * tick(), when the update loops are no longer walking their lists. Activation goes through
 * Lifecycle, and buildingDepth_ holds it back while a scene builder runs. Moments called from here
 * run under guarded(), so an exception in one component is logged and the frame continues.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/ensure.h"
#include "platform/scene/lifecycle.h"

namespace rv {

// Routes ensure messages to this engine's log and keeps the previous target for the destructor.
// log_ is declared before outerEnsureLog_, so it is already constructed when its address is handed
// out.
Engine::Engine() : outerEnsureLog_(setEnsureLog(&log_)) {}

Engine::~Engine() {
    // Tear down without moments: the program is ending.
    updaters_.clear();
    fixedUpdaters_.clear();
    // Routines and invokes belong to components, so they go before the objects that hold those
    // components.
    scheduler_.clear();
    roots_.clear();
    // Adopted systems go last, newest first: objects may still have used them above.
    while (!owned_.empty()) owned_.pop_back();
    // Restores the outer log only if this engine's log is still the current one; a target set
    // later by someone else is left alone.
    if (ensureLog() == &log_) setEnsureLog(outerEnsureLog_);
}

// Swapping hands over the list without copying and leaves the caller's old buffer to collect the
// next moves. Clearing queued_ lets a transform be queued again when it next moves.
void Engine::takeMovedTransforms(std::vector<Transform*>& out) {
    out.clear();
    out.swap(moved_);
    for (Transform* t : out)
        if (t) t->queued_ = false;
}

// Blanks the entry instead of erasing it, which is why takeMovedTransforms() tests for null. It
// reaches the pending list only, not one already taken.
void Engine::forgetMoved(const Transform& t) {
    for (Transform*& m : moved_)
        if (m == &t) m = nullptr;
}

// Stops the hooks but frees nothing: a system handed to adopt() stays in owned_ until the engine
// goes.
void Engine::removeSystem(EngineSystem* s) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

// Builds one line such as "error in Door on 'Gate' during frame: <what> in field 'target'". A
// component without an owner shows '?' as its object, and a null component is reported as
// "engine".
void Engine::reportError(const Component* c, const char* moment, const char* what, std::string_view detail,
                         const RefBase* nullRef) {
    std::string line = "error in ";
    if (c) {
        line += c->typeName();
        line += " on '";
        line += c->owner_ ? c->name() : std::string("?");
        line += "'";
    } else {
        line += "engine";
    }
    line += " during ";
    line += moment;
    if (!detail.empty()) {
        line += " ";
        line += detail;
    }
    line += ": ";
    line += what;
    if (c && nullRef) {
        std::string field = c->typeInfo().refFieldName(*c, nullRef);
        // If the component itself has no such field, its siblings are searched until one matches.
        // Their hit is prefixed with the type, as in 'Lock.key', to show that the field is not on
        // the failing component.
        for (size_t i = 0; field.empty() && c->owner_ && i < c->owner_->components_.size(); ++i) {
            const Component& other = *c->owner_->components_[i];
            if (&other == c) continue;
            if (std::string n = other.typeInfo().refFieldName(other, nullRef); !n.empty())
                field = other.typeName() + "." + n;
        }
        if (!field.empty()) line += " in field '" + field + "'";
    }
    log_.error(line);
}

// ---- objects ---------------------------------------------------------------------------

Object& Engine::createObject(std::string name, Object* parent, bool active) {
    std::unique_ptr<Object> o(new Object(*this, std::move(name)));
    Object& ref = *o;
    ref.activeSelf_ = active;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(o));
    // The object is linked before activation, so code run by its moments can already find it in
    // the tree.
    noteStructureChange();
    // Activation needs the object and its whole parent chain to be active. During a scene build it
    // is skipped here, and performSceneLoad() activates the roots afterwards.
    if (buildingDepth_ == 0 && active && (parent ? parent->activeInHierarchy_ : true)) Lifecycle::becameActive(ref);
    return ref;
}

namespace {
using TokenMap = std::unordered_map<LifeToken*, std::shared_ptr<LifeToken>>;
}

// Makes its own fixup list the current one while a tree is being cloned, and puts the previous one
// back on exit, including when a clone throws. It closes before the copy is activated, so an
// instantiate() made from a moment starts with a list of its own.
struct CloneScope {
    CloneFixups fixups;
    CloneFixups* previous;
    CloneScope() : previous(CloneFixups::current()) { CloneFixups::current() = &fixups; }
    ~CloneScope() { CloneFixups::current() = previous; }
};

// Works in three passes: clone the tree while mapping old life tokens to new ones, retarget the
// references between its members, then link and activate. Nothing is linked into the world until
// the whole copy exists, so an exception while cloning leaves the tree unchanged.
Object& Engine::instantiate(const Object& original, Object* parent, bool worldPositionStays) {
    RV_EXPECT(original.engine_ == this, "instantiate: the template '" + original.name_ + "' belongs to another engine");
    RV_EXPECT(!parent || parent->engine_ == this, "instantiate: the parent belongs to another engine");
    RV_EXPECT(!parent || !parent->destroyPending_,
              "instantiate: the parent '" + (parent ? parent->name_ : std::string()) + "' is being destroyed");
    TokenMap map;
    std::unique_ptr<Object> copy;
    {
        CloneScope scope;
        std::function<std::unique_ptr<Object>(const Object&, Object*)> cloneTree = [&](const Object& src,
                                                                                       Object* dstParent) {
            std::unique_ptr<Object> o(new Object(*this, src.name_));
            o->tag_ = src.tag_;
            o->layer_ = src.layer_;
            o->static_ = src.static_;
            o->activeSelf_ = src.activeSelf_;
            o->parent_ = dstParent;
            o->transform_.copyLocalFrom(src.transform_);
            map[src.lifeToken().get()] = o->lifeToken();
            for (auto& c : src.components_) {
                // A component that is already destroyed but not yet erased from its object must
                // not come back to life in the copy.
                if (c->destroyed_) continue;
                std::unique_ptr<Component> cc = c->clone();
                // Component's copy constructor carries over only enabled_, so the owner has to be
                // set here.
                cc->owner_ = o.get();
                cc->awoken_ = cc->live_ = cc->started_ = cc->destroyed_ = false;
                cc->wantsUpdate_ = cc->wantsFixedUpdate_ = true;
                cc->inUpdateList_ = cc->inFixedList_ = false;
                map[c->lifeToken().get()] = cc->lifeToken();
                o->components_.push_back(std::move(cc));
            }
            for (auto& ch : src.children_) o->children_.push_back(cloneTree(*ch, o.get()));
            return o;
        };
        copy = cloneTree(original, parent);
        // Point references into the copied tree at the copies; outside ones stay.
        for (RefBase* r : scope.fixups.refs) {
            // Example: a template's component refers to a child of the template and to a lamp
            // elsewhere. The child's token is in the map, so the copy refers to its own child; the
            // lamp's is not, so both share the lamp.
            auto it = map.find(r->token().get());
            if (it != map.end()) r->retarget(it->second);
        }
    }
    Object& ref = *copy;
    ref.name_ = original.name_ + "(Clone)";
    (parent ? parent->children_ : roots_).push_back(std::move(copy));
    noteStructureChange();
    // The clone holds the template's local values, which under a different parent give a different
    // world pose. This step overwrites position and rotation with the template's world values.
    if (!parent || worldPositionStays) {
        ref.transform_.setPosition(original.transform_.position());
        ref.transform_.setRotation(original.transform_.rotation());
    }
    if (buildingDepth_ == 0 && ref.activeSelf_ && (parent ? parent->activeInHierarchy_ : true))
        Lifecycle::becameActive(ref);
    return ref;
}

// Marks and queues; the object stays usable until flushDestroyed(). The flag makes repeated calls
// harmless and makes instantiate() refuse it as a parent.
void Engine::destroy(Object& o) {
    if (o.destroyPending_) return;
    o.destroyPending_ = true;
    destroyQueue_.emplace_back(&o);
}

// The due time is in game time: a delay of 2 at time 10 gives 12, and the first tick whose time
// reaches 12 destroys the object. The Ref lets tick() drop the entry if the object has died before
// that.
void Engine::destroy(Object& o, float delay) {
    if (delay <= 0) return destroy(o);
    delayedDestroys_.push_back({Ref<Object>(&o), clock_.time() + delay});
}

// Sets no pending mark, so a component can be queued twice; flushDestroyed() skips the second
// entry.
void Engine::destroy(Component& c) {
    if (c.destroyed_) return;
    componentDestroyQueue_.emplace_back(&c);
}

// The flag goes on the root because performSceneLoad() looks at roots only, so the whole tree
// containing the object survives.
void Engine::dontDestroyOnLoad(Object& o) { o.root().persistent_ = true; }

Object* Engine::findObject(std::string_view name) const {
    Object* found = nullptr;
    // An inactive object hides its whole subtree. After a hit the walk still reaches the remaining
    // roots, but the first test turns them away.
    visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        if (o.name() == name) found = &o;
        return !found;
    });
    return found;
}

// Moments run and references die before any memory goes.
void Engine::destroyNow(Object& o) {
    if (o.activeInHierarchy_) Lifecycle::becameInactive(o);
    // A parent's onDestroy runs before its children's, and its references are cut after theirs, so
    // both sides can still reach each other in that moment. Setting destroyed_ first keeps
    // onDestroy from running twice; components that never awoke do not get it.
    std::function<void(Object&)> finish = [&](Object& x) {
        for (auto& c : x.components_) {
            stopRoutinesOf(*c);
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                guarded(c.get(), "destruction", [&] { c->onDestroy(); });
            }
            c->destroyed_ = true;
        }
        for (auto& ch : x.children_) finish(*ch);
        x.invalidateReferences();
        for (auto& c : x.components_) c->invalidateReferences();
    };
    finish(o);
}

// Moves the owning pointer out before erasing, so the object and its subtree are freed at the end
// of this function, when the sibling list is consistent again.
void Engine::unlinkAndDelete(Object& o) {
    auto& list = o.siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    if (it == list.end()) return;
    std::unique_ptr<Object> dead = std::move(*it);
    list.erase(it);
    noteStructureChange();
}

void Engine::flushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Taking the queue first keeps this loop stable: components destroyed by a moment run here
    // wait for the next flush. Objects destroyed by these component moments are still picked up
    // below.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    std::vector<Component*> deadComps;
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->destroyed_) continue;
        stopRoutinesOf(*c);
        Lifecycle::disableComponent(*c);
        if (c->awoken_) guarded(c, "destruction", [&] { c->onDestroy(); });
        c->destroyed_ = true;
        c->invalidateReferences();
        deadComps.push_back(c);
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<Object*> dead;
    for (auto& r : objs)
        if (Object* o = r.get()) {
            destroyNow(*o);
            dead.push_back(o);
        }
    // The update lists hold raw pointers, so dead components must leave them before any memory is
    // freed below.
    listsDirty_ = true;
    compactLists();
    // Runs before objects are deleted, because it reaches each component's list through its owner.
    for (Component* c : deadComps) {
        auto& list = c->owner_->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
    if (!deadComps.empty()) noteStructureChange();
    // A parent and its child may both be queued: delete only the topmost.
    for (Object* o : dead) {
        bool underDead = false;
        for (Object* p = o->parent_; p && !underDead; p = p->parent_)
            underDead = std::find(dead.begin(), dead.end(), p) != dead.end();
        if (!underDead) unlinkAndDelete(*o);
    }
}

// Drops components that are not live, are destroyed, or no longer want the call. Clearing the
// in-list flag records that they are out, so the flag always matches the list.
void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto keep = [](std::vector<Component*>& list, bool Component::*inList, bool Component::*wants) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](Component* c) {
                                      if (c->live_ && c->*wants && !c->destroyed_) return false;
                                      c->*inList = false;
                                      return true;
                                  }),
                   list.end());
    };
    keep(updaters_, &Component::inUpdateList_, &Component::wantsUpdate_);
    keep(fixedUpdaters_, &Component::inFixedList_, &Component::wantsFixedUpdate_);
}

// ---- scenes ----------------------------------------------------------------------------

int Engine::registerScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

// Only remembers the request, so the last valid one in a frame wins.
void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log_.error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
}

void Engine::loadScene(const std::string& name) {
    for (int i = 0; i < sceneCount(); ++i)
        if (scenes_[static_cast<size_t>(i)].name == name) return loadScene(i);
    log_.error("no scene named '" + name + "'");
}

void Engine::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log_.error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    performSceneLoad(buildIndex);
}

std::string Engine::activeSceneName() const {
    return activeScene_ >= 0 ? scenes_[static_cast<size_t>(activeScene_)].name : std::string();
}

void Engine::performSceneLoad(int index) {
    // Cleared first, so a loadScene() made by the builder or by a moment below is kept for a later
    // tick.
    pendingScene_ = -1;
    for (auto* s : systems_) s->sceneUnloading(*this);
    for (size_t i = 0; i < roots_.size(); ++i)
        if (!roots_[i]->persistent_) destroy(*roots_[i]);
    flushDestroyed();
    activeScene_ = index;
    ++buildingDepth_;
    try {
        scenes_[static_cast<size_t>(index)].builder(*this);
    } catch (const std::exception& e) {
        // A failed builder does not undo its work: the objects it made so far stay and are
        // activated below.
        log_.error("building scene '" + scenes_[static_cast<size_t>(index)].name + "' failed: " + e.what());
    }
    --buildingDepth_;
    for (auto* s : systems_) s->sceneBuilt(*this);
    // Every object is created before any first-frame moment runs.
    for (size_t i = 0; i < roots_.size(); ++i) {
        Object& r = *roots_[i];
        if (r.activeSelf_ && !r.activeInHierarchy_) Lifecycle::becameActive(r);
    }
}

// ---- frame -----------------------------------------------------------------------------

void Engine::runStarts() {
    if (pendingStart_.empty()) return;
    // Components queued by a start() wait for the next call. One that is not live when its turn
    // comes is passed over with started_ still false.
    auto now = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : now) {
        Component* c = r.get();
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        guarded(c, "first frame", [&] { c->start(); });
    }
}

void Engine::runUpdates() {
    // The count is fixed up front, so components added during the loop wait for the next frame;
    // indexing stays valid if the vector grows.
    const size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (!c->live_ || !c->started_ || !c->wantsUpdate_) continue;
        guarded(c, "frame", [&] { c->update(); });
        if (!c->wantsUpdate_) listsDirty_ = true;
    }
}

void Engine::runFixedUpdates() {
    const size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = fixedUpdaters_[i];
        if (!c->live_ || !c->started_ || !c->wantsFixedUpdate_) continue;
        guarded(c, "physics step", [&] { c->fixedUpdate(); });
        if (!c->wantsFixedUpdate_) listsDirty_ = true;
    }
}

void Engine::tick(float dt, float realDt) {
    clock_.beginFrame(dt, realDt);
    mainThread_.drain();
    for (auto* s : systems_) s->frameInput(*this);
    // Runs zero or more times per frame, as the clock decides. Steps come before runStarts(), so a
    // component gets no fixedUpdate in the frame of its start().
    while (clock_.nextFixedStep()) {
        clock_.setInFixedStep(true);
        runFixedUpdates();
        for (auto* s : systems_) s->physicsStep(*this);
        scheduler_.resume(WaitKind::PhysicsStep);
        clock_.setInFixedStep(false);
    }
    runStarts();
    runUpdates();
    scheduler_.resume(WaitKind::GameSeconds);
    scheduler_.runInvokes();
    for (auto* s : systems_) s->frameTweens(*this);
    for (auto* s : systems_) s->frameDraw(*this);
    scheduler_.resume(WaitKind::EndOfFrame);
    for (auto* s : systems_) s->frameEnd(*this);
    if (!delayedDestroys_.empty()) {
        const double now = clock_.time();
        for (auto& d : delayedDestroys_)
            if (d.due <= now && d.target) destroy(*d.target);
        delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                              [&](auto& d) { return d.due <= now || !d.target; }),
                               delayedDestroys_.end());
    }
    // Runs after due delayed destroys are queued, so they go in this same tick, and before any
    // scene load.
    flushDestroyed();
    compactLists();
    if (pendingScene_ >= 0) performSceneLoad(pendingScene_);
}

}  // namespace rv
