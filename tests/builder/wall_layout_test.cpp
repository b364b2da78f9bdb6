// Cutting openings out of a wall, and skirting that stops at doorways.
#include <gtest/gtest.h>

#include "scenes/build/wall_layout.h"

namespace rv::scenes::build {

// Hands holes to cutWall and gaps to spansOutside, and compares the returned lists exactly, order
// included. A WallCut reads from, to, bottom, top. This printer makes failures readable; it stays
// in the type's own namespace, outside the unnamed one, because GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const WallCut& c, std::ostream* os) {
    *os << "[" << c.from << "," << c.to << " x " << c.bottom << "," << c.top << "]";
}

namespace {

struct CutCase {
    const char* what;
    std::vector<WallCut> holes;
    std::vector<WallCut> pieces;
};

class Cutting : public testing::TestWithParam<CutCase> {};

TEST_P(Cutting, LeavesColumnsBetweenHolesAndPiecesBelowAndAbove) {
    const WallCut wall{0, 5, 0, 3};
    EXPECT_EQ(cutWall(wall, GetParam().holes), GetParam().pieces);
}

// Pieces run left to right, and under one hole the sill comes before the lintel, even when the
// holes are given out of order.
INSTANTIATE_TEST_SUITE_P(
    Walls, Cutting,
    testing::Values(
        CutCase{"no hole", {}, {{0, 5, 0, 3}}},
        CutCase{"a door: a lintel, no sill", {{1, 2, 0, 2}}, {{0, 1, 0, 3}, {1, 2, 2, 3}, {2, 5, 0, 3}}},
        CutCase{"a window: sill and lintel", {{1, 2, 1, 2}}, {{0, 1, 0, 3}, {1, 2, 0, 1}, {1, 2, 2, 3}, {2, 5, 0, 3}}},
        CutCase{"holes out of order",
                {{3, 4, 0, 2}, {1, 2, 1, 2}},
                {{0, 1, 0, 3}, {1, 2, 0, 1}, {1, 2, 2, 3}, {2, 3, 0, 3}, {3, 4, 2, 3}, {4, 5, 0, 3}}},
        CutCase{"a hole at the end, clipped to the wall", {{4, 6, 0, 3.5f}}, {{0, 4, 0, 3}}},
        CutCase{"a hole outside the wall", {{6, 7, 0, 2}}, {{0, 5, 0, 3}}}),
    [](const testing::TestParamInfo<CutCase>& i) {
        // GoogleTest allows only letters, digits and underscores here, and names must stay
        // distinct after the replacement.
        std::string n = i.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(Skirting, RunsOutsideTheGapsOnly) {
    using Spans = std::vector<std::pair<float, float>>;
    EXPECT_EQ(spansOutside(0, 5, {}), (Spans{{0, 5}}));
    EXPECT_EQ(spansOutside(0, 5, {{3, 4}, {1, 2}}), (Spans{{0, 1}, {2, 3}, {4, 5}}));
    // Gaps reaching past either end are clipped, leaving 1 to 4.5.
    EXPECT_EQ(spansOutside(0, 5, {{-1, 1}, {4.5f, 6}}), (Spans{{1, 4.5f}}));
    EXPECT_EQ(spansOutside(0, 5, {{-1, 6}}), Spans{});
}

}  // namespace
}  // namespace rv::scenes::build
