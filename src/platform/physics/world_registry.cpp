// Colliders and bodies joining and leaving the world. Joining only notes the newcomer; the
// Bullet side is built at the next sync. Leaving takes effect in Bullet at once, because the
// component (and the shape a body may hold) can be gone right after.
#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

using namespace physics_detail;

namespace {

// Removes in constant time by moving the last item into the gap: taking A out of [A, B, C] leaves
// [C, B] with C at slot 0. The removed item's slot is cleared last, because it may itself be the
// last item.
template <class T>
void eraseSlot(std::vector<T*>& list, T& item, int slot) {
    T* last = list.back();
    list[static_cast<size_t>(slot)] = last;
    last->physicsState()->slot = slot;
    list.pop_back();
    item.physicsState()->slot = -1;
}

// A new body may become the owner of the colliders below it. Dirty ones look for their owner again
// at the next sync.
void markSubtree(PhysicsWorld::Impl& w, Object& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>(false))
        if (auto* s = c->physicsState(); s && s->world == &w) s->dirty = true;
}

}  // namespace

void PhysicsWorld::Impl::addCollider(Collider& c) {
    auto& slot = c.physicsStateSlot();
    if (!slot) slot = std::make_unique<ColliderState>();
    ColliderState& s = *slot;
    if (s.world == this) return;
    ++changes;
    // The id is given once and survives leaving and rejoining. It settles ties between hits and
    // the order of a body's members.
    if (s.id == 0) s.id = nextId++;
    s.world = this;
    s.capsule = dynamic_cast<CharacterController*>(&c) != nullptr;
    s.dirty = true;
    s.slot = static_cast<int>(colliders.size());
    s.attached = nullptr;
    s.member = nullptr;
    colliders.push_back(&c);
    // watches runs parallel to colliders: the same index must mean the same collider, as syncAll
    // reads the two side by side.
    watches.push_back({&c.transform(), &s});
    c.transform().watchMoves(true);
    dirty = true;
}

void PhysicsWorld::Impl::removeCollider(Collider& c, bool reportExits) {
    ColliderState* s = c.physicsState();
    if (!s || s->world != this) return;
    ++changes;
    if (s->object && s->inWorld) {
        // Bodies asleep against it must wake, or they would stay hanging where it was.
        wakeAround(s->object.get());
        removeFromWorld(s->object.get(), s->inWorld);
    }
    if (Rigidbody* m = s->member) {
        BodyState& bs = *m->physicsState();
        std::erase(bs.members, &c);
        if (bs.rb) removeFromWorld(bs.rb.get(), bs.inWorld);  // its compound holds our shape
        bs.dirty = true;
    }
    s->member = nullptr;
    s->childIndex = -1;
    s->attached = nullptr;
    // The same swap as eraseSlot makes in colliders. It has to come first, since eraseSlot resets
    // the slot to -1.
    watches[static_cast<size_t>(s->slot)] = watches.back();
    watches.pop_back();
    c.transform().watchMoves(false);
    eraseSlot(colliders, c, s->slot);
    s->world = nullptr;
    s->dirty = true;
    dirty = true;
    if (reportExits) contacts.colliderRemoved(c);
    else contacts.clearFor(c);
}

void PhysicsWorld::Impl::addBody(Rigidbody& b) {
    auto& slot = b.physicsStateSlot();
    if (!slot) slot = std::make_unique<BodyState>();
    BodyState& s = *slot;
    if (s.world == this) return;
    s.world = this;
    s.dirty = true;
    s.slot = static_cast<int>(bodies.size());
    bodies.push_back(&b);
    b.transform().watchMoves(true);
    markSubtree(*this, b.object());
    dirty = true;
}

void PhysicsWorld::Impl::removeBody(Rigidbody& b) {
    BodyState* s = b.physicsState();
    if (!s || s->world != this) return;
    ++changes;
    if (s->rb) removeFromWorld(s->rb.get(), s->inWorld);  // the Bullet body stays, with its velocity
    // Former members have no Bullet object in the world until the next sync rebuilds them, alone
    // or under another body.
    for (Collider* m : s->members) {
        ColliderState& cs = *m->physicsState();
        cs.member = nullptr;
        cs.childIndex = -1;
        cs.dirty = true;
    }
    s->members.clear();
    // Triggers and character capsules can be attached without being members, so the member list is
    // not enough to find all that point at this body.
    for (Collider* c : colliders) {
        ColliderState& cs = *c->physicsState();
        if (cs.attached == &b) {
            cs.attached = nullptr;
            cs.entry.body = nullptr;
            cs.dirty = true;
        }
    }
    eraseSlot(bodies, b, s->slot);
    b.transform().watchMoves(false);
    s->world = nullptr;
    s->dirty = true;
    dirty = true;
}

void PhysicsWorld::Impl::detachAll() {
    // Contacts go first and exits are not reported. Colliders leave before bodies, so that
    // removeBody finds no members left to mark for rebuilding.
    contacts.clear();
    while (!colliders.empty()) removeCollider(*colliders.back(), false);
    while (!bodies.empty()) removeBody(*bodies.back());
}

// The nearest body on the object itself or above it. A body that is not in this world is passed
// over and the search goes on upwards.
Rigidbody* PhysicsWorld::Impl::findAttached(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent())
        for (Rigidbody* b : o->getComponents<Rigidbody>())
            if (auto* s = b->physicsState(); s && s->world == this) return b;
    return nullptr;
}

// For a body, childIndex counts in members, which rebuildBody sorts into the same order as the
// compound's children. An index out of range gives null.
Collider* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int childIndex) const {
    const Entry* e = entryOf(o);
    if (!e) return nullptr;
    if (e->kind != EntryKind::Body) return e->collider;
    const auto& members = e->body->physicsState()->members;
    return childIndex >= 0 && childIndex < static_cast<int>(members.size()) ? members[static_cast<size_t>(childIndex)]
                                                                            : nullptr;
}

// inWorld is the owner's own flag, cleared here, so a second call does nothing.
void PhysicsWorld::Impl::removeFromWorld(btCollisionObject* o, bool& inWorld) {
    if (!inWorld) return;
    ++changes;
    world.removeCollisionObject(o);
    inWorld = false;
    Entry& e = *entryOf(o);
    rayIndex.remove(e.leaf);
    if (e.moverSlot >= 0) {
        // The last mover fills the gap. moverSlot is reset afterwards, as o may be that last
        // mover.
        btCollisionObject* last = movers.back();
        movers[static_cast<size_t>(e.moverSlot)] = last;
        entryOf(last)->moverSlot = e.moverSlot;
        movers.pop_back();
        e.moverSlot = -1;
    }
}

// Takes the object out first, so it can also refile one whose layer or filter changed. The
// collision flags must be final by now: they decide whether it goes to the static ray index or to
// the movers.
void PhysicsWorld::Impl::addToWorld(btCollisionObject* o, bool& inWorld, int layer) {
    removeFromWorld(o, inWorld);
    ++changes;
    const int group = static_cast<int>(1u << (layer & 31));
    const int mask = static_cast<int>(matrix[static_cast<size_t>(layer & 31)]);
    if (auto* rb = btRigidBody::upcast(o)) world.addRigidBody(rb, group, mask);
    else world.addCollisionObject(o, group, mask);
    inWorld = true;
    ++addsSinceOptimize;
    Entry& e = *entryOf(o);
    if (o->isStaticObject()) {
        rayIndex.insert(e.leaf, o, e.queryLayers);
    } else {
        e.moverSlot = static_cast<int>(movers.size());
        movers.push_back(o);
    }
}

}  // namespace rv
