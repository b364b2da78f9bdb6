#include "platform/physics/physics_internal.h"

namespace rv::physics_detail {

SteadyPairDispatcher::SteadyPairDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&SteadyPairDispatcher::nearCallback);
}

void SteadyPairDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                                     btDispatcher*) {
    // Two sleepers (static, or kinematic and still): Bullet would not look either; their
    // contacts found last still stand. The near callback never removes a pair, so the array
    // stays as it is while it is walked.
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = 0, n = pairs.size(); i < n; ++i) {
        btBroadphasePair& pair = pairs[i];
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!a->isActive() && !b->isActive()) {
            ++skipped_;
            continue;
        }
        nearCallback(pair, *this, info);
    }
}

void SteadyPairDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                        const btDispatcherInfo& info) {
    auto& self = static_cast<SteadyPairDispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm && a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
        // Stale entries of pairs gone would only grow the table: start it afresh now and then.
        if (self.seen_.size() > 4096) self.seen_.clear();
        // A new pair has no algorithm yet, so its first pass goes straight to Bullet; the second
        // is recorded and tested, and the third is the first that can be skipped.
        Seen& s = self.seen_[{pair.m_pProxy0, pair.m_pProxy1}];
        const int r0 = a->getUpdateRevisionInternal(), r1 = b->getUpdateRevisionInternal();
        if (s.algorithm == pair.m_algorithm && s.revision0 == r0 && s.revision1 == r1) {
            ++self.skipped_;
            return;
        }
        s = {pair.m_algorithm, r0, r1};
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace rv::physics_detail
