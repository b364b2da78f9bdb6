// The world object, its settings and the physics step.
#include "platform/physics/physics_world.h"

#include "platform/physics/physics_internal.h"

namespace rv {

using namespace physics_detail;

namespace {

// Which pairs Bullet looks at: only those that can move something or be reported.
bool pairWanted(const Entry& a, const Entry& b, const PhysicsWorld::Impl& w) {
    // Cheapest test first: the layer matrix can turn a pair down before its kind is looked at.
    if (!w.collide(a.layer, b.layer)) return false;
    // Colliders joined to one body move as one piece, so they must not push each other apart.
    if (a.object == b.object || (a.body && a.body == b.body)) return false;
    if (!a.moving && !b.moving) return false;
    // Comes before the capsule rule, so a capsule still pairs with triggers, and a kinematic
    // trigger with static shapes.
    if (a.trigger || b.trigger) return true;
    const bool capA = a.kind == EntryKind::Capsule, capB = b.kind == EntryKind::Capsule;
    if (capA || capB) {
        // The capsule moves itself; Bullet only keeps loose bodies out of it.
        const Entry& other = capA ? b : a;
        // Refuses capsule against capsule, and capsule against kinematic or static shapes; what is
        // left is a capsule against a dynamic body.
        return !(capA && capB) && other.kind == EntryKind::Body && other.dynamic;
    }
    // A kinematic platform against a fixed wall passes the moving test above but ends here, since
    // neither side can be pushed.
    return a.dynamic || b.dynamic;
}

// Bullet asks this when two bounds begin to overlap, not on every step, so a change of rules does
// not by itself reach pairs already in the cache; setLayerCollision raises refilter for that
// reason.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld::Impl& w) : w_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Entry* a = entryOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Entry* b = entryOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && pairWanted(*a, *b, w_);
    }

private:
    const PhysicsWorld::Impl& w_;
};

// Bullet sweeps only convex bodies, and ours are compounds: a continuous body is swept here,
// with a sphere inside it, from where the step began to where it ended.
struct ContinuousSweep : btCollisionWorld::ClosestConvexResultCallback {
    ContinuousSweep(const PhysicsWorld::Impl& world, const btCollisionObject* own, const btVector3& from,
                    const btVector3& to)
        : ClosestConvexResultCallback(from, to), w(world), me(own) {}
    const PhysicsWorld::Impl& w;
    const btCollisionObject* me;

    // Replaces Bullet's group and mask test with the rules of the simulation, so a sweep cannot
    // stop a body at something it would pass through in normal contact.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == me || !o->hasContactResponse()) return false;
        const Entry* a = entryOf(o);
        const Entry* b = entryOf(me);
        return a && b && pairWanted(*a, *b, w);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning here leaves m_closestHitFraction as it was, so the sweep goes on to later
        // hits. Zero counts as moving away: sliding along a floor with normal (0,1,0) and motion
        // (1,0,0) gives 0, and the floor must not hold the body.
        if (n.dot(m_convexToWorld - m_convexFromWorld) >= 0.f) return 1.f;  // moving away from it
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

// Zeroes the frozen position axes of a velocity, for bodies without a shape, which writeBack moves
// itself.
glm::vec3 maskAxes(const glm::vec3& v, RigidbodyConstraints c) {
    return {hasAny(c, RigidbodyConstraints::FreezePositionX) ? 0.f : v.x,
            hasAny(c, RigidbodyConstraints::FreezePositionY) ? 0.f : v.y,
            hasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0.f : v.z};
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& o, Engine& e)
    : owner(o), engine(e), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config, movers), contacts(e) {
    // All 32 bits set in each row: every layer collides with every other until setLayerCollision
    // clears a pair.
    matrix.fill(~0u);
    // The static tree is rebuilt when a house goes in (syncAll). Bullet's default also re-inserts
    // a hundredth of its leaves every step for as long as anything joins it, which is every step
    // while something moves, and costs in proportion to the house.
    broadphase.m_fupdates = 0;
    world.setGravity(toBt(gravity));
    world.setForceUpdateAllAabbs(false);
    filter = std::make_unique<PairFilter>(*this);
    world.getPairCache()->setOverlapFilterCallback(filter.get());
}

