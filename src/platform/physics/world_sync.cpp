// Reading transforms, layers and settings back into Bullet, and building the Bullet side of
// colliders and bodies. The engine lists the watched transforms that moved, so a sync where
// only poses changed looks at those alone; otherwise every collider's world version is
// compared, and still only what moved is touched.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

using namespace physics_detail;

namespace {

// Bullet damps by (1 - d)^dt per step; this matches dividing the velocity by (1 + drag * dt).
float dragToDamping(float drag, float dt) {
    if (!(drag > 0.f)) return 0.f;
    // Solves (1 - d)^dt = f for d. With drag 1 and a step of 0.02, f is 1 / 1.02 and d is 1 -
    // f^50, about 0.63; over one step that again leaves 1 / 1.02 of the velocity. Drag that is
    // zero, negative or NaN has already returned 0.
    const double f = 1.0 / (1.0 + static_cast<double>(dt) * static_cast<double>(drag));
    return static_cast<float>(std::clamp(1.0 - std::pow(f, 1.0 / dt), 0.0, 1.0));
}

// 0 for a frozen axis and 1 for a free one; Bullet multiplies by these.
btVector3 axisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {hasAny(c, x) ? 0.f : 1.f, hasAny(c, y) ? 0.f : 1.f, hasAny(c, z) ? 0.f : 1.f};
}

// Loose bodies wake; kinematic things wake for a step, so that their pairs with it are looked at.
struct WakeBodies : btBroadphaseAabbCallback {
    explicit WakeBodies(PhysicsWorld::Impl& world) : w(world) {}
    PhysicsWorld::Impl& w;
    bool process(const btBroadphaseProxy* p) override {
        auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
        // Asked before the upcast, because kinematic things can be rigid bodies or plain collision
        // objects, and both take this path.
        if (o->isKinematicObject()) {
            if (entryOf(o)) w.placedKinematic(*o);
        } else if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticObject() && !rb->isActive()) {
            rb->activate(true);
        }
        return true;
    }
};

// Whether the transform leads and Bullet follows. A static object or one with a
// CharacterController counts too, even if its body is not marked kinematic.
bool followsTransform(const Rigidbody& b) {
    const Object& o = b.object();
    return b.isKinematic() || o.isStatic() || o.getComponent<CharacterController>() != nullptr;
}

}  // namespace

// Many queries at one moment cost one sync. A transform moved after that sync is not seen until
// the frame, the step count or the fixed-step state changes, or something sets dirty.
void PhysicsWorld::Impl::ensureSynced() {
    const Clock& clock = engine.time();
    const Stamp now{clock.frameCount(), steps, clock.inFixedStep()};
    if (dirty || !(now == synced)) syncAll();
}

// Polls only the components on moved objects. Returns false as soon as a collider needs a rebuild,
// which leaves the rest to the full pass in syncAll.
bool PhysicsWorld::Impl::syncMoved() {
    for (Transform* t : moved) {
        if (!t) continue;
        for (int i = 0, n = t->object().componentCount(); i < n; ++i) {
            Component* comp = t->object().component(i);
            if (auto* c = dynamic_cast<Collider*>(comp)) {
                ColliderState* s = c->physicsState();
                if (!s || s->world != this) continue;
                pollCollider(*c);
                if (s->dirty) return false;  // a new shape or a new owner: the full look
                // pollCollider may just have marked the owner for rebuilding, and that body can
                // sit on an object which did not move itself and so is not in the list.
                if (s->member && s->member->physicsState()->dirty) pollBody(*s->member);
            } else if (auto* b = dynamic_cast<Rigidbody*>(comp)) {
                if (const BodyState* bs = b->physicsState(); bs && bs->world == this) pollBody(*b);
            }
        }
    }
    return true;
}

