/*
 * Wipes cells of a byte grid whose centres lie within a brush radius of a line segment. Cells,
 * wiped count and version change together, so the count matches the grid without a scan and a wipe
 * that changes nothing leaves the version alone.
 */
#include "platform/ui/scratch_mask.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace rv {

void ScratchMask::resize(int w, int h) {
    // At least one cell each way keeps the division in erasedFraction away from zero.
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    reset();
}

void ScratchMask::reset() {
    cells_.assign(static_cast<size_t>(width_) * height_, 255);
    erased_ = 0;
    ++version_;
}

float ScratchMask::erasedFraction() const {
    if (erased_ >= cellCount()) return 1.f;
    return static_cast<float>(erased_) / static_cast<float>(cellCount());
}

void ScratchMask::eraseAll() {
    if (erased_ == cellCount()) return;
    std::fill(cells_.begin(), cells_.end(), 0);
    erased_ = cellCount();
    ++version_;
}

int ScratchMask::eraseStroke(glm::vec2 a, glm::vec2 b, float radius) {
    if (!(radius > 0) || !std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return 0;
    const glm::vec2 lo = glm::min(a, b) - glm::vec2(radius), hi = glm::max(a, b) + glm::vec2(radius);
    // Only the stroke's bounding box, cut to the grid, is searched; a stroke wholly outside leaves
    // an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
              y1 = std::min(height_ - 1, static_cast<int>(std::ceil(hi.y)));
    if (x0 > x1 || y0 > y1) return 0;
    const glm::vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float r2 = radius * radius;
    int wiped = 0;
    for (int y = y0; y <= y1; ++y) {
        std::uint8_t* row = &cells_[static_cast<size_t>(y) * width_];
        for (int x = x0; x <= x1; ++x) {
            // Skipped cells keep the returned number, and so erased_, from counting a cell twice.
            if (row[x] == 0) continue;
            const glm::vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point on the segment, as a fraction from a to b. From (0, 0) to (10, 0),
            // centre (12.5, 0.5) gives 1.25, cut to 1; the squared distance 6.5 is inside radius 3
            // but outside radius 2. A dot uses a itself and avoids dividing by zero.
            const float t = len2 > 0 ? std::clamp(((c.x - a.x) * ab.x + (c.y - a.y) * ab.y) / len2, 0.f, 1.f) : 0.f;
            const glm::vec2 d = c - (a + ab * t);
            if (d.x * d.x + d.y * d.y <= r2) {
                row[x] = 0;
                ++wiped;
            }
        }
    }
    if (wiped) {
        erased_ += wiped;
        ++version_;
    }
    return wiped;
}

}  // namespace rv
