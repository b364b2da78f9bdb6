// Ray, box and sphere queries against the world.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/ensure.h"
#include "platform/physics/physics_internal.h"

namespace rv {

using namespace physics_detail;

namespace {

// Longest ray or sweep. rayEnds clamps to it, so an infinite maxDistance still gives a finite end
// point.
constexpr float kMaxDistance = 1e5f;

// Coarse filter on a whole Bullet object. A body's queryLayers is the union of its members'
// layers, so passing here only says that some member may match; colliderPasses settles it for the
// collider actually hit.
bool entryPasses(const Entry& e, int mask, bool triggers) {
    if (!triggers && e.trigger) return false;
    return (e.queryLayers & static_cast<std::uint32_t>(mask)) != 0;
}

// Exact filter on one collider, by its own layer: a mask of binary 100 lets through layer 2 and
// nothing else. The collider must have its physics state.
bool colliderPasses(const Collider& c, int mask, bool triggers) {
    const Entry& e = c.physicsState()->entry;
    if (!triggers && e.trigger) return false;
    return (static_cast<std::uint32_t>(mask) >> (e.layer & 31)) & 1u;
}

// For a compound Bullet puts the child's index in m_triangleIndex, and bodies are what holds
// compounds here. On a lone mesh the same field is a real triangle number, so anything but a body
// gets -1.
int childOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    const Entry* e = entryOf(o);
    return e && e->kind == EntryKind::Body && info ? info->m_triangleIndex : -1;
}

RaycastHit makeHit(Collider* c, const glm::vec3& point, const glm::vec3& normal, float distance) {
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.object = &c->object();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

// Bullet gives the normal in the object's frame unless it says otherwise; only the rotation
// applies to it. A zero normal stays zero instead of dividing into NaN.
glm::vec3 worldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
    const btVector3 w = inWorld ? n : o->getWorldTransform().getBasis() * n;
    const float len = w.length();
    return len > 0.f ? toGlm(w / len) : glm::vec3(0.f);
}

// Ray against a box or a sphere in closed form. Fractions are along the whole ray; a ray
// starting inside the shape misses it, as Bullet's own test does.
bool rayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to, float& t,
            btVector3& normal) {
    // Slab test in the box's own frame. The transpose undoes the rotation, and d keeps the ray's
    // full length, so the t values below are fractions of the whole ray.
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.getBasis().transpose() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    float enter = -1e30f, exit = 1e30f;
    int axis = -1;
    float sign = 0.f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(o[i]) > half[i]) inside = false;
        // The ray runs along this pair of faces and dividing by d would blow up. It misses if it
        // starts outside them; otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        // Where the ray crosses the two faces of this axis. With half 1 and a ray from -5 to 5, o
        // is -5 and d is 10, so t1 is 0.4 and t2 is 0.6. The latest entry and the earliest exit
        // over the axes bound the part inside the box.
        float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = d[i] > 0.f ? -1.f : 1.f;
        }
        exit = std::min(exit, t2);
    }
    // No axis means a ray of no length. An entry after the exit means the slabs are not crossed at
    // the same time, an entry below 0 lies behind the start, and one above 1 lies past the end.
    if (inside || axis < 0 || enter > exit || enter < 0.f || enter > 1.f) return false;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    normal = pose.getBasis() * n;
    t = enter;
    return true;
}

// Solves |m + t * d| = radius for the smaller t. With radius 1 and a ray of length 10 aimed at a
// centre 5 away: a is 100, b is -50, c is 24, disc is 100, so t is (50 - 10) / 100 = 0.4.
bool raySphere(float radius, const btVector3& center, const btVector3& from, const btVector3& to, float& t,
               btVector3& normal) {
    const btVector3 d = to - from, m = from - center;
    const float c = m.length2() - radius * radius;
    if (c <= 0.f) return false;  // starts inside
    const float a = d.length2(), b = m.dot(d);
    const float disc = b * b - a * c;
    // The start is outside by now, so a ray that does not approach the centre cannot hit. This
    // also turns away a ray of no length (b is 0) before the division by a.
    if (b >= 0.f || disc < 0.f) return false;
    t = (-b - std::sqrt(disc)) / a;
    if (t > 1.f) return false;
    // The hit point lies one radius from the centre, so this is already of unit length.
    normal = (m + d * t) / radius;
    return true;
}

