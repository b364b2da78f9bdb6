// A file that is not a readable store is moved aside and a new store starts; the game always
// starts, in memory if it must.
#include <algorithm>
#include <random>

#include "platform/prefs/prefs_recovery.h"
#include "platform/prefs/prefs_store.h"
#include "prefs_support.h"

namespace rv {
namespace {

using test::QuietLog;
using test::rawSql;
using test::readFile;
using test::TempDir;
using test::writeFile;

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(rng() & 0xff);
    return out;
}

// Fills a real store with enough rows to span many pages, then writes garbage over the middle.
void spoilPages(const std::string& path) {
    {
        QuietLog log;
        PrefsStore store;
        store.open(path, log.log);
        for (int i = 0; i < 2000; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
        store.save();
    }
    std::string bytes = readFile(path);
    std::string junk = randomBytes(size_t{3} * 4096, 7);
    bytes.replace(bytes.size() / 2 / 4096 * 4096, junk.size(), junk);
    writeFile(path, bytes);
}

struct DamageCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* reasonHas;  // a word the logged reason must contain
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideAndANewStoreStarts) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    GetParam().make(path);
    const std::string original = readFile(path);

    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    EXPECT_TRUE(store.keys().empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos);
    EXPECT_NE(log.errors[0].find(GetParam().reasonHas), std::string::npos) << log.errors[0];
    EXPECT_EQ(log.errors[0].find('\n'), std::string::npos);

    auto aside = dir.filesStartingWith("prefs.sqlite.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log.errors[0].find(aside[0]), std::string::npos);
    EXPECT_TRUE(readFile(aside[0]) == original);  // unchanged, byte for byte

    store.setInt("fresh", 1);
    ASSERT_TRUE(store.save());
    PrefsStore reopened;
    ASSERT_TRUE(reopened.open(path, log.log));
    EXPECT_EQ(reopened.keys(), std::vector<std::string>{"fresh"});
    EXPECT_EQ(log.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(
        DamageCase{"RandomBytes", [](const std::string& p) { writeFile(p, randomBytes(8192, 1)); }, "not a database"},
        DamageCase{"ShortGarbage", [](const std::string& p) { writeFile(p, "hello"); }, "not a database"},
        DamageCase{"OtherSchema",
                   [](const std::string& p) { rawSql(p, "CREATE TABLE scores (id INTEGER, points INTEGER)"); },
                   "scores"},
        DamageCase{"WrongColumns", [](const std::string& p) { rawSql(p, "CREATE TABLE prefs (name TEXT, val)"); },
                   "columns (name, val)"},
        DamageCase{"CorruptPages", spoilPages, "integrity check"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrefsDamage, EachDamagedCopyIsKept) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    for (unsigned round = 0; round < 3; ++round) {
        writeFile(path, randomBytes(4096, round + 10));
        PrefsStore store;
        EXPECT_TRUE(store.open(path, log.log));
    }
    EXPECT_EQ(dir.filesStartingWith("prefs.sqlite.damaged-").size(), 3u);
}

// A log left next to a damaged file must not be replayed into the new store, so it moves too.
TEST(PrefsDamage, CompanionFilesMoveWithTheDamagedFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    writeFile(path, "main");
    writeFile(path + "-wal", "wal");
    writeFile(path + "-journal", "journal");
    std::string error;
    const std::string aside = setDamagedAside(path, snapshotStore(path), error);
    ASSERT_FALSE(aside.empty()) << error;
    EXPECT_EQ(readFile(aside), "main");
    EXPECT_EQ(readFile(aside + "-wal"), "wal");
    EXPECT_EQ(readFile(aside + "-journal"), "journal");
    EXPECT_EQ(dir.filesStartingWith("prefs.sqlite").size(), 3u);  // nothing left under the old name
    // -shm is only SQLite's index of the log: it is not kept

    writeFile(path, "again");
    const std::string second = setDamagedAside(path, snapshotStore(path), error);
    EXPECT_NE(second, aside);
    EXPECT_EQ(readFile(aside), "main");
}

TEST(PrefsDamage, WithoutAWritableFolderTheStoreWorksInMemory) {
    TempDir dir;
    QuietLog log;
    writeFile(dir.file("not a folder"), "x");
    const std::string path = dir.file("not a folder") + "/prefs.sqlite";
    PrefsStore store;
    EXPECT_FALSE(store.open(path, log.log));
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.path(), path);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(path), std::string::npos);
    EXPECT_NE(log.warnings[0].find("progress will not be saved"), std::string::npos);

    store.setInt("k", 5);
    EXPECT_EQ(store.getInt("k"), 5);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(log.warnings.size(), 1u);  // saving without a file is not logged every time
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace rv
