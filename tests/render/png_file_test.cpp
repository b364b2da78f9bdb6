// Writing a PNG: the picture goes through a fresh file of its own beside the target, so a link
// planted where a fixed temporary name would be never has its target written.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/render/image_codec.h"

namespace rv {
namespace {
namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PngFile, PlantedLinksAreNeverFollowed) {
    const fs::path dir = fs::temp_directory_path() / ("rv_png_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, dir / "shot.png.part");

    auto t = Texture2D::make("t", 2, 2);
    ASSERT_TRUE(writePngFile((dir / "shot.png").string(), *t));
    EXPECT_EQ(contents(victim), "keep me");
    EXPECT_EQ(contents(dir / "shot.png").substr(1, 3), "PNG");

    // A link under the target's own name is replaced, not written through.
    fs::create_symlink(victim, dir / "linked.png");
    ASSERT_TRUE(writePngFile((dir / "linked.png").string(), *t));
    EXPECT_EQ(contents(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir / "linked.png"));

    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 4) << "no temporary file is left behind";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rv
