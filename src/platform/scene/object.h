#pragma once
// A scene object: name, tag, layer, active flag, static flag, transform, ordered components
// and ordered children. Objects are made and destroyed by the Engine.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace rv {

class Engine;

class Object : public Trackable {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);
    bool isStatic() const { return static_; }
    void setStatic(bool s);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int i) const;                      // null when out of range
    Object* findChild(std::string_view name) const;  // a direct child by name, active or not
    void setParent(Object* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int i);
    bool isChildOf(const Object& ancestor) const;
    Object& root();

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        getComponents(out);
        return out;
    }
    // The same into out (emptied first), for callers that keep its storage.
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        out.clear();
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    // Itself first, then the children depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Itself first, then each parent up to the root.
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* component(int i) const {
        return i >= 0 && i < componentCount() ? components_[static_cast<size_t>(i)].get() : nullptr;
    }

    // Calls the operation on every component of this object that has it. False (and a logged
    // line) when none has.
    bool sendMessage(std::string_view operation, const Value& arg = {});

    bool destroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class Lifecycle;
    Object(Engine& engine, std::string name);
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }
    std::vector<std::unique_ptr<Object>>& siblings();

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool static_ = false;
    bool awoken_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    Object* parent_ = nullptr;
};

}  // namespace rv
