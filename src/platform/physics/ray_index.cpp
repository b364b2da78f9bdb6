// Keeping the ray index between builds: slots for objects, moves, removals and refits.
#include "platform/physics/ray_index.h"

namespace rv::physics_detail {

namespace {

// New objects a ray scans one by one before the tree is rebuilt with them.
constexpr size_t kMaxPending = 32;

}  // namespace

void RayIndex::insert(Leaf& leaf, const btCollisionObject* o, std::uint32_t layers) {
    remove(leaf);
    if (free_.empty()) {
        free_.push_back(static_cast<int>(prims_.size()));
        prims_.emplace_back();
    }
    leaf.slot = free_.back();
    free_.pop_back();
    Prim& p = prims_[static_cast<size_t>(leaf.slot)];
    p = Prim{};
    p.object = o;
    p.layers = layers;
    p.side = static_cast<int>(pending_.size());
    pending_.push_back(leaf.slot);
    ++live_;
    update(leaf, o);
}

void RayIndex::update(Leaf& leaf, const btCollisionObject* o) {
    if (leaf.slot < 0) return;
    Prim& p = prims_[static_cast<size_t>(leaf.slot)];
    btVector3 lo, hi;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    // A little slack, so rounding in the box test never loses a shape that the exact test hits.
    for (int i = 0; i < 3; ++i) {
        p.lo[i] = lo[i] - 1e-3f;
        p.hi[i] = hi[i] + 1e-3f;
    }
    if (p.node < 0) return;
    if (!p.touched) {
        p.touched = true;
        ++stale_;
    }
    Bounds b;
    b.grow(p.lo, p.hi);
    setBox(p.node, p.side, b, p.layers);
    refit(p.node);
}

void RayIndex::remove(Leaf& leaf) {
    if (leaf.slot < 0) return;
    Prim& p = prims_[static_cast<size_t>(leaf.slot)];
    if (p.node >= 0) {
        // The child stays where it is, masked out, until the next build.
        nodes_[static_cast<size_t>(p.node)].layers[p.side] = 0;
        refit(p.node);
        if (!p.touched) ++stale_;
    } else {
        const int last = pending_.back();
        pending_[static_cast<size_t>(p.side)] = last;
        prims_[static_cast<size_t>(last)].side = p.side;
        pending_.pop_back();
    }
    p = Prim{};
    free_.push_back(leaf.slot);
    --live_;
    leaf.slot = -1;
}

void RayIndex::tidy() {
    // Moved boxes widen the nodes above them and removed ones leave dead children: rebuild once
    // a good share of the tree is like that.
    if (pending_.size() > kMaxPending || stale_ > 32 + live_ / 8) rebuild();
}

// The union of a node's live children and their layers.
RayIndex::Bounds RayIndex::boundsOf(int node, std::uint32_t& layers) const {
    const Node& n = nodes_[static_cast<size_t>(node)];
    Bounds b;
    layers = 0;
    for (int c = 0; c < kWidth; ++c) {
        if (!n.layers[c]) continue;
        const float lo[3] = {n.bounds[0][c], n.bounds[1][c], n.bounds[2][c]};
        const float hi[3] = {n.bounds[3][c], n.bounds[4][c], n.bounds[5][c]};
        b.grow(lo, hi);
        layers |= n.layers[c];
    }
    return b;
}

void RayIndex::setBox(int node, int side, const Bounds& b, std::uint32_t layers) {
    Node& n = nodes_[static_cast<size_t>(node)];
    for (int i = 0; i < 3; ++i) {
        n.bounds[i][side] = b.lo[i];
        n.bounds[i + 3][side] = b.hi[i];
    }
    n.layers[side] = layers;
}

// Sets each node's box in its parent to the union of its live children, up to the root.
void RayIndex::refit(int node) {
    for (int up = parents_[static_cast<size_t>(node)]; up >= 0; up = parents_[static_cast<size_t>(node)]) {
        std::uint32_t layers;
        const Bounds b = boundsOf(node, layers);
        node = up / kWidth;
        setBox(node, up % kWidth, b, layers);
    }
}

// Puts a built subtree or an object under a node, with its box and layers.
void RayIndex::setChild(int node, int side, std::int32_t ref) {
    Bounds b;
    std::uint32_t layers;
    if (ref >= 0) {
        parents_[static_cast<size_t>(ref)] = kWidth * node + side;
        b = boundsOf(ref, layers);
    } else {
        Prim& p = prims_[static_cast<size_t>(~ref)];
        p.node = node;
        p.side = side;
        p.touched = false;
        b.grow(p.lo, p.hi);
        layers = p.layers;
    }
    setBox(node, side, b, layers);
    nodes_[static_cast<size_t>(node)].child[side] = ref;
}

}  // namespace rv::physics_detail
