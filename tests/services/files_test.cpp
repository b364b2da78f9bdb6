/*
 * Checks the file helper against a real temporary folder: listing by pattern, writing, reading,
 * testing for existence and removing. The tests look past the return values at what is left on
 * disk, since a write has to replace its target as a whole and a failed one must leave the old
 * content and no extra files.
 */
#include "platform/services/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "services/temp_dir.h"
#include "support/platform_marks.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Files, ListMatchesPatternSortedByNameFilesOnly) {
    rvtest::TempDir tmp;
    rv::Files files;
    // The last two names must not match *.png: one has another extension, the other has no dot.
    for (const char* name : {"b.png", "a.png", "10-01-2025_09:00:00_screenshot.png", "c.jpg", "png"})
        ASSERT_TRUE(files.writeBytes(tmp / name, std::string_view("x")));
    // Its name matches the pattern, but it is a directory and must be left out. The file in sub
    // shows that listing does not go down into subfolders.
    fs::create_directory(tmp / "folder.png");
    fs::create_directory(tmp / "sub");
    ASSERT_TRUE(files.writeBytes(tmp / "sub" / "deep.png", std::string_view("x")));

    // The result holds full paths in name order, with the digit ahead of the letters.
    auto found = files.list(tmp.path(), "*.png");

    std::vector<std::string> expected = {(tmp / "10-01-2025_09:00:00_screenshot.png").string(),
                                         (tmp / "a.png").string(), (tmp / "b.png").string()};
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(files.list(tmp / "missing", "*").empty());
}

TEST(Files, WriteBytesReplacesByRenameAndLeavesNoTemporaryFile) {
    RV_NEEDS_HARD_LINKS();
    rvtest::TempDir tmp;
    rv::Files files;
    fs::path target = tmp / "shot.png";
    ASSERT_TRUE(files.writeBytes(target, std::string_view("old")));
    // A second name for the old file: writing in place would change what it reads too.
    fs::create_hard_link(target, tmp / "old-link");

    ASSERT_TRUE(files.writeBytes(target, std::string_view("new picture")));

    EXPECT_EQ(readText(target), "new picture");
    EXPECT_EQ(readText(tmp / "old-link"), "old");
    int entries = 0;
    for (auto& e : fs::directory_iterator(tmp.path())) (void)e, ++entries;
    // Just the target and the hard link: a leftover temporary file would make it three.
    EXPECT_EQ(entries, 2);
}

TEST(Files, FailedWriteKeepsTheOldContentAndLogs) {
    rvtest::TempDir tmp;
    rv::Log log;
    log.setEcho(false);
    rv::Files files(&log);
    // A folder with that name cannot be replaced by a file; the write must not leave debris.
    fs::create_directory(tmp / "busy");
    ASSERT_TRUE(files.writeBytes(tmp / "busy" / "keep", std::string_view("kept")));

    EXPECT_FALSE(files.writeBytes(tmp / "busy", std::string_view("new")));
    EXPECT_FALSE(files.writeBytes(tmp / "no-such-folder" / "f", std::string_view("new")));

    EXPECT_EQ(readText(tmp / "busy" / "keep"), "kept");
    // Looks for leftovers by name, after one write onto a directory and one into a folder that
    // does not exist. Each of them logs once, hence the two below.
    EXPECT_EQ(files.list(tmp.path(), "*tmp*").size(), 0u);
    EXPECT_EQ(log.count("files: cannot write"), 2);
}

TEST(Files, ReadExistsRemoveRoundTrip) {
    rvtest::TempDir tmp;
    rv::Files files;
    fs::path p = tmp / "bytes.bin";
    // Zero bytes, 255 and a newline would show up a text conversion or a stop at the first zero.
    std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 10};

    ASSERT_TRUE(files.writeBytes(p, bytes));
    EXPECT_TRUE(files.exists(p));
    EXPECT_EQ(files.readBytes(p), bytes);
    EXPECT_TRUE(files.remove(p));
    EXPECT_FALSE(files.exists(p));
    EXPECT_FALSE(files.remove(p));
    EXPECT_FALSE(files.readBytes(p).has_value());
}

}  // namespace
