#pragma once
// Ray lookups over the static colliders. Bullet's broadphase walks every box a ray crosses,
// whatever the layer mask and wherever the nearest hit is; a look ray only wants one or two
// layers and stops at the first thing it meets. So the static colliders also sit in one box
// tree of our own, over every layer: each node holds its four children's boxes, tested side by
// side, and the layers found beneath each; children are walked nearest first, and whatever
// starts beyond the nearest hit so far is cut off.
//
// The tree is built flat with surface-area splits once things settle (tidy). Between builds a
// moved collider refits the boxes above it, a removed one is masked out, and new ones wait in
// a short list that every ray scans. Internal to the physics folder.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace rv::physics_detail {

// The segment from + t * d, t in [0, limit], ready for box tests. The inverse direction stays
// finite, so an axis the ray does not move along needs no case of its own (no 0 * inf).
struct RaySegment {
    float from[3];
    float inv[3];

    RaySegment(const btVector3& a, const btVector3& b) {
        for (int i = 0; i < 3; ++i) {
            const float d = b[i] - a[i];
            from[i] = a[i];
            inv[i] = std::abs(d) > 1e-30f ? 1.f / d : std::copysign(1e30f, d);
        }
    }
};

// Entry of the segment into a box; false on a miss. Without branches (min and max per axis):
// the walk over the tree is made of these.
inline bool segmentEntersBox(const RaySegment& r, const float* lo, const float* hi, float limit, float& enter) {
    const float ax = (lo[0] - r.from[0]) * r.inv[0], bx = (hi[0] - r.from[0]) * r.inv[0];
    const float ay = (lo[1] - r.from[1]) * r.inv[1], by = (hi[1] - r.from[1]) * r.inv[1];
    const float az = (lo[2] - r.from[2]) * r.inv[2], bz = (hi[2] - r.from[2]) * r.inv[2];
    const float t0 = std::max(std::max(std::min(ax, bx), std::min(ay, by)), std::max(std::min(az, bz), 0.f));
    const float t1 = std::min(std::min(std::max(ax, bx), std::max(ay, by)), std::min(std::max(az, bz), limit));
    enter = t0;
    return t0 <= t1;
}

class RayIndex {
    // Four floats worked on at once (GCC vector extension: SSE on x86, NEON on ARM).
    using Lanes = float __attribute__((vector_size(16)));
    using LaneBits = std::int32_t __attribute__((vector_size(16)));

public:
    // The caller's handle on one object in the index.
    struct Leaf {
        int slot = -1;
    };

    // `layers`: a ray is shown the object when its mask has any of them.
    void insert(Leaf& leaf, const btCollisionObject* o, std::uint32_t layers);
    void update(Leaf& leaf, const btCollisionObject* o);
    void remove(Leaf& leaf);
    // Rebuilds the tree when enough has changed since the last build (cheap to call often).
    void tidy();

    // Calls visit(object) for the objects whose boxes the segment crosses, in the layers of the
    // mask, nearer boxes first (those added since the last build last). visit returns the
    // fraction beyond which nothing matters any more.
    template <class Visit>
    void raycast(const RaySegment& ray, std::uint32_t mask, float limit, Visit&& visit) const {
        if (!nodes_.empty() && limit > 0.f) limit = walk(ray, mask, limit, visit);
        for (const int slot : pending_) {
            const Prim& p = prims_[static_cast<size_t>(slot)];
            float enter;
            if ((p.layers & mask) && segmentEntersBox(ray, p.lo, p.hi, limit, enter)) limit = visit(p.object);
        }
    }

private:
    static constexpr int kWidth = 4;
    // Four children side by side, so one node's boxes are tested together. A child reference is
    // a node index, or ~slot for an object.
    struct alignas(64) Node {
        Lanes bounds[6];                    // rows: min x, y, z, then max x, y, z
        std::uint32_t layers[kWidth] = {};  // 0: an empty or removed child
        std::int32_t child[kWidth] = {};
        Node() {
            // Empty boxes: inside out, so no ray enters them.
            for (int i = 0; i < kWidth; ++i)
                for (int a = 0; a < 3; ++a) {
                    bounds[a][i] = FLT_MAX;
                    bounds[a + 3][i] = -FLT_MAX;
                }
        }
    };
    struct Prim {
        float lo[3], hi[3];
        const btCollisionObject* object = nullptr;  // null: a free slot
        std::uint32_t layers = 0;
        int node = -1;         // node holding it, or -1 while pending
        int side = 0;          // its child in that node, or its place in pending_
        bool touched = false;  // moved since the last build
    };
    struct Pending {
        std::int32_t ref;
        float enter;
    };
    // The builder caps the depth, so a walk never has more than this many children put aside.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMedianDepth = 32;
    static constexpr int kStack = (kWidth - 1) * kMaxDepth;