void PhysicsWorld::Impl::syncAll() {
    const Clock& clock = engine.time();
    synced = {clock.frameCount(), steps, clock.inFixedStep()};
    // Taken on every sync, including those where the full pass does not use the list.
    engine.takeMovedTransforms(moved);
    // syncMoved stands last because it changes state: it may run only once the cheaper conditions
    // have allowed the short way.
    if (!dirty && !refilter && seenObjectFlags == engine.objectFlagsVersion() && syncMoved()) {
        rayIndex.tidy();
        return;
    }
    seenObjectFlags = engine.objectFlagsVersion();
    dirty = false;
    // Bullet takes an object's group and mask when it is added, so a changed layer matrix means
    // adding everything again.
    if (refilter) {
        refilter = false;
        for (Collider* c : colliders)
            if (auto* s = c->physicsState(); s->inWorld) addToWorld(s->object.get(), s->inWorld, s->entry.layer);
        for (Rigidbody* b : bodies)
            if (auto* s = b->physicsState(); s->inWorld) addToWorld(s->rb.get(), s->inWorld, s->entry.layer);
        // Pairs made afresh between sleepers are looked at once.
        for (btCollisionObject* o : movers)
            if (o->isKinematicObject()) placedKinematic(*o);
    }
    // The watch alone shows that nothing changed, without going through the collider. Dirty ones
    // are polled to no effect and rebuilt in the next loop.
    for (size_t i = 0; i < colliders.size(); ++i) {
        const Watch& w = watches[i];
        if (!w.state->dirty && w.transform->worldVersion() == w.state->seenVersion &&
            w.transform->object().layer() == w.state->seenLayer)
            continue;
        pollCollider(*colliders[i]);
    }
    // Colliders before bodies: rebuilding a collider replaces its shape, changes member lists and
    // marks bodies dirty, and pollBody then builds compounds from the finished shapes.
    for (Collider* c : colliders)
        if (c->physicsState()->dirty) rebuildCollider(*c);
    for (Rigidbody* b : bodies) pollBody(*b);
    if (addsSinceOptimize > 64) {
        // A house just went in: rebalance the broadphase once rather than live with insertion order.
        addsSinceOptimize = 0;
        broadphase.optimize();
        // Bullet moves what keeps still into its static tree a few steps later, one leaf at a
        // time: that tree is rebuilt once they are all there.
        optimizeAt = steps + btDbvtBroadphase::STAGECOUNT + 1;
    }
    rayIndex.tidy();  // rebuilds its tree only when enough has changed
}

// Picks the cheapest answer to a change: nothing, a new pose, or a mark for rebuilding the
// collider or its body.
void PhysicsWorld::Impl::pollCollider(Collider& c) {
    ColliderState& s = *c.physicsState();
    if (s.dirty) return;
    const Transform& t = c.transform();
    const std::uint64_t v = t.worldVersion();
    const int layer = c.object().layer();
    if (v == s.seenVersion && layer == s.seenLayer) return;
    s.seenVersion = v;
    // A new layer, size or owner cannot be met by moving the object. Scale is compared without its
    // sign, so mirroring alone does not count.
    if (layer != s.seenLayer || glm::abs(t.lossyScale()) != s.seenScale || findAttached(c) != s.attached) {
        s.dirty = true;
        return;
    }
    if (s.member) {
        // The difference between the two versions stays the same when collider and body move
        // together: 12 and 5 give 7, and so do 13 and 6. Any other difference means the collider
        // shifted within the body, so the compound is out of date.
        if (v - s.member->transform().worldVersion() != s.seenRelative) s.member->physicsState()->dirty = true;
    } else {
        placeStandalone(c);
    }
}

void PhysicsWorld::Impl::placeStandalone(Collider& c) {
    ColliderState& s = *c.physicsState();
    if (!s.object || !s.inWorld) return;
    const btTransform pose = shapePose(c);
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    // Queries and pairing go by the broadphase box, so it is refreshed here and not left to the
    // next step.
    world.updateSingleAabb(s.object.get());
    if (s.object->isKinematicObject()) placedKinematic(*s.object);
    if (s.object->isStaticObject()) {
        rayIndex.update(s.entry.leaf, s.object.get());
        wakeAround(s.object.get());
    }
}

