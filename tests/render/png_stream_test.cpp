// A picture written a few rows at a time reads back as it was, whatever the steps.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/image_codec.h"
#include "platform/render/png_stream.h"

namespace rv {
namespace {

// Gradients, flat runs and noise: literals, short and long matches.
std::shared_ptr<Texture2D> picture(int w, int h) {
    auto t = Texture2D::make("Test", w, h, 0x000000ff);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = t->at(x, y);
            seed = seed * 1103515245u + 12345u;
            const bool noisy = (y / 7) % 3 == 0;
            p[0] = static_cast<std::uint8_t>(noisy ? seed >> 24 : x * 3);
            p[1] = static_cast<std::uint8_t>(x < w / 2 ? 200 : y);
            p[2] = static_cast<std::uint8_t>((x + y) / 5);
            p[3] = 255;
        }
    return t;
}

struct Case {
    int width, height, rows;
};

class PngStreamCase : public ::testing::TestWithParam<Case> {};

TEST_P(PngStreamCase, ReadsBackAsItWas) {
    const Case k = GetParam();
    auto t = picture(k.width, k.height);
    PngStream png(t);
    int steps = 0;
    while (!png.step(k.rows)) ++steps;
    EXPECT_EQ(steps, (k.height + k.rows - 1) / k.rows - 1);
    auto back = decodeImage(png.bytes());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, k.width);
    ASSERT_EQ(back->height, k.height);
    EXPECT_EQ(back->pixels, t->pixels);
    if (k.height >= 100) {  // the mix of the first rows, not noise alone
        EXPECT_LT(png.bytes().size(), t->pixels.size() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngStreamCase,
                         ::testing::Values(Case{512, 288, 48}, Case{512, 288, 1000}, Case{1, 1, 1}, Case{97, 13, 2},
                                           Case{700, 5, 1}));

TEST(PngStream, NothingToEncodeIsDoneAtOnceAndEmpty) {
    PngStream none(nullptr);
    EXPECT_TRUE(none.step(10));
    EXPECT_TRUE(none.bytes().empty());
}

}  // namespace
}  // namespace rv
