// Every picture the game loads exists, decodes, has its size and the look its use needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "generated_assets.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace assetgen_test {
namespace {

struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> px;  // RGBA
    // Rows are stored top to bottom without padding, four bytes a pixel: in a picture 256 wide,
    // pixel (3, 2) starts at (2 * 256 + 3) * 4 = 2060. There is no range check, so x and y must
    // lie inside the picture.
    const unsigned char* at(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
};

// Asks stb for four channels whatever the file holds, so a picture stored without alpha comes out
// with alpha 255. The file's own channel count lands in n and is not used. On failure px stays
// empty.
bool load(const std::filesystem::path& file, Image& img) {
    int n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file.c_str(), &img.w, &img.h, &n, 4),
                                                         stbi_image_free);
    if (!data) return false;
    img.px.assign(data.get(), data.get() + size_t(img.w) * img.h * 4);
    return true;
}

// Sums the red, green and blue differences, giving 0 to 765. Alpha is left out; NineSliceTest adds
// it itself.
int channelDiff(const unsigned char* a, const unsigned char* b) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d += std::abs(int(a[k]) - int(b[k]));
    return d;
}

// Mean colour step between column x and column x + 1 (wrapping), or rows when vertical.
double lineStep(const Image& img, int i, bool vertical) {
    double sum = 0;
    int n = vertical ? img.w : img.h;
    for (int j = 0; j < n; ++j) {
        if (vertical) sum += channelDiff(img.at(j, i), img.at(j, (i + 1) % img.h));
        else sum += channelDiff(img.at(i, j), img.at((i + 1) % img.w, j));
    }
    return sum / n;
}

// The wrap-around seam is no worse than the roughest line-to-line step inside the picture.
void expectSeamless(const Image& img, const std::string& name) {
    for (bool vertical : {false, true}) {
        int n = vertical ? img.h : img.w;
        double worst = 0;
        // Stops one short of n so that the seam itself does not raise the limit it is held to.
        for (int i = 0; i + 1 < n; ++i) worst = std::max(worst, lineStep(img, i, vertical));
        // With a roughest inner step of 8 the seam may reach 8 * 1.25 + 1 = 11. The added 1 leaves
        // a little room in a flat picture, where worst is 0.
        EXPECT_LE(lineStep(img, n - 1, vertical), worst * 1.25 + 1.0)
            << name << (vertical ? " top and bottom" : " left and right") << " edges do not meet";
    }
}

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, DecodesWithItsSizeAndLook) {
    const Picture& p = GetParam();
    Image img;
    std::filesystem::path file = assetsDir() / (p.path + ".png");
    // Ends the test for this picture, as the checks below read pixels that a failed load does not
    // provide.
    ASSERT_TRUE(load(file, img)) << file << " is missing or not a PNG";
    EXPECT_EQ(img.w, p.width) << p.path;
    EXPECT_EQ(img.h, p.height) << p.path;
    int minA = 255, maxA = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            minA = std::min(minA, img.alpha(x, y));
            maxA = std::max(maxA, img.alpha(x, y));
        }
    // Applies to all looks, so even a decal or an overlay needs at least one pixel with alpha
    // above 200.
    EXPECT_GT(maxA, 200) << p.path << " has nothing visible";
    switch (p.look) {
        case Look::Icon:
            // The first element is spelled std::pair to give the list its type; the bare braces
            // after it convert to that.
            for (auto [x, y] : {std::pair{0, 0}, {img.w - 1, 0}, {0, img.h - 1}, {img.w - 1, img.h - 1}})
                EXPECT_EQ(img.alpha(x, y), 0) << p.path << " corner " << x << "," << y << " is not transparent";
            break;
        case Look::Opaque: EXPECT_EQ(minA, 255) << p.path; break;
        case Look::Tileable:
            EXPECT_EQ(minA, 255) << p.path;
            expectSeamless(img, p.path);
            break;
        case Look::Decal: {
            int edgeMax = 0;
            // One index walks all four sides at once, which relies on decals being square, as
            // those in expectedPictures() are.
            for (int i = 0; i < img.w; ++i)
                edgeMax = std::max(
                    {edgeMax, img.alpha(i, 0), img.alpha(i, img.h - 1), img.alpha(0, i), img.alpha(img.w - 1, i)});
            EXPECT_EQ(edgeMax, 0) << p.path << " does not fade out before its border";
            break;
        }
        case Look::Overlay:
            EXPECT_GT(minA, 0) << p.path << " has holes";
            EXPECT_LT(minA, 255) << p.path << " is not see-through anywhere";
            break;
        case Look::Any: break;
    }
}

// Test names may hold only letters, digits and underscores, so UI/Panel becomes UI_Panel. Two
// paths that differ only in the replaced characters would end up with the same name, which gtest
// rejects.
INSTANTIATE_TEST_SUITE_P(Generated, PictureTest, ::testing::ValuesIn(expectedPictures()),
                         [](const ::testing::TestParamInfo<Picture>& test) {
                             std::string n = test.param.path;
                             std::replace_if(
                                 n.begin(), n.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return n;
                         });

// A 9-slice sidecar holds "left bottom right top"; the part between the borders must be
// plain, or stretching it would show.
TEST(NineSliceTest, BordersFitAndTheCentreIsPlain) {
    for (const std::string& name : expectedNineSlices()) {
        Image img;
        // A failed ASSERT leaves the whole test, so the names after this one are not looked at.
        ASSERT_TRUE(load(assetsDir() / (name + ".png"), img)) << name;
        std::ifstream in(assetsDir() / (name + ".9.txt"));
        int l = -1, b = -1, r = -1, t = -1;
        in >> l >> b >> r >> t;
        // A missing sidecar, or one with fewer than four numbers, leaves the stream in a failed
        // state.
        ASSERT_TRUE(in) << name << ".9.txt must hold four numbers";
        // The strict sums keep at least one centre pixel, which makes the reference pixel below
        // valid. At a width of 128, borders of 64 and 64 are refused, while 63 and 64 leave one
        // column.
        ASSERT_TRUE(l > 0 && r > 0 && t >= 0 && b >= 0 && l + r < img.w && t + b < img.h) << name;
        const unsigned char* ref = img.at(l, t);
        int worst = 0;
        for (int y = t; y < img.h - b; ++y)
            for (int x = l; x < img.w - r; ++x)
                worst = std::max(worst, channelDiff(img.at(x, y), ref) + std::abs(img.alpha(x, y) - ref[3]));
        // The limit covers all four channels together: a pixel off by one in three of them passes,
        // one off by two in two of them does not.
        EXPECT_LE(worst, 3) << name << " centre is not one plain colour";
    }
}

TEST(GreetingsTest, FolderHoldsAtLeastFivePictures) {
    // Counts whatever .png files lie directly in the folder, under any name.
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(assetsDir() / "Greetings"))
        n += e.path().extension() == ".png";
    EXPECT_GE(n, 5);
}

}  // namespace
}  // namespace assetgen_test