// Collects the hits of one ray. Closed-form hits come from consider and the rest from Bullet
// through addSingleResult; both end in take, which fills either hits or nearest, depending on all.
struct RayQuery : btCollisionWorld::RayResultCallback {
    RayQuery(const PhysicsWorld::Impl& world, int layers, bool withTriggers, bool every, const btVector3& start,
             const btVector3& end, float distance)
        : w(world), mask(layers), triggers(withTriggers), all(every), from(start), to(end), length(distance) {}
    const PhysicsWorld::Impl& w;
    int mask;
    bool triggers, all;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit> hits;  // every hit, when all of them are wanted
    Collider* nearest = nullptr;   // otherwise the nearest, at m_closestHitFraction
    // Means something only while nearest is set; hitAt brings it to unit length.
    btVector3 nearestNormal;

    // Whether Bullet has to test the object; boxes and spheres are answered here, in closed
    // form (Bullet's general convex cast is far slower and these are most of a house).
    bool consider(const btCollisionObject* o) {
        const Entry* e = entryOf(o);
        if (!e || !entryPasses(*e, mask, triggers)) return false;
        // A body's shape is a compound whose members may differ in layer, so Bullet walks the
        // children and addSingleResult filters each one.
        if (e->kind == EntryKind::Body) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        float t;
        btVector3 n;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                if (rayBox(*static_cast<const btBoxShape*>(shape), o->getWorldTransform(), from, to, t, n))
                    take(e->collider, t, n);
                // False on a hit too: the answer is complete, and Bullet testing the shape again
                // would record it twice.
                return false;
            case SPHERE_SHAPE_PROXYTYPE:
                if (raySphere(static_cast<const btSphereShape*>(shape)->getRadius(), o->getWorldTransform().getOrigin(),
                              from, to, t, n))
                    take(e->collider, t, n);
                return false;
            default: return true;
        }
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet declares this hook const, but consider records hits as it goes.
        return const_cast<RayQuery*>(this)->consider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = w.colliderOf(r.m_collisionObject, childOf(r.m_collisionObject, r.m_localShapeInfo));
        // Handing back the fraction unchanged keeps a filtered member from shortening the ray and
        // hiding what lies behind it.
        if (!c || !colliderPasses(*c, mask, triggers)) return m_closestHitFraction;
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        take(c, r.m_hitFraction, n);
        return m_closestHitFraction;
    }
    // Equally near hits go to the earlier collider, as in raycastAll's order, so the answer
    // does not hang on the order the index hands out candidates.
    void take(Collider* c, float fraction, const btVector3& normal) {
        // m_closestHitFraction is left at 1 in this mode, so hits farther along the ray keep
        // coming.
        if (all) {
            hits.push_back(hitAt(c, fraction, normal));
            return;
        }
        if (nearest && (fraction > m_closestHitFraction ||
                        (fraction == m_closestHitFraction && c->physicsState()->id >= nearest->physicsState()->id)))
            return;
        nearest = c;
        nearestNormal = normal;
        m_closestHitFraction = fraction;
    }
    // Turns a fraction into a world hit: 0.4 of a ray of length 10 is a distance of 4.
    RaycastHit hitAt(Collider* c, float fraction, const btVector3& normal) const {
        const float len = normal.length();
        return makeHit(c, toGlm(from.lerp(to, fraction)), len > 0.f ? toGlm(normal / len) : glm::vec3(0.f),
                       fraction * length);
    }
};

// Collects the colliders that touch the probe. It is called for each contact point, so found can
// hold the same collider several times; overlapBox removes the repeats.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(const PhysicsWorld::Impl& world, int layers, bool withTriggers, const btCollisionObject* own)
        : w(world), mask(layers), triggers(withTriggers), self(own) {}
    const PhysicsWorld::Impl& w;
    int mask;
    bool triggers;
    const btCollisionObject* self;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Entry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return e && entryPasses(*e, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // The probe can be on either side of the pair, and the child index has to come from the
        // other side.
        const bool firstIsSelf = w0->getCollisionObject() == self;
        const btCollisionObject* other = firstIsSelf ? w1->getCollisionObject() : w0->getCollisionObject();
        const Entry* e = entryOf(other);
        if (!e) return 0;
        Collider* c = w.colliderOf(other, e->kind == EntryKind::Body ? (firstIsSelf ? i1 : i0) : -1);
        // needsCollision passed a body on its members' combined layers; here the touched member is
        // judged by its own.
        if (c && colliderPasses(*c, mask, triggers)) found.push_back(c);
        return 0;
    }
};

