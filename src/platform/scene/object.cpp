/*
 * Keeps the scene tree: an object is owned by its parent's child list or, with no parent, by the
 * engine's root list, and reparenting moves the unique_ptr between them. Changes to the active
 * flag, the parent or the components are stored first, and Lifecycle then runs the moments that
 * follow from them. While the engine is building (buildingDepth_ above 0) only the state changes
 * and no moments run from here. Changes to the tree or the component list are also reported to the
 * engine.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/core/ensure.h"
#include "platform/scene/engine.h"
#include "platform/scene/lifecycle.h"

namespace rv {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
    // Children and components go first, so their references read null before ours.
    children_.clear();
    components_.clear();
}

void Object::setLayer(int l) {
    // Out-of-range numbers fall back to layer 0: 31 is kept, 32 and -1 become 0.
    layer_ = (l >= 0 && l < 32) ? l : 0;
    engine_->noteObjectFlagsChange();
}

void Object::setStatic(bool s) {
    static_ = s;
    engine_->noteObjectFlagsChange();
}

Object* Object::child(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)].get() : nullptr;
}

Object* Object::findChild(std::string_view name) const {
    // With duplicate names the first in sibling order wins.
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Looks at any depth but starts at the parent, so an object is not its own child; setParent has to
// test that case separately.
bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// The list that owns this object. It is chosen by parent_, so the answer changes as soon as
// parent_ does.
std::vector<std::unique_ptr<Object>>& Object::siblings() { return parent_ ? parent_->children_ : engine_->roots_; }

int Object::siblingIndex() const {
    auto& list = const_cast<Object*>(this)->siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::setSiblingIndex(int i) {
    auto& list = siblings();
    int cur = siblingIndex();
    if (cur < 0) return;
    // The index is the final position: in A B C D, moving B to 2 leaves A C D after the erase, and
    // the insert gives A C B D. Clamping to the old size minus 1 still allows the end of the
    // shortened list.
    i = std::clamp(i, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + i, std::move(self));
    engine_->noteStructureChange();
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (engine_->buildingDepth_ > 0) return;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Switching on under an inactive parent changes only activeSelf_.
    if (on && parentActive && !activeInHierarchy_) Lifecycle::becameActive(*this);
    else if (!on && activeInHierarchy_) Lifecycle::becameInactive(*this);
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
    RV_EXPECT(!newParent || newParent->engine_ == engine_,
              "setParent: '" + name_ + "' and its new parent are in two engines");
    RV_EXPECT(!newParent || !newParent->destroyPending_,
              "setParent: the new parent of '" + name_ + "' is being destroyed");
    // Returning here also keeps the sibling position, since the move below puts the object last.
    if (newParent == parent_) return;
    // A cycle would leave the objects owning each other, cut off from the root list.
    if (newParent == this || (newParent && newParent->isChildOf(*this))) {
        engine_->log().error("cannot make '" + name_ + "' a child of itself or of its own child");
        return;
    }
    // The world pose is computed through parent_, so it must be read before the link changes.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();

    // This binds the old parent's list; the second siblings() call, made after parent_ is set,
    // yields the new one.
    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    siblings().push_back(std::move(self));
    engine_->noteStructureChange();
    transform_.dirty_ = false;  // the new parent's pose must reach the children
    transform_.invalidate();

    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        const glm::vec3 ps = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.f);
        // Divides the parent's scale out per axis: world scale 6 under a parent scale of 2 gives
        // local 3. An axis where the parent's scale is 0 takes the world value, avoiding a
        // division by zero.
        transform_.setLocalScale(glm::vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                           ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    if (engine_->buildingDepth_ > 0) return;
    const bool shouldBeActive = activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
    if (shouldBeActive && !activeInHierarchy_) Lifecycle::becameActive(*this);
    else if (!shouldBeActive && activeInHierarchy_) Lifecycle::becameInactive(*this);
}

void Object::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    engine_->noteStructureChange();
    if (activeInHierarchy_ && engine_->buildingDepth_ == 0) {
        Lifecycle::awakeComponent(ref);
        // Both flags are read after the awake step because component code run there may have
        // deactivated the object or disabled the component.
        if (activeInHierarchy_ && ref.enabled_) Lifecycle::enableComponent(ref);
    }
}

bool Object::sendMessage(std::string_view operation, const Value& arg) {
    bool any = false;
    // Goes by index and rereads the size because an operation may add components, and a growing
    // vector would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_ || !c.typeInfo().findOperation(operation)) continue;
        any = true;
        c.call(operation, arg);
    }
    if (!any) engine_->log().warning("message '" + std::string(operation) + "' to '" + name_ + "' has no receiver");
    return any;
}

}  // namespace rv
