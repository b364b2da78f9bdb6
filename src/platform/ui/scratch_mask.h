#pragma once
// The erase mask of a scratch surface: one byte per cell, 255 where the dirt is still there
// and 0 where it has been wiped off; row 0 is the bottom row. The count of wiped cells is kept
// as cells change, so the wiped fraction costs nothing to read. The version goes up with every
// change, for the renderer's texture copy.
#include <cstdint>
#include <vector>

#include <glm/fwd.hpp>

namespace rv {

class ScratchMask {
public:
    ScratchMask() { resize(256, 256); }
    ScratchMask(int width, int height) { resize(width, height); }

    // New size, all dirt again.
    void resize(int width, int height);
    void reset();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& bytes() const { return cells_; }
    std::uint64_t version() const { return version_; }
    bool erased(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x] == 0; }

    int erasedCount() const { return erased_; }
    int cellCount() const { return width_ * height_; }
    // 0 to 1; exactly 1 once every cell is wiped.
    float erasedFraction() const;

    // Wipes the cells whose centres lie within radius of the segment from a to b (cell units,
    // x to the right, y up, from the mask's lower-left corner). A dot when a == b. Returns the
    // number of cells newly wiped.
    int eraseStroke(glm::vec2 a, glm::vec2 b, float radius);
    void eraseAll();

private:
    int width_ = 0, height_ = 0;
    int erased_ = 0;
    std::vector<std::uint8_t> cells_;
    std::uint64_t version_ = 1;
};

}  // namespace rv