// Keeps the nearest hit of a moving convex shape. best is replaced without comparing, which relies
// on Bullet reporting nothing farther than m_closestHitFraction.
struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    SweepQuery(const PhysicsWorld::Impl& world, int layers, bool withTriggers, float distance,
               const btConvexShape& castShape, const btTransform& castStart)
        : w(world), mask(layers), triggers(withTriggers), length(distance), shape(castShape), start(castStart) {}
    const PhysicsWorld::Impl& w;
    int mask;
    bool triggers;
    float length;
    // Held by reference: the cast shape must outlive the query.
    const btConvexShape& shape;
    btTransform start;
    std::optional<RaycastHit> best;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Entry* e = entryOf(o);
        if (!e || !entryPasses(*e, mask, triggers)) return false;
        // What the sweep starts inside is never its hit (the caster's own capsule, say): said
        // in closed form here, where Bullet would find it out with its penetration solver.
        RoundDistance d;
        // Without a closed-form answer the object goes on to Bullet. A negative distance is an
        // overlap at the start and is dropped; shapes that just touch, at 0, are still swept.
        return !roundShapeDistance(shape, start, *o->getCollisionShape(), o->getWorldTransform(), d) ||
               d.distance >= 0.f;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Catches the starting overlaps that needsCollision had no closed form for. The unchanged
        // fraction lets the sweep go on to what lies beyond.
        if (r.m_hitFraction <= 0.f) return m_closestHitFraction;  // it started inside that shape
        Collider* c = w.colliderOf(r.m_hitCollisionObject, childOf(r.m_hitCollisionObject, r.m_localShapeInfo));
        if (!c || !colliderPasses(*c, mask, triggers)) return m_closestHitFraction;
        // Despite its name, m_hitPointLocal is in world space for convex sweeps, so only the
        // normal may need turning.
        best =
            makeHit(c, toGlm(r.m_hitPointLocal), worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld),
                    r.m_hitFraction * length);
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// The ray against the static index, nearest boxes first, then against everything that moves.
void runRay(const PhysicsWorld::Impl& w, RayQuery& q) {
    const btTransform fromT(btQuaternion::getIdentity(), q.from), toT(btQuaternion::getIdentity(), q.to);
    // Tests one object: consider filters and answers what it can, and Bullet casts against the
    // remaining shapes, reporting back through q.
    auto test = [&](const btCollisionObject* o) {
        if (q.consider(o))
            btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(o), o->getCollisionShape(),
                                            o->getWorldTransform(), q);
    };
    // How far along the ray a candidate still matters. After a nearest hit at 0.3, a box entered
    // at 0.5 can be skipped; when every hit is wanted the whole ray stays open.
    auto limit = [&] { return q.all ? 1.f : q.m_closestHitFraction; };
    const RaySegment ray(q.from, q.to);
    // The static index goes first, so that a near wall shortens the ray before the movers are
    // tried.
    w.rayIndex.raycast(ray, static_cast<std::uint32_t>(q.mask), 1.f, [&](const btCollisionObject* o) {
        test(o);
        return limit();
    });
    // Most movers are furniture far from the ray: their boxes miss the ray's own box.
    btVector3 lo = q.from, hi = q.from;
    lo.setMin(q.to);
    hi.setMax(q.to);
    for (const btCollisionObject* o : w.movers) {
        // Movers are listed only while they are in the world, so the handle is there.
        const btBroadphaseProxy* p = o->getBroadphaseHandle();
        const btVector3 &mn = p->m_aabbMin, &mx = p->m_aabbMax;
        if (mn.x() > hi.x() || mx.x() < lo.x() || mn.z() > hi.z() || mx.z() < lo.z() || mn.y() > hi.y() ||
            mx.y() < lo.y())
            continue;
        float enter;
        // The ray's own box can be much larger than a slanted ray, so the segment itself is tried
        // before the shape. limit() is read anew for each mover, as earlier ones may have lowered
        // it.
        if (segmentEntersBox(ray, p->m_aabbMin, p->m_aabbMax, limit(), enter)) test(o);
    }
}

// Called only from RV_EXPECT conditions, hence maybe_unused for builds where those are dropped.
[[maybe_unused]] bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What every ray and sweep asks of its caller (checked in debug builds).
void expectRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    RV_EXPECT(finite(origin), "physics query: the origin is not finite");
    RV_EXPECT(finite(direction) && glm::length(direction) > 1e-8f,
              "physics query: the direction is zero or not finite");
    // The comparison is false for NaN as well. Zero is accepted and simply finds nothing.
    RV_EXPECT(maxDistance >= 0.f, "physics query: the distance is negative or not a number");
}