// Uses the object's present shape and pose, so both must be set before the call.
void PhysicsWorld::Impl::wakeAround(const btCollisionObject* o) {
    btVector3 lo, hi;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    WakeBodies wake(*this);
    broadphase.aabbTest(lo, hi, wake);
}

// Reads the collider afresh, lets go of the old shape, builds the new one, then either joins a
// body's compound or puts its own object into the world. Joining leaves the body dirty, for
// pollBody to finish.
void PhysicsWorld::Impl::rebuildCollider(Collider& c) {
    ColliderState& s = *c.physicsState();
    s.dirty = false;
    const Transform& t = c.transform();
    s.seenVersion = t.worldVersion();
    s.seenLayer = c.object().layer();
    s.seenScale = glm::abs(t.lossyScale());
    s.attached = findAttached(c);

    // Let go of the old shape everywhere before it is replaced.
    if (s.object) removeFromWorld(s.object.get(), s.inWorld);
    // The old owner's compound still points at the shape about to be replaced, so that body leaves
    // the world until it is rebuilt.
    if (s.member) {
        BodyState& old = *s.member->physicsState();
        if (old.rb) removeFromWorld(old.rb.get(), old.inWorld);
        old.dirty = true;
    }
    // Triggers and character capsules keep an object of their own even when a body carries them;
    // only solid colliders go into its compound.
    Rigidbody* member = (!s.capsule && s.attached && !c.isTrigger()) ? s.attached : nullptr;
    buildShape(s, c.shapeDesc(), t.lossyScale(), member != nullptr);
    if (!s.shape) member = nullptr;  // an empty mesh takes no part
    // The old owner was marked dirty above, so its compound will be rebuilt without this collider.
    if (s.member && s.member != member) std::erase(s.member->physicsState()->members, &c);
    if (member) {
        BodyState& bs = *member->physicsState();
        if (std::find(bs.members.begin(), bs.members.end(), &c) == bs.members.end()) bs.members.push_back(&c);
        if (bs.rb) removeFromWorld(bs.rb.get(), bs.inWorld);
        bs.dirty = true;
    } else {
        s.childIndex = -1;
    }
    s.member = member;

    // Filled in for members as well: a hit on the compound is traced to the member, and
    // colliderPasses then reads this entry.
    Entry& e = s.entry;
    e.kind = s.capsule ? EntryKind::Capsule : EntryKind::Collider;
    e.collider = &c;
    e.body = s.attached;
    e.object = &c.object();
    e.layer = s.seenLayer;
    e.trigger = !s.capsule && c.isTrigger();
    e.moving = s.attached || s.capsule;
    e.dynamic = s.attached && !s.attached->isKinematic();
    e.queryLayers = 1u << (s.seenLayer & 31);
    if (member || !s.shape) return;

    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserPointer(&s.entry);
    }
    s.object->setCollisionShape(s.shape.get());
    // The object is reused between rebuilds, so flags from its previous role are cleared first; a
    // collider that is no longer a trigger would otherwise stay without contact response.
    int flags = s.object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_CHARACTER_OBJECT);
    if (s.capsule) flags |= btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT;
    else if (s.attached) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // a volume carried by its body
    else flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    // Static objects sleep, so Bullet neither refreshes their bounds nor pairs them with each other;
    // kinematic ones sleep once they keep still (settleKinematics).
    s.object->forceActivationState(ISLAND_SLEEPING);
    if (flags & btCollisionObject::CF_KINEMATIC_OBJECT) placedKinematic(*s.object);
    const btTransform pose = shapePose(c);
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    // Comes after the flags and the pose, since addToWorld files the object by its flags and
    // Bullet takes its bounds from the pose.
    addToWorld(s.object.get(), s.inWorld, e.layer);
    if (!s.capsule) wakeAround(s.object.get());
}

// Bullet places a body by its centre of mass, not by the object's origin. With com (0, 1, 0),
// position (3, 0, 0) and a quarter turn about z, the offset becomes (-1, 0, 0) and the body stands
// at (2, 0, 0).
btTransform PhysicsWorld::Impl::bodyPoseFromObject(const Rigidbody& b) const {
    const Transform& t = b.transform();
    const glm::quat q = t.rotation();
    return toBt(t.position() + q * b.physicsState()->com, q);
}

