// Trigger volumes only need to know whether they touch what they meet, never how deep: for the
// round shapes (round_shapes.cpp) that is a closed form, where Bullet would run its general
// convex solver every step (and its penetration solver whenever the volume holds the other,
// which is what a room volume does to the player all the time).
#include "platform/physics/physics_internal.h"

namespace rv::physics_detail {
namespace {

class TriggerTouchAlgorithm : public btCollisionAlgorithm {
public:
    TriggerTouchAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObject* a,
                          const btCollisionObject* b)
        : btCollisionAlgorithm(ci), manifold_(m_dispatcher->getNewManifold(a, b)) {}
    ~TriggerTouchAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }
    TriggerTouchAlgorithm(const TriggerTouchAlgorithm&) = delete;
    TriggerTouchAlgorithm& operator=(const TriggerTouchAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        result->setPersistentManifold(manifold_);
        manifold_->clearManifold();  // one fresh point a step, or none
        RoundDistance d;
        if (!roundShapeDistance(*a->getCollisionShape(), a->getWorldTransform(), *b->getCollisionShape(),
                                b->getWorldTransform(), d) ||
            d.distance > kTouchDistance)
            return;
        result->addContactPoint(d.normalOnB, d.pointOnB, d.distance);
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& out) override { out.push_back(manifold_); }

private:
    btPersistentManifold* manifold_;
};

bool isRound(int type) { return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE; }

}  // namespace

btCollisionAlgorithm* SteadyPairDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                          const btCollisionObjectWrapper* b,
                                                          btPersistentManifold* shared, ebtDispatcherQueryType query) {
    if (query == BT_CONTACT_POINT_ALGORITHMS) {
        const Entry* ea = entryOf(a->getCollisionObject());
        const Entry* eb = entryOf(b->getCollisionObject());
        const int ta = a->getCollisionShape()->getShapeType(), tb = b->getCollisionShape()->getShapeType();
        // Two spheres or two boxes have closed forms in Bullet already.
        const bool mine =
            (isRound(ta) && (isRound(tb) || tb == BOX_SHAPE_PROXYTYPE)) || (ta == BOX_SHAPE_PROXYTYPE && isRound(tb));
        if (ea && eb && (ea->trigger || eb->trigger) && mine &&
            !(ta == SPHERE_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE)) {
            btCollisionAlgorithmConstructionInfo ci(this, -1);
            void* memory = allocateCollisionAlgorithm(sizeof(TriggerTouchAlgorithm));
            return new (memory) TriggerTouchAlgorithm(ci, a->getCollisionObject(), b->getCollisionObject());
        }
    }
    return btCollisionDispatcher::findAlgorithm(a, b, shared, query);
}

}  // namespace rv::physics_detail
