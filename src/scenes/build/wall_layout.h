#pragma once
// Cutting openings out of a wall: the wall is one rectangle along its line (from, to) and up
// (bottom, top); holes leave full-height columns between them and a piece below and above
// each hole. Plain numbers, so the cutting can be tested on its own.
#include <utility>
#include <vector>

namespace rv::scenes::build {

struct WallCut {
    float from = 0, to = 0;     // along the wall
    float bottom = 0, top = 0;  // up
    bool operator==(const WallCut&) const = default;
};

// The solid rectangles of the wall. Holes are clipped to the wall; empty pieces are left out.
std::vector<WallCut> cutWall(const WallCut& wall, std::vector<WallCut> holes);

// The stretches of [from, to] not covered by any gap (skirting boards stop at doorways).
std::vector<std::pair<float, float>> spansOutside(float from, float to, std::vector<std::pair<float, float>> gaps);

}  // namespace rv::scenes::build