// Builds a fresh compound from the members and gives it to the Bullet body, which is made once and
// then reused so that it keeps its velocity. The body is out of the world meanwhile.
void PhysicsWorld::Impl::rebuildBody(Rigidbody& b) {
    BodyState& bs = *b.physicsState();
    bs.dirty = false;
    Object& o = b.object();
    const Transform& t = o.transform();
    if (bs.rb) removeFromWorld(bs.rb.get(), bs.inWorld);
    // Order by id, so the children do not depend on who joined first. The compound is filled in
    // this order, which colliderOf relies on to turn a child index into a collider.
    std::sort(bs.members.begin(), bs.members.end(),
              [](Collider* x, Collider* y) { return x->physicsState()->id < y->physicsState()->id; });

    // Centre of mass: the middle of the member shapes, weighted by their size.
    const glm::vec3 objPos = t.position();
    const glm::quat inv = glm::conjugate(t.rotation());
    std::vector<btTransform> locals;
    glm::vec3 com(0.f);
    float weights = 0.f;
    for (Collider* m : bs.members) {
        const btTransform pose = shapePose(*m);
        // The shape's place in the body's frame, without the object's scale, which was already
        // given to buildShape.
        const glm::vec3 rel = inv * (toGlm(pose.getOrigin()) - objPos);
        locals.emplace_back(toBt(inv * toGlm(pose.getRotation())), toBt(rel));
        const float w = shapeVolume(*m->physicsState()->shape);
        com += rel * w;
        weights += w;
    }
    // Shapes of volume 1 at x = 0 and volume 3 at x = 4 balance at x = 3. With no members or no
    // volume the object's origin serves.
    bs.com = weights > 0.f ? com / weights : glm::vec3(0.f);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(bs.members.size()));
    std::uint32_t layers = 0;
    const std::uint64_t bodyVersion = t.worldVersion();
    for (size_t i = 0; i < bs.members.size(); ++i) {
        ColliderState& ms = *bs.members[i]->physicsState();
        btTransform local = locals[i];
        // Shifts each child so that the compound's origin is the centre of mass. This needs a
        // second loop, as com is known only after all members are measured.
        local.setOrigin(local.getOrigin() - toBt(bs.com));
        compound->addChildShape(local, ms.shape.get());
        ms.childIndex = static_cast<int>(i);
        // The offset between the two versions at build time, against which pollCollider checks
        // later moves.
        ms.seenRelative = ms.seenVersion - bodyVersion;
        layers |= 1u << (ms.seenLayer & 31);
    }

    bs.simKinematic = followsTransform(b);
    // Zero mass means immovable to Bullet, so a loose body gets a small floor to keep it movable
    // even if its own mass is 0.
    const float mass = bs.simKinematic ? 0.f : std::max(b.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.f && !bs.members.empty()) compound->calculateLocalInertia(mass, inertia);
    const btTransform pose = bodyPoseFromObject(b);
    if (!bs.rb) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform = pose;
        bs.rb = std::make_unique<btRigidBody>(info);
        bs.rb->setUserPointer(&bs.entry);
        // The stored velocities seed only a new Bullet body; in later rebuilds the existing one
        // keeps its own.
        bs.rb->setLinearVelocity(toBt(b.storedVelocity()));
        bs.rb->setAngularVelocity(toBt(b.storedAngularVelocity()));
    } else {
        bs.rb->setCollisionShape(compound.get());
        bs.rb->setMassProps(mass, inertia);
        bs.rb->updateInertiaTensor();
        bs.rb->setCenterOfMassTransform(pose);
    }
    bs.compound = std::move(compound);  // the old compound goes only now that the body let go of it

    btRigidBody& rb = *bs.rb;
    // Bullet marks a body of zero mass as static when its mass is set. That mark is cleared here,
    // after the mass, and a body that follows its transform is made kinematic instead.
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (bs.simKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    // Without this flag, adding the body to the world would overwrite the gravity that
    // applyBodySettings chooses for it.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
    if (bs.simKinematic) placedKinematic(rb);
    if (bs.simKinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }

    Entry& e = bs.entry;
    e.kind = EntryKind::Body;
    e.collider = nullptr;
    e.body = &b;
    e.object = &o;
    e.layer = o.layer();
    e.trigger = false;
    e.moving = true;
    e.dynamic = !b.isKinematic();
    e.queryLayers = layers;
    bs.seenVersion = bodyVersion;
    bs.seenLayer = o.layer();
    bs.seenStatic = o.isStatic();
    // The body can turn kinematic or loose without its colliders being rebuilt, so their entries
    // are brought in line here.
    for (Collider* m : bs.members) m->physicsState()->entry.dynamic = e.dynamic;
    applyBodySettings(b);
    // A body without colliders is moved by the step itself, outside Bullet.
    if (!bs.members.empty()) addToWorld(bs.rb.get(), bs.inWorld, e.layer);
}

