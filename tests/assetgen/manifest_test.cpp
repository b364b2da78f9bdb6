// manifest.txt names every generated file, sorted, and nothing that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "generated_assets.h"

namespace assetgen_test {
namespace {

// A manifest that cannot be opened gives an empty list, not an error, so the caller has to check
// for that. A newline at the very end adds no empty entry.
std::vector<std::string> readManifest() {
    std::ifstream in(assetsDir() / "manifest.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(ManifestTest, ListsEveryFileInTheFolderSorted) {
    std::vector<std::string> listed = readManifest();
    // Stops the test here, because an empty list would count as sorted and free of duplicates.
    ASSERT_FALSE(listed.empty()) << "no manifest in " << assetsDir();
    // The order is plain string order, not numeric: Promos/10Ad.png comes before Promos/2Ad.png.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    std::set<std::string> names(listed.begin(), listed.end());
    EXPECT_EQ(names.size(), listed.size()) << "duplicate lines";
    std::set<std::string> onDisk;
    for (const auto& e : std::filesystem::recursive_directory_iterator(assetsDir())) {
        if (!e.is_regular_file()) continue;
        // Gives a path relative to the folder with forward slashes, such as Tools/Mop.png, the
        // form the manifest lines must have.
        std::string rel = std::filesystem::relative(e.path(), assetsDir()).generic_string();
        // The build's own stamp file and the manifest itself are not resources.
        if (rel == "manifest.txt" || e.path().filename().string().front() == '.') continue;
        onDisk.insert(rel);
    }
    // Compared one way and then the other, so that each stray or missing name is reported by
    // itself.
    for (const std::string& f : onDisk) EXPECT_TRUE(names.count(f)) << f << " is in the folder but not listed";
    for (const std::string& f : names) EXPECT_TRUE(onDisk.count(f)) << f << " is listed but not in the folder";
}

TEST(ManifestTest, NamesEveryResourceTheGameLoads) {
    std::vector<std::string> listed = readManifest();
    std::set<std::string> names(listed.begin(), listed.end());
    // One picture path can need two lines: UI/Panel must be listed as UI/Panel.png and as
    // UI/Panel.9.txt.
    for (const Picture& p : expectedPictures()) EXPECT_TRUE(names.count(p.path + ".png")) << p.path;
    for (const std::string& n : expectedNineSlices()) EXPECT_TRUE(names.count(n + ".9.txt")) << n;
    for (const std::string& n : expectedEffects()) EXPECT_TRUE(names.count(n + ".wav")) << n;
    EXPECT_TRUE(names.count("Music/Background.wav"));
    EXPECT_TRUE(names.count("Sounds/Win Sound.wav")) << "the file name keeps its space";
}

}  // namespace
}  // namespace assetgen_test
