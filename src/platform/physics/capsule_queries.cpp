// What the character capsule asks of the world while it moves: sweeps, overlaps and the
// face under a contact.
#include <algorithm>
#include <unordered_map>

#include "platform/physics/physics_internal.h"

namespace rv {

using namespace physics_detail;

namespace {

// Collects the nearest hit of one capsule sweep. Bullet calls addSingleResult for hits closer than
// m_closestHitFraction, so best can be overwritten each time and ends up holding the nearest.
struct CapsuleSweep : btCollisionWorld::ConvexResultCallback {
    CapsuleSweep(const PhysicsWorld::Impl& world, const CharacterController& character) : w(world), cc(character) {}
    const PhysicsWorld::Impl& w;
    const CharacterController& cc;
    CapsuleSweepHit best;

    // Replaces Bullet's own group and mask test, so capsuleMayHit alone decides what the sweep
    // meets.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return w.capsuleMayHit(cc, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btCollisionObject* o = r.m_hitCollisionObject;
        const Entry* e = entryOf(o);
        // The index is taken as a child shape only for Body entries; otherwise -1 goes to
        // colliderOf, since Bullet also uses this field for the triangle number of a mesh.
        const int child =
            e && e->kind == EntryKind::Body && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A zero-length normal is left as it is, because normalizing it would divide by zero.
        if (n.length2() > 0.f) n.normalize();
        best.hit = true;
        best.fraction = r.m_hitFraction;
        best.normal = toGlm(n);
        // Despite its name, Bullet fills m_hitPointLocal with a world position in a convex sweep,
        // so it needs no transform.
        best.point = toGlm(r.m_hitPointLocal);
        best.object = o;
        best.collider = w.colliderOf(o, child);
        // Lowering the limit makes Bullet pass over farther hits: after one at 0.4, another at 0.7
        // is no longer reported.
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Gathers the contacts of the capsule at one place and keeps a single Penetration per touched
// object, the deepest.
struct CapsuleOverlap : btCollisionWorld::ContactResultCallback {
    CapsuleOverlap(const PhysicsWorld::Impl& world, const CharacterController& character, const btCollisionObject* own)
        : w(world), cc(character), self(own) {}
    const PhysicsWorld::Impl& w;
    const CharacterController& cc;
    const btCollisionObject* self;
    std::unordered_map<const btCollisionObject*, Penetration> deepest;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return w.capsuleMayHit(cc, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet's distance is negative when shapes overlap: -0.03 becomes a depth of 0.03. Mere
        // touching, up to 0.0001, is not counted, so the recovery loop can come to an end.
        const float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // The capsule may be either object of the pair. The normal is turned to suit, so that it
        // points from the obstacle to the capsule, the way recover() pushes.
        const bool firstIsSelf = w0->getCollisionObject() == self;
        const btCollisionObject* other = firstIsSelf ? w1->getCollisionObject() : w0->getCollisionObject();
        // Bullet's normal points from the second object towards the first.
        const glm::vec3 n = toGlm(firstIsSelf ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        Penetration& p = deepest[other];
        // Contacts of 0.01, 0.03 and 0.02 with one object leave the 0.03 one.
        if (depth > p.depth) p = {n, depth, other};
        return 0;
    }
};

}  // namespace

// The common filter for sweeps and overlaps. It leaves out objects without an entry, the capsule
// itself, triggers, and colliders on the character's own object or attached body; the layers
// decide the rest.
bool PhysicsWorld::Impl::capsuleMayHit(const CharacterController& cc, const btCollisionObject* o) const {
    const Entry* e = entryOf(o);
    const ColliderState* s = cc.physicsState();
    if (!e || !s || o == s->object.get() || e->trigger) return false;
    // The attached body is tested for null first, otherwise a character without a body would match
    // every entry that has none either.
    if (e->object == &cc.object() || (s->attached && e->body == s->attached)) return false;
    return collide(s->entry.layer, e->layer);
}

// Sweeps the upright capsule between two centre positions. The caller must make sure the physics
// state and shape exist, as move() does. The fraction covers the whole from-to distance, which
// includes the skin: in Mover::sweep, a distance of 1 with skin 0.08 probes 1.08, and a head-on
// hit at 0.5 allows 0.54 - 0.08 = 0.46 of travel.
CapsuleSweepHit PhysicsWorld::Impl::sweepCapsule(const CharacterController& cc, const glm::vec3& from,
                                                 const glm::vec3& to) {
    const ColliderState& s = *cc.physicsState();
    CapsuleSweep q(*this, cc);
    const btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(to));
    world.convexSweepTest(static_cast<const btConvexShape*>(s.shape.get()), a, b, q);
    return q.best;
}

// Lists overlaps deepest first, since recover() pushes out of the front one only and then asks
// again.
std::vector<Penetration> PhysicsWorld::Impl::capsulePenetrations(CharacterController& cc, const glm::vec3& center) {
    ColliderState& s = *cc.physicsState();
    // contactTest reads the pose from the object, so the object itself is moved to the queried
    // centre and stays there afterwards.
    s.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    CapsuleOverlap q(*this, cc, s.object.get());
    world.contactTest(s.object.get(), q);
    std::vector<Penetration> out;
    for (auto& [o, p] : q.deepest) out.push_back(p);
    // Same order on every run, whatever the map did.
    std::sort(out.begin(), out.end(), [](const Penetration& a, const Penetration& b) { return a.depth > b.depth; });
    return out;
}

// Casts a ray at this one object to read the slope of its surface, because a rounded capsule
// resting on an edge reports a tilted contact normal. On a miss normal is left unwritten, so check
// the result before using it.
bool PhysicsWorld::Impl::faceNormal(const btCollisionObject* o, const glm::vec3& from, const glm::vec3& to,
                                    glm::vec3& normal) const {
    const btVector3 f = toBt(from), t = toBt(to);
    btCollisionWorld::ClosestRayResultCallback cb(f, t);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), f),
                                    btTransform(btQuaternion::getIdentity(), t), const_cast<btCollisionObject*>(o),
                                    o->getCollisionShape(), o->getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    normal = toGlm(cb.m_hitNormalWorld.normalized());
    return true;
}

// Puts the collision object where the transform already is. Call it after writing the transform,
// as move() does, because the version stored at the end has to belong to the new pose.
void PhysicsWorld::Impl::placeCapsule(CharacterController& cc, const glm::vec3& center) {
    ColliderState& s = *cc.physicsState();
    const btTransform pose(btQuaternion::getIdentity(), toBt(center));
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    // Refreshes the broadphase box at once, so later queries find the capsule at its new place; an
    // object outside the world has no box to refresh.
    if (s.inWorld) world.updateSingleAabb(s.object.get());
    placedKinematic(*s.object);
    s.seenVersion = cc.transform().worldVersion();
}

}  // namespace rv
