#pragma once
// Behaviour attached to an object. The engine calls its moments: creation (awake), activation
// (onEnable), first frame (start), per frame (update), per physics step (fixedUpdate),
// contacts, deactivation (onDisable) and destruction (onDestroy).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/core/value.h"
#include "platform/scene/fwd.h"
#include "platform/scene/type_info.h"
#include "platform/time/routine.h"

namespace rv {

// The physics layer's contact types: it stands above the scene, which names them only here.
class Collider;
struct Collision;
struct ControllerHit;

class Component : public Trackable {
public:
    ~Component() override = default;

    Object& object() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual const TypeInfo& typeInfo() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    const std::string& typeName() const { return typeInfo().name; }

    // Calls an operation of this component by name (through the operation table). Unknown
    // names are logged, not fatal; errors inside the operation are caught and logged.
    bool call(std::string_view operation, const Value& arg = {});

    // Delayed and repeated calls of an operation of this component, cancelled by name.
    void invoke(const std::string& operation, float delay);
    void invokeRepeating(const std::string& operation, float delay, float rate);
    void cancelInvoke(const std::string& operation);
    void cancelInvoke();
    bool isInvoking(const std::string& operation) const;

    // Timed routines owned by this component.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Every routine of this component but one (a routine that must outlive the others).
    void stopAllRoutinesBut(RoutineId keep);

    // Moments. The defaults of update and fixedUpdate take the component off the per-frame
    // lists, so components that do nothing there cost nothing.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { wantsUpdate_ = false; }
    virtual void fixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    // The defaults of the stay moments mark the component as deaf to them, so a steady contact
    // is not delivered every step to components that do nothing with it.
    virtual void onTriggerStay(Collider&) { deafToStays_ |= kDeafToTriggerStay; }
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) { deafToStays_ |= kDeafToCollisionStay; }
    virtual void onCollisionExit(const Collision&) {}
    bool hearsStay(bool trigger) const {
        return !(deafToStays_ & (trigger ? kDeafToTriggerStay : kDeafToCollisionStay));
    }

protected:
    Component() = default;
    Component(const Component& o) : Trackable(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Object;
    friend class Engine;
    friend class Lifecycle;

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable delivered and no onDisable since
    bool started_ = false;
    bool destroyed_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool inUpdateList_ = false;
    bool inFixedList_ = false;
    static constexpr unsigned char kDeafToTriggerStay = 1, kDeafToCollisionStay = 2;
    unsigned char deafToStays_ = 0;
};

// Base of every concrete component type: gives it its type information and its copy.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    const TypeInfo& typeInfo() const override { return typeInfoOf<Derived>(); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace rv
