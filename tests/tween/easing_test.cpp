// Ease curves at known points, their ends, and their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/tween/easing.h"

namespace rv::tween {
namespace {

struct Point {
    Ease ease;
    float t;
    float want;
};

// The wanted values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, InExpo
// at 0.5 is 2 to the power -5 = 0.03125, and OutBack mirrors InBack, 1 + 0.0876975.
TEST(Easing, CurvesAtKnownPoints) {
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InSine, 0.5f, 1.f - std::cos(0.25f * 3.14159265f)},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},                                       // dips below the start first
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 1.f / 2.75f, 1.f},  // the first landing
    };
    for (const auto& p : points) EXPECT_NEAR(ease(p.ease, p.t), p.want, 1e-5f) << easeName(p.ease) << " at " << p.t;
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndKnowsItsName) {
    // Walks the enum by number, so it relies on values without gaps from 0 up to InOutElastic; an
    // ease added after that one would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        const auto e = static_cast<Ease>(i);
        // The ends are compared exactly, since a tween has to land on its target and not merely
        // near it.
        EXPECT_EQ(ease(e, 0.f), 0.f) << easeName(e);
        EXPECT_EQ(ease(e, 1.f), 1.f) << easeName(e);
        EXPECT_NEAR(ease(e, 0.999f), 1.f, 0.05f) << easeName(e);  // no jump into the end value
        EXPECT_EQ(easeByName(easeName(e)), e) << easeName(e);
    }
}

TEST(Easing, SpringOvershootsThenSettlesExactly) {
    float peak = 0.f;
    // Samples the stretch where the curve runs past 1; the peak found is the highest sample, hence
    // the loose bound below.
    for (float t = 0.5f; t <= 0.8f; t += 0.01f) peak = std::max(peak, ease(Ease::Spring, t));
    EXPECT_GT(peak, 1.02f);
    EXPECT_NEAR(ease(Ease::Spring, 0.5f), 1.0510f, 1e-3f);
    EXPECT_EQ(ease(Ease::Spring, 1.f), 1.f);
}

TEST(Easing, NamesIgnoreLetterCase) {
    EXPECT_EQ(easeByName("EASEINOUTQUAD"), Ease::InOutQuad);
    EXPECT_EQ(easeByName("Spring"), Ease::Spring);
    EXPECT_EQ(easeByName("easeoutbounce"), Ease::OutBounce);
    // An unknown name gives an empty result, not some default curve, so the caller can tell it
    // apart.
    EXPECT_FALSE(easeByName("easeSideways"));
    EXPECT_EQ(loopTypeByName("PINGPONG"), LoopType::PingPong);
    EXPECT_EQ(loopTypeByName("loop"), LoopType::Loop);
    EXPECT_FALSE(loopTypeByName("forever"));
}

}  // namespace
}  // namespace rv::tween
