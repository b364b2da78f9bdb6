#pragma once
// The running game world: its objects, clock, random generator, scheduling and scene loading,
// plus the systems (input, physics, tweens, drawing ...) that plug into the frame.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/scene/object.h"
#include "platform/time/clock.h"
#include "platform/time/random.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"

namespace rv {

// A piece of the engine that takes part in the frame. Each hook runs at its place in the
// frame order: input, physics step, tweens, drawing, end of frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void frameInput(Engine&) {}
    virtual void physicsStep(Engine&) {}  // after the per-step calls: simulate, report contacts
    virtual void frameTweens(Engine&) {}
    virtual void frameDraw(Engine&) {}
    virtual void frameEnd(Engine&) {}  // after end-of-frame routines, before destruction
    virtual void sceneUnloading(Engine&) {}
    virtual void sceneBuilt(Engine&) {}  // a scene's objects exist; their moments come next
};

using SceneBuilder = std::function<void(Engine&)>;

class Engine : private SchedulerHost {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Clock& time() { return clock_; }
    const Clock& time() const { return clock_; }
    Random& random() { return random_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // Facilities other engine folders provide (physics world, input, prefs, services ...).
    template <class T>
    void provide(T* facility) {
        facilities_[std::type_index(typeid(T))] = facility;
    }
    template <class T>
    T* find() const {
        auto it = facilities_.find(std::type_index(typeid(T)));
        return it == facilities_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& get() const {
        if (T* t = find<T>()) return *t;
        throw std::runtime_error("engine facility missing: " + demangle(typeid(T).name()));
    }
    void addSystem(EngineSystem* s) { systems_.push_back(s); }
    // Keeps a system (or any facility) alive until the engine goes, after every object.
    template <class T>
    T& adopt(std::unique_ptr<T> owned) {
        T& ref = *owned;
        owned_.push_back(std::shared_ptr<void>(std::move(owned)));
        return ref;
    }
    void removeSystem(EngineSystem* s);

    // Objects.
    Object& createObject(std::string name, Object* parent = nullptr, bool active = true);
    // Deep copy of a template with its components, named "<name>(Clone)". As a root it keeps
    // the template's world pose; under a parent it keeps the template's local pose unless
    // worldPositionStays. Creation moments of its active objects run inside this call.
    Object& instantiate(const Object& original, Object* parent = nullptr, bool worldPositionStays = false);
    void destroy(Object& o);
    void destroy(Object& o, float delay);
    void destroy(Component& c);
    void dontDestroyOnLoad(Object& o);

    int rootCount() const { return static_cast<int>(roots_.size()); }
    Object* root(int i) const { return i >= 0 && i < rootCount() ? roots_[static_cast<size_t>(i)].get() : nullptr; }
    // The first active object of that name, in scene order (depth first).
    Object* findObject(std::string_view name) const;
    // The first active and enabled component of the type, in scene order.
    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        visit([&](Object& o) {
            if (found || !o.activeInHierarchy()) return !found && o.activeInHierarchy();
            for (auto* c : o.getComponents<T>())
                if (c->enabled()) {
                    found = c;
                    break;
                }
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            for (auto* c : o.getComponents<T>())
                if (c->enabled()) out.push_back(c);
            return true;
        });
        return out;
    }
    // Depth-first walk over every object; the visitor returns false to skip an object's children.
    template <class F>
    void visit(F&& visitor) const {
        for (size_t i = 0; i < roots_.size(); ++i) visitTree(*roots_[i], visitor);
    }

    // Scenes: builders registered in build order; loads happen at the end of the frame.
    int registerScene(std::string name, SceneBuilder builder);
    void loadScene(int buildIndex);
    void loadScene(const std::string& name);
    // Loads at once (start-up and tests); the frame need not be running.
    void loadSceneNow(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    std::string activeSceneName() const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // One frame: dt of game time before clamping, realDt of wall-clock time.
    void tick(float dt, float realDt);
    void tick(float dt) { tick(dt, dt); }

    // Runs fn; an error inside is logged with the component and moment, and play goes on.
    // `detail` (e.g. an operation name) is added to the moment in the logged line.
    template <class F>
    bool guarded(const Component* c, const char* moment, F&& fn, std::string_view detail = {}) noexcept {
        try {
            fn();
            return true;
        } catch (const NullReferenceError& e) {
            reportError(c, moment, e.what(), detail, e.source());
        } catch (const std::exception& e) {
            reportError(c, moment, e.what(), detail);
        } catch (...) {
            reportError(c, moment, "unknown error", detail);
        }
        return false;
    }
    // A null reference names the registered field it was read from, when the engine finds it on
    // the component or on another component of its object.
    void reportError(const Component* c, const char* moment, const char* what, std::string_view detail = {},
                     const RefBase* nullRef = nullptr);

    // Scheduling (used through Component); the scheduler does the work.
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id) { scheduler_.stop(id); }
    // Every routine of the owner but `keep` (0 keeps none).
    void stopRoutinesOf(const Component& owner, RoutineId keep = 0);
    void addInvoke(Component& owner, const std::string& op, float delay, float rate);
    void cancelInvokes(const Component& owner, const std::string* op);
    bool isInvoking(const Component& owner, const std::string& op) const;

    // Changes whenever an object is made, destroyed, re-parented or re-ordered, or gains or
    // loses a component: caches of the object tree compare it for inequality.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void noteStructureChange() { ++structureVersion_; }

    // A new stamp for a transform that changed (see Transform::worldVersion).
    std::uint64_t nextTransformStamp() { return ++transformStamp_; }

    // Watched transforms (Transform::watchMoves) whose world pose changed since the last
    // take, each once, into out (emptied first); a destroyed one reads as null. For one
    // watcher of the engine: the physics, which then syncs only what moved.
    void takeMovedTransforms(std::vector<Transform*>& out);
    // Engine use: a watched transform moved, or is going away.
    void noteMoved(Transform& t) { moved_.push_back(&t); }
    void forgetMoved(const Transform& t);
    // Changes whenever an object's layer or static flag is set: what the watcher of moves
    // reads besides the poses.
    std::uint64_t objectFlagsVersion() const { return objectFlagsVersion_; }
    void noteObjectFlagsChange() { ++objectFlagsVersion_; }

    // Counts for tests and benchmarks.
    int updateListSize() const { return static_cast<int>(updaters_.size()); }
    int liveRoutineCount() const { return scheduler_.liveRoutineCount(); }

private:
    friend class Object;
    friend class Component;
    friend class Lifecycle;

    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    template <class F>
    static void visitTree(Object& o, F& visitor) {
        if (!visitor(o)) return;
        for (int i = 0; i < o.childCount(); ++i) visitTree(*o.child(i), visitor);
    }
    // The scheduler's questions about its owners, which are always components.
    bool ownerActive(Trackable& owner) override;
    void callOperation(Trackable& owner, const std::string& operation) override;
    void routineFailed(Trackable& owner, const char* what, const RefBase* nullRef) override;
    void runStarts();
    void runUpdates();
    void runFixedUpdates();
    void flushDestroyed();
    void performSceneLoad(int index);
    void destroyNow(Object& o);
    void unlinkAndDelete(Object& o);
    void compactLists();

    Log log_;
    Log* outerEnsureLog_ = nullptr;  // the ensure log before this engine, set back when it goes
    Clock clock_;
    Scheduler scheduler_{clock_, *this};
    Random random_;
    MainThreadQueue mainThread_;
    std::unordered_map<std::type_index, void*> facilities_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::shared_ptr<void>> owned_;
    std::uint64_t transformStamp_ = 0;
    std::uint64_t structureVersion_ = 1;
    std::vector<Transform*> moved_;
    std::uint64_t objectFlagsVersion_ = 1;

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Ref<Component>> pendingStart_;
    bool listsDirty_ = false;

    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int buildingDepth_ = 0;  // while a scene builder runs, activation waits until it is done
};

}  // namespace rv
