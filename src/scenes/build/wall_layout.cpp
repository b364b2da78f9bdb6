/*
 * Both functions sweep a cursor along one axis over intervals sorted by start, emitting what lies
 * between them and skipping slivers no longer than kEpsilon. cutWall first clips its holes to the
 * wall, then splits the rest into columns and the pieces under and over each hole. spansOutside
 * does the same in one dimension and trims at the far end as it goes. Both take their lists by
 * value, so sorting and clipping leave the caller's data alone.
 */
#include "scenes/build/wall_layout.h"

#include <algorithm>

namespace rv::scenes::build {
namespace {

constexpr float kEpsilon = 1e-4f;

}  // namespace

std::vector<WallCut> cutWall(const WallCut& wall, std::vector<WallCut> holes) {
    for (WallCut& h : holes) {
        h.from = std::max(h.from, wall.from);
        h.to = std::min(h.to, wall.to);
        h.bottom = std::max(h.bottom, wall.bottom);
        h.top = std::min(h.top, wall.top);
    }
    std::erase_if(holes, [](const WallCut& h) { return h.to - h.from < kEpsilon || h.top - h.bottom < kEpsilon; });
    std::sort(holes.begin(), holes.end(), [](const WallCut& a, const WallCut& b) { return a.from < b.from; });

    std::vector<WallCut> out;
    auto add = [&](float from, float to, float bottom, float top) {
        if (to - from > kEpsilon && top - bottom > kEpsilon) out.push_back({from, to, bottom, top});
    };
    float cursor = wall.from;
    for (const WallCut& h : holes) {
        add(cursor, h.from, wall.bottom, wall.top);
        // Only the part of the hole not already passed (holes do not overlap in a good house).
        const float from = std::max(cursor, h.from);
        // A door reaching the wall's bottom gives a piece of no height here, which add drops.
        add(from, h.to, wall.bottom, h.bottom);
        add(from, h.to, h.top, wall.top);
        // The max keeps a hole nested in an earlier, longer one from pulling the cursor back and
        // filling the opening again.
        cursor = std::max(cursor, h.to);
    }
    add(cursor, wall.to, wall.bottom, wall.top);
    return out;
}

std::vector<std::pair<float, float>> spansOutside(float from, float to, std::vector<std::pair<float, float>> gaps) {
    std::sort(gaps.begin(), gaps.end());
    std::vector<std::pair<float, float>> out;
    float cursor = from;
    for (const auto& [a, b] : gaps) {
        // A gap may start beyond the end, hence the min. From 0 to 4 with a gap 0.9 to 2.1, this
        // yields 0 to 0.9 and the last step 2.1 to 4.
        if (a - cursor > kEpsilon) out.emplace_back(cursor, std::min(a, to));
        cursor = std::max(cursor, b);
        if (cursor >= to) break;
    }
    if (to - cursor > kEpsilon) out.emplace_back(cursor, to);
    return out;
}

}  // namespace rv::scenes::build