// Rebuilds the body when it is dirty or its layer or kind changed; otherwise it only carries over
// a new pose. rb is there in that case, because addBody marks the body dirty and its first poll
// builds it.
void PhysicsWorld::Impl::pollBody(Rigidbody& b) {
    BodyState& bs = *b.physicsState();
    const Object& o = b.object();
    if (!bs.dirty && (o.layer() != bs.seenLayer || followsTransform(b) != bs.simKinematic)) bs.dirty = true;
    if (bs.dirty) {
        rebuildBody(b);
        return;
    }
    const std::uint64_t v = o.transform().worldVersion();
    if (v == bs.seenVersion) return;
    bs.seenVersion = v;
    // Moved by hand: the body jumps there (a kinematic one simply follows).
    bs.rb->setCenterOfMassTransform(bodyPoseFromObject(b));
    if (bs.simKinematic) placedKinematic(*bs.rb);
    else bs.rb->activate(true);
    // A body without members is not in the world and has no box to refresh.
    if (bs.inWorld) world.updateSingleAabb(bs.rb.get());
}

// Does nothing before the Bullet body exists; rebuildBody calls it again once it does.
void PhysicsWorld::Impl::applyBodySettings(Rigidbody& b) {
    BodyState& bs = *b.physicsState();
    if (!bs.rb) return;
    btRigidBody& rb = *bs.rb;
    const float dt = Clock::kFixedDelta;
    rb.setDamping(dragToDamping(b.drag(), dt), dragToDamping(b.angularDrag(), dt));
    const RigidbodyConstraints c = b.constraints();
    const btVector3 lin = axisFactors(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                      RigidbodyConstraints::FreezePositionZ);
    const btVector3 ang = axisFactors(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                      RigidbodyConstraints::FreezeRotationZ);
    rb.setLinearFactor(lin);
    rb.setAngularFactor(ang);
    // The factors act only on later forces and impulses, so speed already held along a frozen axis
    // is removed here.
    rb.setLinearVelocity(rb.getLinearVelocity() * lin);
    rb.setAngularVelocity(rb.getAngularVelocity() * ang);
    rb.setGravity(b.useGravity() && !bs.simKinematic ? toBt(gravity) : btVector3(0, 0, 0));
    if (b.collisionDetectionMode() != CollisionDetectionMode::Discrete && !bs.members.empty()) {
        // Sweep a sphere inside the body whenever it moves more than half its thinnest size.
        btVector3 lo, hi;
        bs.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // Half the thinnest side of the compound's box. At 0.05 the sweep starts once a step moves
        // the body more than 0.025, with a sphere of radius 0.04, which stays within that
        // thickness. The floor keeps the threshold above zero, which would turn sweeping off.
        const float thin = std::max(std::min({half.x(), half.y(), half.z()}), 1e-3f);
        rb.setCcdMotionThreshold(thin * 0.5f);
        rb.setCcdSweptSphereRadius(thin * 0.8f);
    } else {
        rb.setCcdMotionThreshold(0.f);
        rb.setCcdSweptSphereRadius(0.f);
    }
}

}  // namespace rv
