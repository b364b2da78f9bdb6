// A file that is not a readable store has its bytes set aside, what can be read of it is
// kept and the rest comes from the newest earlier copy; the game always starts, in memory if
// it must.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>

#include <gmock/gmock.h>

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

// Puts a file that is no usable store at the store's path, opens a PrefsStore there and checks
// what is left on disk, in memory and in the log. The parameterised test runs one sequence over
// five kinds of damage: make the file, remember its bytes, open, compare the moved copy, then save
// and reopen the replacement. The plain tests cover repeated damage, the move helper called
// directly, and a path where no file can exist. Random content comes from a fixed seed, so a
// failing run repeats with the same bytes.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(rng() & 0xff);
    return out;
}

// A long game's store: progress keys and enough others to span many pages. The progress at
// the time of the earlier copy, and what was played after it.
constexpr int kCoinsThen = 1290, kCoinsNow = 1390;
constexpr int kDoneThen = 7, kDoneNow = 9;

void playedStore(const std::string& path) {
    QuietLog log;
    PrefsStore store;
    store.open(path, log.log);
    for (int i = 0; i < 600; ++i) store.setString("key" + std::to_string(1000 + i), std::string(100, 'v'));
    store.setInt("Amount", kCoinsThen);
    store.setInt("TotalTaskDoneHouse 1-1", kDoneThen);
    store.setString("House 1t_TD-1", "2/1/");
    store.keepGeneration();
    store.setInt("Amount", kCoinsNow);
    store.setInt("TotalTaskDoneHouse 1-1", kDoneNow);
    store.setString("Email Body0", "Thanks for the kitchen!");
    store.save();
}

void flipByte(const std::string& path, size_t at) {
    std::string bytes = readFile(path);
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ 0xff);
    writeFile(path, bytes);
}

// A log of another database, as a copy tool may leave beside a store.
void foreignLog(const std::string& path) {
    const std::string other = path + ".other";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE scores (points); "
                 "INSERT INTO scores VALUES (1)",
                 nullptr, nullptr, nullptr);
    writeFile(path + "-wal", readFile(other + "-wal"));  // copied while the other is still open
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    void (*spoil)(const std::string& path);
    const char* reasonHas;  // a word the logged reason must contain
    bool salvagesSome;      // rows of the damaged file itself are kept
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

// Whatever the damage, the player keeps everything up to the earlier copy or more, the
// original bytes are set aside unchanged, and one card says what happened.
TEST_P(DamagedStore, KeepsTheOriginalAndRestoresEverythingUpToTheEarlierCopy) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    playedStore(path);
    GetParam().spoil(path);
    const std::string original = readFile(path);
    const std::string originalLog = readFile(path + "-wal");

    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string& line = log.errors[0];
    EXPECT_NE(line.find(path), std::string::npos);
    EXPECT_NE(line.find(GetParam().reasonHas), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(store.startupCard().find("Your save was damaged; progress up to "), std::string::npos)
        << store.startupCard();
    if (GetParam().salvagesSome) {
        EXPECT_EQ(line.find(" 0 rows were salvaged"), std::string::npos) << line;
    }

    EXPECT_THAT(store.getInt("Amount"), ::testing::AnyOf(kCoinsThen, kCoinsNow));
    EXPECT_THAT(store.getInt("TotalTaskDoneHouse 1-1"), ::testing::AnyOf(kDoneThen, kDoneNow));
    EXPECT_EQ(store.getString("House 1t_TD-1"), "2/1/");
    EXPECT_GE(store.keys().size(), 603u);

    auto aside = dir.filesStartingWith("prefs.sqlite.damaged-");
    ASSERT_FALSE(aside.empty());
    std::sort(aside.begin(), aside.end());
    EXPECT_NE(line.find(aside[0]), std::string::npos);
    EXPECT_TRUE(readFile(aside[0]) == original);  // unchanged, byte for byte
    if (!originalLog.empty()) {
        EXPECT_TRUE(readFile(aside[0] + "-wal") == originalLog);
    }

    // The new store is sound and holds what was restored.
    store.setInt("fresh", 1);
    ASSERT_TRUE(store.save());
    PrefsStore reopened;
    ASSERT_TRUE(reopened.open(path, log.log));
    EXPECT_EQ(reopened.getInt("fresh"), 1);
    EXPECT_EQ(reopened.getInt("Amount"), store.getInt("Amount"));
    EXPECT_TRUE(reopened.startupCard().empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(DamageCase{"RandomBytes", [](const std::string& p) { writeFile(p, randomBytes(8192, 1)); },
                                 "not a database", false},
                      DamageCase{"OneByte", [](const std::string& p) { writeFile(p, "x"); }, "not a database", false},
                      DamageCase{"Emptied", [](const std::string& p) { writeFile(p, ""); }, "empty", false},
                      DamageCase{"TruncatedInTheMiddle",
                                 [](const std::string& p) {
                                     std::string b = readFile(p);
                                     writeFile(p, b.substr(0, b.size() / 2 + 1000));
                                 },
                                 "malformed", true},
                      DamageCase{"FlippedByteInPage4", [](const std::string& p) { flipByte(p, size_t{3} * 4096); },
                                 "integrity", true},
                      DamageCase{"ForeignLog", foreignLog, "scores", true},
                      DamageCase{"OtherSchema",
                                 [](const std::string& p) {
                                     writeFile(p, "");
                                     std::remove(p.c_str());
                                     rawSql(p, "CREATE TABLE scores (id INTEGER, points INTEGER)");
                                 },
                                 "scores", false},
                      DamageCase{"WrongColumns",
                                 [](const std::string& p) {
                                     std::remove(p.c_str());
                                     rawSql(p, "CREATE TABLE prefs (name TEXT, val)");
                                 },
                                 "columns (name, val)", false}),
    [](const auto& test) { return std::string(test.param.name); });

// Without any earlier copy a damaged store still lets the game start, on a new store, and
// the card says nothing could be restored.
TEST(PrefsDamage, WithoutAnEarlierCopyANewGameStartsAndSaysSo) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    writeFile(path, randomBytes(4096, 3));
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    EXPECT_TRUE(store.keys().empty());
    EXPECT_NE(store.startupCard().find("could not be restored"), std::string::npos);
}

TEST(PrefsDamage, AtMostThreeDamagedCopiesAreKeptTheNewest) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    std::string last;
    for (unsigned round = 0; round < 5; ++round) {
        last = randomBytes(4096, round + 10);
        writeFile(path, last);
        writeFile(path + "-wal", "log");
        PrefsStore store;
        EXPECT_TRUE(store.open(path, log.log));
    }
    auto aside = dir.filesStartingWith("prefs.sqlite.damaged-");
    EXPECT_EQ(aside.size(), 6u);  // three copies, each with its log
    // The copies' own names sort by age (a log's name sorts among them, so leave the logs out).
    std::vector<std::string> copies;
    std::copy_if(aside.begin(), aside.end(), std::back_inserter(copies),
                 [](const std::string& f) { return f.size() < 4 || f.compare(f.size() - 4, 4, "-wal") != 0; });
    std::sort(copies.begin(), copies.end());
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_TRUE(readFile(copies.back()) == last);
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
    // An ordinary file stands where the parent folder would be, so creating the folder fails
    // whatever permissions the test runs with.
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