// The pair cache holds a bare pointer to the filter, so it is taken out before the members start
// to go.
PhysicsWorld::Impl::~Impl() { world.getPairCache()->setOverlapFilterCallback(nullptr); }

// Runs within a Bullet step after contacts are found and before they are solved. It decides
// whether anything needs solving; if not, both the island pass and solveConstraints are skipped.
void QuietWorld::calculateSimulationIslands() {
    // What Bullet's island pass does for a moving kinematic object: wake what it meets.
    btDispatcher& d = *getDispatcher();
    // With no solid kinematic object placed for this step the loop runs zero times, which spares a
    // walk over the manifolds.
    for (int i = 0, n = kinematicAwake_ ? d.getNumManifolds() : 0; i < n; ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        auto* a = const_cast<btCollisionObject*>(m->getBody0());
        auto* b = const_cast<btCollisionObject*>(m->getBody1());
        if (a->isKinematicObject() && a->isActive() && a->hasContactResponse()) b->activate();
        if (b->isKinematicObject() && b->isActive() && b->hasContactResponse()) a->activate();
    }
    // Must follow the waking above: a body woken there has to count as awake here, or its contacts
    // would go unsolved for this step.
    busy_ = getNumConstraints() > 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size() && !busy_; ++i) {
        const btRigidBody* rb = m_nonStaticRigidBodies[i];
        busy_ = !rb->isStaticOrKinematicObject() && rb->isActive();
    }
    if (!busy_) return;
    ++busySteps_;
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void QuietWorld::solveConstraints(btContactSolverInfo& info) {
    // The base solver works on the islands built just before, so it may run only when that pass
    // did.
    if (busy_) btDiscreteDynamicsWorld::solveConstraints(info);
}

// Static objects always sleep: only movers can need their bounds refreshed.
void QuietWorld::updateAabbs() {
    for (btCollisionObject* o : movers_)
        if (o->isActive()) updateSingleAabb(o);
}

// Derives a kinematic body's velocity from its old and new poses. Sleeping bodies are passed over,
// so the zero velocity given in settleKinematics stands.
void QuietWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* o : movers_)
        if (btRigidBody* rb = btRigidBody::upcast(o); rb && rb->isActive() && rb->isKinematicObject())
            rb->saveKinematicState(timeStep);
}

// Marks a kinematic object as moved for the coming step. Activation is forced because Bullet's
// plain activate() ignores kinematic objects.
void PhysicsWorld::Impl::placedKinematic(btCollisionObject& o) {
    entryOf(&o)->placedAt = steps;
    if (!o.isActive()) o.forceActivationState(ACTIVE_TAG);
}