// Works out the end points, or returns false when there is nothing to cast. The negated
// comparisons also turn NaN away where the checks are compiled out. The direction need not be of
// unit length: (0, 0, 2) with a distance of 10 ends 10 away. length is the clamped distance, which
// later scales the fractions.
bool rayEnds(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
    const float len = glm::length(direction);
    if (!(len > 1e-8f) || !(maxDistance > 0.f)) return false;
    length = std::min(maxDistance, kMaxDistance);
    from = toBt(origin);
    to = toBt(origin + direction / len * length);
    return true;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                int layerMask, bool hitTriggers) {
    expectRay(origin, direction, maxDistance);
    btVector3 from, to;
    float length;
    if (!rayEnds(origin, direction, maxDistance, from, to, length)) return std::nullopt;
    // Pending joins, moves and layer changes must reach Bullet and the ray index first, since the
    // query reads poses and bounds from there.
    impl_->ensureSynced();
    RayQuery q(*impl_, layerMask, hitTriggers, false, from, to, length);
    runRay(*impl_, q);
    if (!q.nearest) return std::nullopt;
    return q.hitAt(q.nearest, q.m_closestHitFraction, q.nearestNormal);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
    expectRay(origin, direction, maxDistance);
    btVector3 from, to;
    float length;
    if (!rayEnds(origin, direction, maxDistance, from, to, length)) return {};
    impl_->ensureSynced();
    RayQuery q(*impl_, layerMask, hitTriggers, true, from, to, length);
    runRay(*impl_, q);
    // One hit per collider (a mesh can be hit on several triangles), nearest first.
    std::unordered_map<Collider*, size_t> nearest;
    std::vector<RaycastHit> out;
    for (const RaycastHit& h : q.hits) {
        // Maps each collider to its place in out. The places hold because out only grows here; the
        // sort below makes them stale.
        auto [it, fresh] = nearest.try_emplace(h.collider, out.size());
        if (fresh) out.push_back(h);
        else if (h.distance < out[it->second].distance) out[it->second] = h;
    }
    // Each collider is in out once, so the id breaks every tie and the order is repeatable.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->physicsState()->id < b.collider->physicsState()->id;
    });
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, int layerMask, bool hitTriggers) {
    RV_EXPECT(finite(center) && finite(halfExtents), "overlapBox: the centre or the size is not finite");
    RV_EXPECT(std::isfinite(glm::length(rotation)) && glm::length(rotation) > 1e-6f,
              "overlapBox: the rotation is zero or not finite");
    impl_->ensureSynced();
    // Negative sizes count as positive and flat ones get a little thickness: (2, 0, -3) becomes
    // (2, 0.0001, 3).
    btBoxShape box(toBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
    // The probe is not added to the world and has no entry; it only lends its shape and pose to
    // contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(toBt(center, glm::normalize(rotation)));
    OverlapQuery q(*impl_, layerMask, hitTriggers, &probe);
    impl_->world.contactTest(&probe, q);
    auto byId = [](Collider* a, Collider* b) { return a->physicsState()->id < b->physicsState()->id; };
    std::sort(q.found.begin(), q.found.end(), byId);
    // unique drops only neighbouring repeats, so it needs the sort by id before it.
    q.found.erase(std::unique(q.found.begin(), q.found.end()), q.found.end());
    return q.found;
}

// The distance reported is how far the centre travelled, not how far the hit point is: a sphere of
// radius 0.5 sent straight at a wall 5 away hits at 4.5, with the point on the wall.
std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, int layerMask, bool hitTriggers) {
    expectRay(origin, direction, maxDistance);
    RV_EXPECT(std::isfinite(radius) && radius > 0.f, "sphereCast: the radius is not a positive number");
    btVector3 from, to;
    float length;
    if (!rayEnds(origin, direction, maxDistance, from, to, length) || !(radius > 0.f)) return std::nullopt;
    impl_->ensureSynced();
    btSphereShape sphere(radius);
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    SweepQuery q(*impl_, layerMask, hitTriggers, length, sphere, a);
    impl_->world.convexSweepTest(&sphere, a, b, q);
    return q.best;
}

}  // namespace rv
