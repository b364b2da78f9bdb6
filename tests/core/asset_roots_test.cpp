/*
 * Checks which folders rv::assetRoots returns, and in which order, for a program folder, a build
 * folder and a list of built-in asset folders. The tree cases lay out folders under a temporary
 * base, pass paths below it to assetRoots and compare the result relative to that base. The share
 * path holds the registered folder name, so the fixture registers its own facts before each case
 * and restores the earlier ones afterwards. The last case uses no tree and asks the running
 * process for its own folder.
 */
#include "platform/core/asset_roots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/app_facts.h"
#include "support/platform_marks.h"

namespace {

namespace fs = std::filesystem;

// A folder tree laid out as each case needs, made fresh per test.
struct AssetRootsTest : ::testing::Test {
    fs::path base;
    rv::AppFacts before;  // put back after, so tests that run later in this process see the neutral facts

    void SetUp() override {
        before = rv::appFacts();
        rv::AppFacts facts;
        facts.folderName = "some-game";
        rv::registerAppFacts(facts);
        // Test name and process id together keep cases that run in parallel processes out of each
        // other's folders.
        base = fs::temp_directory_path() /
               ("rv-asset-roots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // An earlier run that died before TearDown may have left this folder behind; a missing
        // path is no error here.
        fs::remove_all(base);
    }
    void TearDown() override {
        fs::remove_all(base);
        rv::registerAppFacts(before);
    }

    fs::path make(const std::string& rel) {
        fs::create_directories(base / rel);
        return base / rel;
    }
    // Keeps the order of the roots, which the cases compare, and writes forward slashes on every
    // platform: base/build/assets becomes "build/assets".
    std::vector<std::string> relative(const std::vector<fs::path>& roots) const {
        std::vector<std::string> out;
        out.reserve(roots.size());
        for (const auto& r : roots) out.push_back(fs::relative(r, base).generic_string());
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(AssetRootsTest, AProgramRunFromItsBuildTreeLooksBesideItselfThenInTheTree) {
    make("build/assets");
    make("src/assets");
    // build/assets is reachable twice, beside the program and through the built-in list.
    const auto roots = rv::assetRoots(base / "build", base / "build", {base / "build/assets", base / "src/assets"});
    EXPECT_EQ(relative(roots), (Names{"build/assets", "src/assets"})) << "the generated folder is listed once";
}

TEST_F(AssetRootsTest, AnInstalledProgramFindsItsShareFolderAndNeverTheBuildTree) {
    make("prefix/bin");
    make("prefix/share/some-game/assets");
    make("build/assets");
    make("src/assets");
    // Both tree folders exist, so only the program's place outside build can keep them out of the
    // result.
    const auto roots =
        rv::assetRoots(base / "prefix/bin", base / "build", {base / "build/assets", base / "src/assets"});
    EXPECT_EQ(relative(roots), (Names{"prefix/share/some-game/assets"}));
}

TEST_F(AssetRootsTest, AMovedProgramUsesTheAssetsBesideIt) {
    make("moved/assets");
    make("moved/../share/other-game/assets");  // another game's files are not ours
    make("build/assets");
    const auto roots = rv::assetRoots(base / "moved", base / "build", {base / "build/assets"});
    EXPECT_EQ(relative(roots), (Names{"moved/assets"}));
}

TEST_F(AssetRootsTest, WithoutAKnownExecutableTheBuiltInFoldersThatExistAreUsed) {
    make("packed/gen");
    // The empty path stands for an unknown executable; packed/missing is never made, so it must
    // drop out.
    const auto roots = rv::assetRoots({}, base / "build", {base / "packed/gen", base / "packed/missing"});
    EXPECT_EQ(relative(roots), (Names{"packed/gen"}));
}

TEST_F(AssetRootsTest, NothingFoundGivesNoFolders) {
    make("prefix/bin");
    EXPECT_TRUE(rv::assetRoots(base / "prefix/bin", base / "build", {base / "build/assets"}).empty());
}

TEST(AssetRoots, TheRunningProgramKnowsItsFolder) {
    RV_NEEDS_EXECUTABLE_FILE();
    const fs::path folder = rv::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
