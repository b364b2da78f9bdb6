#pragma once
// Ray lookups over the static colliders, one box tree per layer, nearest boxes first. Bullet's
// broadphase walks every box a ray crosses, whatever the layer mask and wherever the nearest
// hit is; a look ray only wants one or two layers and stops at the first thing it meets.
// Internal to the physics folder.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

namespace rv::physics_detail {

// Entry of the segment from + t * d, t in [0, limit], into a box; false on a miss. Written
// without branches (min and max per axis): the walk over the trees is made of these.
inline bool segmentEntersBox(const btVector3& from, const btVector3& invDir, const btVector3& lo, const btVector3& hi,
                             float limit, float& enter) {
    const float ax = (lo.x() - from.x()) * invDir.x(), bx = (hi.x() - from.x()) * invDir.x();
    const float ay = (lo.y() - from.y()) * invDir.y(), by = (hi.y() - from.y()) * invDir.y();
    const float az = (lo.z() - from.z()) * invDir.z(), bz = (hi.z() - from.z()) * invDir.z();
    const float t0 = std::max(std::max(std::min(ax, bx), std::min(ay, by)), std::max(std::min(az, bz), 0.f));
    const float t1 = std::min(std::min(std::max(ax, bx), std::max(ay, by)), std::min(std::max(az, bz), limit));
    enter = t0;
    return t0 <= t1;
}

class RayIndex {
public:
    // Leaf handle kept by the caller.
    struct Leaf {
        btDbvtNode* node = nullptr;
        int layer = -1;
    };

    void insert(Leaf& leaf, const btCollisionObject* o, int layer) {
        remove(leaf);
        leaf.layer = layer & 31;
        leaf.node = trees_[static_cast<size_t>(leaf.layer)].insert(volumeOf(o), const_cast<btCollisionObject*>(o));
        ++insertsSinceTidy_;
    }
    void update(Leaf& leaf, const btCollisionObject* o) {
        if (!leaf.node) return;
        btDbvtVolume v = volumeOf(o);
        trees_[static_cast<size_t>(leaf.layer)].update(leaf.node, v);
    }
    void remove(Leaf& leaf) {
        if (!leaf.node) return;
        trees_[static_cast<size_t>(leaf.layer)].remove(leaf.node);
        leaf.node = nullptr;
        leaf.layer = -1;
    }
    // After a house is built the trees are rebuilt once, well balanced.
    void tidy() {
        if (insertsSinceTidy_ < 64) return;
        insertsSinceTidy_ = 0;
        for (btDbvt& t : trees_)
            if (!t.empty()) t.optimizeTopDown();
    }

    // Calls visit(object) for the objects whose boxes the segment crosses, in the layers of the
    // mask, nearer boxes first. visit returns the fraction beyond which nothing matters any more.
    template <class Visit>
    void raycast(const btVector3& from, const btVector3& to, std::uint32_t mask, float limit, Visit&& visit) const {
        const btVector3 d = to - from;
        const btVector3 inv(1.f / d.x(), 1.f / d.y(), 1.f / d.z());
        for (int layer = 0; layer < 32 && limit > 0.f; ++layer) {
            const btDbvt& tree = trees_[static_cast<size_t>(layer)];
            if (!((mask >> layer) & 1u) || tree.empty()) continue;
            float enter;
            if (!segmentEntersBox(from, inv, tree.m_root->volume.Mins(), tree.m_root->volume.Maxs(), limit, enter)) continue;
            stack_.clear();
            stack_.push_back({tree.m_root, enter});
            while (!stack_.empty()) {
                const auto [node, t] = stack_.back();
                stack_.pop_back();
                if (t > limit) continue;
                if (node->isleaf()) {
                    limit = visit(static_cast<const btCollisionObject*>(node->data));
                    continue;
                }
                float ta, tb;
                const btDbvtNode* a = node->childs[0];
                const btDbvtNode* b = node->childs[1];
                const bool hitA = segmentEntersBox(from, inv, a->volume.Mins(), a->volume.Maxs(), limit, ta);
                const bool hitB = segmentEntersBox(from, inv, b->volume.Mins(), b->volume.Maxs(), limit, tb);
                if (hitA && hitB) {
                    if (ta > tb) {
                        std::swap(a, b);
                        std::swap(ta, tb);
                    }
                    stack_.push_back({b, tb});
                    stack_.push_back({a, ta});
                } else if (hitA) {
                    stack_.push_back({a, ta});
                } else if (hitB) {
                    stack_.push_back({b, tb});
                }
            }
        }
    }

private:
    static btDbvtVolume volumeOf(const btCollisionObject* o) {
        btVector3 lo, hi;
        o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
        const btVector3 pad(1e-3f, 1e-3f, 1e-3f);
        return btDbvtVolume::FromMM(lo - pad, hi + pad);
    }

    struct Pending {
        const btDbvtNode* node;
        float enter;
    };
    std::array<btDbvt, 32> trees_;
    mutable std::vector<Pending> stack_;
    int insertsSinceTidy_ = 0;
};

}  // namespace rv::physics_detail