// Puts to sleep the kinematic objects that were not placed since the last step. The counter rises
// at the end of step(): an object stamped 7 stays awake through step 7, and at step 8 the stamp no
// longer matches.
void PhysicsWorld::Impl::settleKinematics() {
    bool awake = false;
    for (btCollisionObject* o : movers) {
        if (!o->isKinematicObject() || !o->isActive()) continue;
        if (entryOf(o)->placedAt == steps) {
            // An object without contact response stays awake but wakes nobody, so it does not call
            // for the manifold walk.
            awake = awake || o->hasContactResponse();
            continue;
        }
        o->forceActivationState(ISLAND_SLEEPING);
        // Still, as the step would have found it: what rests on it is not carried along.
        if (auto* rb = btRigidBody::upcast(o)) {
            rb->setLinearVelocity(btVector3(0, 0, 0));
            rb->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    world.setKinematicAwake(awake);
}

// The order matters: transforms are read first, so a requested move overrides them, and moves come
// before settleKinematics, which needs their stamps.
void PhysicsWorld::Impl::step() {
    contacts.setQuiet(false);
    syncAll();
    applyMoves();
    settleKinematics();
    if (optimizeAt != 0 && steps >= optimizeAt) {
        optimizeAt = 0;
        broadphase.optimize();
    }
    // Taken after applyMoves, so a requested jump is not part of the step's motion when writeBack
    // sweeps the path or restores frozen axes.
    for (Rigidbody* b : bodies) {
        BodyState& bs = *b->physicsState();
        bs.preVelocity = toGlm(bs.rb->getLinearVelocity());
        bs.preStep = bs.rb->getWorldTransform();
    }
    // Zero substeps makes Bullet take one step of exactly this length, with no leftover time
    // carried over.
    world.stepSimulation(engine.time().fixedDeltaTime(), 0);
    // Before the report, so contact handlers find the transforms already moved.
    writeBack();
    contacts.report(*this);
    ++steps;  // what runs after this step reads transforms afresh
}

void PhysicsWorld::Impl::applyMoves() {
    for (Rigidbody* b : bodies) {
        BodyState& bs = *b->physicsState();
        if (!bs.moveToPosition && !bs.moveToRotation) continue;
        Transform& t = b->transform();
        // A request may set just one half; the other comes from the current transform.
        const glm::vec3 p = bs.moveToPosition ? bs.movePosition : t.position();
        const glm::quat q = bs.moveToRotation ? bs.moveRotation : t.rotation();
        bs.moveToPosition = bs.moveToRotation = false;
        t.setPosition(p);
        t.setRotation(q);
        // Bullet's pose sits at the centre of mass. With p (2,0,0), com (0,1,0) and a quarter turn
        // about z, q * com is (-1,0,0) and the pose origin (1,0,0). writeBack undoes this.
        const btTransform pose = toBt(p + q * bs.com, q);
        if (bs.simKinematic) {
            bs.rb->setWorldTransform(pose);  // Bullet takes the velocity from the old pose to this one
            placedKinematic(*bs.rb);
        } else {
            // A dynamic body jumps there, and is woken so that it does not stay asleep in mid-air
            // at the new place.
            bs.rb->setCenterOfMassTransform(pose);
            bs.rb->activate(true);
        }
        // The world already has this pose, so the new versions are noted as seen, for the body and
        // for the colliders that moved with it.
        bs.seenVersion = t.worldVersion();
        for (Collider* m : bs.members) m->physicsState()->seenVersion = m->transform().worldVersion();
        if (bs.inWorld) world.updateSingleAabb(bs.rb.get());
    }
}

// Carries the result of the step to the transforms. Kinematic bodies are skipped, as their
// transforms lead and Bullet follows.
void PhysicsWorld::Impl::writeBack() {
    const float dt = engine.time().fixedDeltaTime();
    for (Rigidbody* b : bodies) {
        BodyState& bs = *b->physicsState();
        if (bs.simKinematic) continue;
        btRigidBody& rb = *bs.rb;
        Transform& t = b->transform();
        const RigidbodyConstraints c = b->constraints();
        if (bs.members.empty()) {
            // No shape: plain motion under gravity and drag.
            glm::vec3 v = toGlm(rb.getLinearVelocity());
            if (b->useGravity()) v += gravity * dt;
            // Dividing lets strong drag slow a body without reversing it. From rest with gravity
            // -10, dt 0.02 and drag 5, v becomes -0.2, then -0.2 / 1.1, about -0.18.
            v = maskAxes(v / (1.f + dt * b->drag()), c);
            rb.setLinearVelocity(toBt(v));
            // A body at rest is not written, so its transform version stays unchanged.
            if (v != glm::vec3(0.f)) t.setPosition(t.position() + v * dt);
            bs.seenVersion = t.worldVersion();
            continue;
        }
        if (!bs.inWorld || !rb.isActive()) continue;
        btTransform pose = rb.getWorldTransform();
        bool held = false;
        if (b->collisionDetectionMode() != CollisionDetectionMode::Discrete && rb.getCcdMotionThreshold() > 0.f) {
            const btVector3 from = bs.preStep.getOrigin(), to = pose.getOrigin();
            const float threshold = rb.getCcdMotionThreshold();
            // Squared lengths avoid a root; moves up to the threshold are taken as Bullet left
            // them.
            if ((to - from).length2() > threshold * threshold) {
                btSphereShape sphere(rb.getCcdSweptSphereRadius());
                ContinuousSweep sweep(*this, &rb, from, to);
                world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), sweep);
                if (sweep.hasHit()) {
                    // Cuts the path at the hit: from x 0 to 4 with fraction 0.25 the body ends at
                    // 1. Its rotation and velocity keep the step's result.
                    pose.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
                    held = true;
                }
            }
        }
        // Frozen axes hold exactly where they were.
        btVector3 origin = pose.getOrigin();
        const btVector3 before = bs.preStep.getOrigin();
        const RigidbodyConstraints axes[3] = {RigidbodyConstraints::FreezePositionX,
                                              RigidbodyConstraints::FreezePositionY,
                                              RigidbodyConstraints::FreezePositionZ};
        // Works on the origin after the sweep may have cut it, and compares first so that held is
        // set only for a real change.
        for (int i = 0; i < 3; ++i)
            if (hasAny(c, axes[i]) && origin[i] != before[i]) {
                origin[i] = before[i];
                held = true;
            }
        pose.setOrigin(origin);
        // Needs all three rotation bits; a partial set leaves the basis as the step made it.
        if ((c & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation) {
            pose.setBasis(bs.preStep.getBasis());
            held = true;
        }
        // Comes before the unchanged test below, so a body put back to its old pose is corrected
        // in Bullet too. The interpolation pose would otherwise keep the rejected one.
        if (held) {
            rb.setWorldTransform(pose);
            rb.setInterpolationWorldTransform(pose);
        }
        if (pose == bs.preStep) continue;  // did not move: leave the transform (and its version) alone
        world.updateSingleAabb(&rb);       // Bullet would only do it at the next step; queries come first
        const glm::quat q = toGlm(pose.getRotation());
        // Reverses the offset of applyMoves, using the new rotation.
        t.setPosition(toGlm(pose.getOrigin()) - q * bs.com);
        t.setRotation(q);
        bs.seenVersion = t.worldVersion();
        for (Collider* m : bs.members) m->physicsState()->seenVersion = m->transform().worldVersion();
    }
}

// ---- PhysicsWorld -------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(*this, engine)) {}

PhysicsWorld::~PhysicsWorld() {
    impl_->detachAll();
    Engine& e = impl_->engine;
    e.removeSystem(this);
    // Clears the facility only while it is still this world, so one provided since is left in
    // place.
    if (e.find<PhysicsWorld>() == this) e.provide<PhysicsWorld>(nullptr);
}

std::unique_ptr<PhysicsWorld> PhysicsWorld::install(Engine& engine) {
    std::unique_ptr<PhysicsWorld> w(new PhysicsWorld(engine));
    engine.provide<PhysicsWorld>(w.get());
    engine.addSystem(w.get());
    Impl& impl = *w->impl_;
    engine.visit([&](Object& o) {
        if (!o.activeInHierarchy()) return false;
        // Bodies go first, so addCollider runs when the object's own bodies have been added.
        for (Rigidbody* b : o.getComponents<Rigidbody>())
            if (b->isActiveAndEnabled()) impl.addBody(*b);
        for (Collider* c : o.getComponents<Collider>())
            if (c->isActiveAndEnabled()) impl.addCollider(*c);
        return true;
    });
    return w;
}

Engine& PhysicsWorld::engine() const { return impl_->engine; }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

// The own copy serves bodies without a shape, moved in writeBack. Bullet's setGravity also writes
// to its active bodies, so the bodies' own settings are applied after it.
void PhysicsWorld::setGravity(const glm::vec3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(toBt(g));
    for (Rigidbody* b : impl_->bodies) impl_->applyBodySettings(*b);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    // Layers outside 0 to 31 are ignored; shifting a 32-bit value by more would be undefined.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto& m = impl_->matrix;
    if (collide) {
        // Both rows change, which keeps the matrix symmetric: for layers 2 and 5, row 2 gains bit
        // 5 and row 5 gains bit 2.
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    }
    impl_->refilter = true;
    impl_->dirty = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && impl_->collide(a, b);
}

int PhysicsWorld::collisionMask(int layer) const {
    // A full row comes out as -1, the same as the default query mask ~0; an invalid layer gives an
    // empty mask.
    return layer >= 0 && layer < 32 ? static_cast<int>(impl_->matrix[static_cast<size_t>(layer)]) : 0;
}

void PhysicsWorld::syncTransforms() { impl_->syncAll(); }

void PhysicsWorld::physicsStep(Engine&) { impl_->step(); }

void PhysicsWorld::sceneUnloading(Engine&) {
    impl_->contacts.clear();
    impl_->contacts.setQuiet(true);  // until the next step: what the unload tears down reports nothing
}

}  // namespace rv
