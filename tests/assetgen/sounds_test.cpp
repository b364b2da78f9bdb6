// Every sound is a clean mono 16-bit PCM clip near -3 dBFS; the music loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "generated_assets.h"
#include "wav_file.h"

namespace assetgen_test {
namespace {

void expectCleanClip(const WavFile& w, const std::string& name) {
    EXPECT_EQ(w.format, 1) << name << " is not PCM";
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << name;
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << name;
    ASSERT_FALSE(w.samples.empty()) << name;
    EXPECT_GT(rmsDb(w.samples, 0, w.samples.size()), -40) << name << " is silent";
    double peak = peakDb(w.samples);
    EXPECT_GT(peak, -4.5) << name << " is not normalised";
    EXPECT_LT(peak, -1.5) << name << " is too hot";
    EXPECT_LE(longestClipRun(w.samples), 1u) << name << " clips";
}

class EffectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EffectTest, IsShortCleanPcm) {
    std::string error;
    WavFile w = readWav(assetsDir() / (GetParam() + ".wav"), error);
    ASSERT_EQ(error, "") << GetParam();
    expectCleanClip(w, GetParam());
    EXPECT_GT(w.seconds(), 0.03) << GetParam();
    EXPECT_LT(w.seconds(), 3.0) << GetParam();
    // Starts and ends quietly, so no click at either end.
    EXPECT_LT(std::abs(int(w.samples.front())), 300) << GetParam();
    EXPECT_LT(std::abs(int(w.samples.back())), 300) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Generated, EffectTest, ::testing::ValuesIn(expectedEffects()),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                             std::string n = test.param;
                             std::replace_if(
                                 n.begin(), n.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return n;
                         });

TEST(MusicTest, LoopsSeamlesslyForHalfAMinute) {
    std::string error;
    auto file = assetsDir() / "Music/Background.wav";
    WavFile w = readWav(file, error);
    ASSERT_EQ(error, "");
    expectCleanClip(w, "Music/Background");
    EXPECT_GE(w.seconds(), 24.0);
    EXPECT_LE(w.seconds(), 40.0);
    EXPECT_LT(std::filesystem::file_size(file), 4u * 1024 * 1024);
    ASSERT_EQ(w.channels, 1);
    const auto& s = w.samples;
    // No fade at either end: the last half second is as loud as the first.
    size_t half = size_t(w.rate) / 2;
    EXPECT_NEAR(rmsDb(s, 0, half), rmsDb(s, s.size() - half, half), 6.0);
    // The jump from the last sample back to the first is an ordinary step, not a click.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
    int p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), 2 * p99);
}

}  // namespace
}  // namespace assetgen_test
