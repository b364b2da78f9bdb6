// Building the ray index's tree: four children per node, chosen by surface-area splits.
#include <array>
#include <cmath>
#include <utility>

#include "platform/physics/ray_index.h"

namespace rv::physics_detail {

namespace {

constexpr int kBins = 16;  // at most; small parts use fewer

int binOf(float centre, float lo, float scale, int bins) {
    const float f = (centre - lo) * scale;
    if (!(f > 0.f)) return 0;
    return f < static_cast<float>(bins - 1) ? static_cast<int>(f) : bins - 1;
}

}  // namespace

void RayIndex::rebuild() {
    std::vector<BuildItem> items;
    items.reserve(static_cast<size_t>(live_));
    BuildPart whole{0, 0, {}};
    for (size_t i = 0; i < prims_.size(); ++i) {
        const Prim& p = prims_[i];
        if (!p.object) continue;
        BuildItem& it = items.emplace_back();
        for (int a = 0; a < 3; ++a) {
            it.lo[a] = p.lo[a];
            it.hi[a] = p.hi[a];
            // A collider thrown to infinity or NaN must not upset the sorting.
            const float c = 0.5f * (p.lo[a] + p.hi[a]);
            it.centre[a] = std::isfinite(c) ? c : 0.f;
        }
        it.slot = static_cast<int>(i);
        whole.box.grow(p.lo, p.hi);
    }
    whole.end = static_cast<int>(items.size());
    nodes_.clear();
    parents_.clear();
    pending_.clear();
    stale_ = 0;
    if (items.empty()) return;
    nodes_.reserve(items.size() / 2 + 1);
    parents_.reserve(items.size() / 2 + 1);
    if (items.size() == 1) {
        // The root is always a node, here with one child.
        nodes_.emplace_back();
        parents_.push_back(-1);
        setChild(0, 0, ~items[0].slot);
        return;
    }
    build(items, whole, 0);
}

// Builds a node over items [begin, end), at least two of them, and returns its index. The
// range is split in two, then the widest part again, until there are four children or only
// single objects. Nodes come out depth first, so a walk mostly moves forward through memory.
std::int32_t RayIndex::build(std::vector<BuildItem>& items, const BuildPart& whole, int depth) {
    std::array<BuildPart, kWidth> parts;
    int count = 1;
    parts[0] = whole;
    if (whole.end - whole.begin <= kWidth) {
        // Few enough for one object per child.
        count = 0;
        for (int i = whole.begin; i < whole.end; ++i) {
            BuildPart& p = parts[static_cast<size_t>(count++)];
            p = {i, i + 1, {}};
            p.box.grow(items[static_cast<size_t>(i)].lo, items[static_cast<size_t>(i)].hi);
        }
    }
    while (count < kWidth) {
        int widest = -1;
        for (int i = 0; i < count; ++i) {
            const BuildPart& p = parts[static_cast<size_t>(i)];
            if (p.end - p.begin > 1 && (widest < 0 || p.box.area() > parts[static_cast<size_t>(widest)].box.area()))
                widest = i;
        }
        if (widest < 0) break;
        BuildPart left, right;
        split(items, parts[static_cast<size_t>(widest)], depth, left, right);
        parts[static_cast<size_t>(widest)] = left;
        parts[static_cast<size_t>(count++)] = right;
    }
    // Children in the order of their items (a short insertion sort).
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && parts[static_cast<size_t>(j)].begin < parts[static_cast<size_t>(j - 1)].begin; --j)
            std::swap(parts[static_cast<size_t>(j)], parts[static_cast<size_t>(j - 1)]);

    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    parents_.push_back(-1);
    for (int side = 0; side < count; ++side) {
        const BuildPart& p = parts[static_cast<size_t>(side)];
        const std::int32_t ref =
            p.end - p.begin == 1 ? ~items[static_cast<size_t>(p.begin)].slot : build(items, p, depth + 1);
        setChild(index, side, ref);
    }
    return index;
}

// Cuts a part in two at the cheapest surface-area plane over centres binned along their widest
// axis (all three axes give no better trees here, at twice the cost). Too deep down, or with
// every centre in one spot, it halves by count instead, so the tree stays within kMaxDepth.
void RayIndex::split(std::vector<BuildItem>& items, const BuildPart& whole, int depth, BuildPart& left,
                     BuildPart& right) const {
    const auto first = items.begin() + whole.begin, last = items.begin() + whole.end;
    const int total = whole.end - whole.begin, nb = std::min(kBins, total);
    Bounds centres;
    for (auto it = first; it != last; ++it) centres.grow(it->centre, it->centre);
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (centres.hi[a] - centres.lo[a] > centres.hi[axis] - centres.lo[axis]) axis = a;
    const float lo = centres.lo[axis], extent = centres.hi[axis] - lo;
    int bestBin = -1, mid = whole.begin;
    if (depth < kMedianDepth && extent > 1e-6f) {
        const float scale = static_cast<float>(nb) / extent;
        Bounds bins[kBins];
        int counts[kBins] = {};
        for (auto it = first; it != last; ++it) {
            const int b = binOf(it->centre[axis], lo, scale, nb);
            bins[b].grow(it->lo, it->hi);
            ++counts[b];
        }
        // Only areas and counts in the sweeps; the winning boxes are gathered once at the end.
        float rightCost[kBins];  // bins b and above
        Bounds acc;
        int n = 0;
        for (int b = nb - 1; b > 0; --b) {
            acc.grow(bins[b].lo, bins[b].hi);
            n += counts[b];
            rightCost[b] = acc.area() * static_cast<float>(n);
        }
        acc = Bounds{};
        n = 0;
        float bestCost = FLT_MAX;
        for (int b = 0; b < nb - 1; ++b) {
            acc.grow(bins[b].lo, bins[b].hi);
            n += counts[b];
            if (n == 0 || n == total) continue;
            const float cost = acc.area() * static_cast<float>(n) + rightCost[b + 1];
            if (cost < bestCost) {
                bestCost = cost;
                bestBin = b;
            }
        }
        if (bestBin >= 0) {
            left.box = right.box = Bounds{};
            for (int b = 0; b < nb; ++b) (b <= bestBin ? left : right).box.grow(bins[b].lo, bins[b].hi);
            const auto cut = std::partition(
                first, last, [&](const BuildItem& it) { return binOf(it.centre[axis], lo, scale, nb) <= bestBin; });
            mid = static_cast<int>(cut - items.begin());
        }
    }
    if (mid <= whole.begin || mid >= whole.end) {
        mid = (whole.begin + whole.end) / 2;
        std::nth_element(first, items.begin() + mid, last,
                         [&](const BuildItem& x, const BuildItem& y) { return x.centre[axis] < y.centre[axis]; });
        left.box = right.box = Bounds{};
        for (auto it = first; it != items.begin() + mid; ++it) left.box.grow(it->lo, it->hi);
        for (auto it = items.begin() + mid; it != last; ++it) right.box.grow(it->lo, it->hi);
    }
    left.begin = whole.begin;
    left.end = right.begin = mid;
    right.end = whole.end;
}

}  // namespace rv::physics_detail