    template <class Visit>
    float walk(const RaySegment& ray, std::uint32_t mask, float limit, Visit& visit) const {
        // Rows of a node's bounds where the ray enters and leaves along each axis.
        int nearRow[3], farRow[3];
        Lanes from[3], inv[3];
        for (int a = 0; a < 3; ++a) {
            nearRow[a] = ray.inv[a] < 0.f ? a + 3 : a;
            farRow[a] = ray.inv[a] < 0.f ? a : a + 3;
            from[a] = Lanes{} + ray.from[a];
            inv[a] = Lanes{} + ray.inv[a];
        }
        const LaneBits rayLayers = LaneBits{} + static_cast<std::int32_t>(mask);
        const LaneBits laneBit = {1, 2, 4, 8};
        Pending stack[kStack];
        int top = 0;
        std::int32_t cur = 0;
        for (;;) {
            if (cur >= 0) {
                const Node& n = nodes_[static_cast<size_t>(cur)];
                const Lanes tx = (n.bounds[nearRow[0]] - from[0]) * inv[0];
                const Lanes ty = (n.bounds[nearRow[1]] - from[1]) * inv[1];
                const Lanes tz = (n.bounds[nearRow[2]] - from[2]) * inv[2];
                const Lanes ux = (n.bounds[farRow[0]] - from[0]) * inv[0];
                const Lanes uy = (n.bounds[farRow[1]] - from[1]) * inv[1];
                const Lanes uz = (n.bounds[farRow[2]] - from[2]) * inv[2];
                const Lanes t0 = max(max(tx, ty), max(tz, Lanes{}));
                const Lanes t1 = min(min(ux, uy), min(uz, Lanes{} + limit));
                LaneBits layers;
                std::memcpy(&layers, n.layers, sizeof layers);
                const LaneBits in = ((layers & rayLayers) != 0) & (t0 <= t1) & laneBit;
                const unsigned hits = static_cast<unsigned>(in[0] | in[1] | in[2] | in[3]);
                if (hits) {
                    // Nearest child next, the others put aside farthest first.
                    Pending found[kWidth];
                    int k = 0;
                    for (int i = 0; i < kWidth; ++i) {
                        if (!((hits >> i) & 1u)) continue;
                        int j = k++;
                        for (; j > 0 && found[j - 1].enter < t0[i]; --j) found[j] = found[j - 1];
                        found[j] = {n.child[i], t0[i]};
                    }
                    for (int j = 0; j < k - 1; ++j) stack[top++] = found[j];
                    cur = found[k - 1].ref;
                    continue;
                }
            } else {
                limit = visit(prims_[static_cast<size_t>(~cur)].object);
            }
            do {
                if (top == 0) return limit;
                --top;
            } while (stack[top].enter > limit);
            cur = stack[top].ref;
        }
    }
    static Lanes min(Lanes a, Lanes b) { return a < b ? a : b; }
    static Lanes max(Lanes a, Lanes b) { return a > b ? a : b; }

    // Building (ray_index_build.cpp).
    struct Bounds {
        float lo[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
        float hi[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
        void grow(const float* l, const float* h) {
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], l[i]);
                hi[i] = std::max(hi[i], h[i]);
            }
        }
        float area() const {
            const float x = hi[0] - lo[0], y = hi[1] - lo[1], z = hi[2] - lo[2];
            return x < 0.f ? 0.f : x * y + y * z + z * x;
        }
    };
    struct BuildItem {
        float lo[3], hi[3], centre[3];
        int slot;
    };
    struct BuildPart {
        int begin, end;
        Bounds box;
    };
    void rebuild();
    std::int32_t build(std::vector<BuildItem>& items, const BuildPart& whole, int depth);
    void split(std::vector<BuildItem>& items, const BuildPart& whole, int depth, BuildPart& left,
               BuildPart& right) const;
    // Keeping boxes right (ray_index.cpp).
    Bounds boundsOf(int node, std::uint32_t& layers) const;
    void setBox(int node, int side, const Bounds& b, std::uint32_t layers);
    void setChild(int node, int side, std::int32_t ref);
    void refit(int node);

    std::vector<Node> nodes_;   // nodes_[0] is the root
    std::vector<int> parents_;  // per node: kWidth * parent + side, or -1 for the root
    std::vector<Prim> prims_;
    std::vector<int> free_;
    std::vector<int> pending_;
    int live_ = 0;
    int stale_ = 0;  // objects in the tree moved or removed since the last build
};

}  // namespace rv::physics_detail
