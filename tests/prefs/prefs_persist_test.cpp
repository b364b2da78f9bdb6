// What save() writes, what it leaves alone, and what a reopened store sees.
#include "platform/prefs/prefs_store.h"
#include "prefs_support.h"

namespace rv {
namespace {

using test::QuietLog;
using test::rawSql;
using test::TempDir;

// Changes a store, saves or deliberately does not, and compares memory with what a second
// connection finds in the same file. Changes stay in memory until save(), so the tests read the
// disk both before and after it. The second view comes from another PrefsStore or from raw SQL,
// which can also plant rows or hold a lock. The folder and log belong to the fixture and outlive
// the stores, which are locals; whatever the extra stores log lands in the same lists that the
// tests count.
class PrefsPersist : public ::testing::Test {
protected:
    std::string path() const { return dir_.file("prefs.sqlite"); }
    // A second store on the same file: what a later run of the game would see.
    std::vector<std::string> keysOnDisk() {
        PrefsStore other;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(other.open(path(), log_.log));
        return other.keys();
    }
    TempDir dir_;
    QuietLog log_;
};

TEST_F(PrefsPersist, DeletesAndDeleteAllReachTheFileOnSave) {
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.path(), path());
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setString("c", "three");
    ASSERT_TRUE(store.save());

    store.deleteKey("b");
    // Deleting a key that does not exist is harmless and must not make the next save fail.
    store.deleteKey("never there");
    store.setFloat("d", 4.5f);
    EXPECT_FALSE(store.hasKey("b"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(keysOnDisk(), (std::vector<std::string>{"a", "c", "d"}));

    store.deleteAll();
    // Written after deleteAll() but before the save, so the save has to clear the old rows without
    // losing this one.
    store.setInt("e", 5);
    EXPECT_EQ(store.keys(), std::vector<std::string>{"e"});
    EXPECT_EQ(keysOnDisk(), (std::vector<std::string>{"a", "c", "d"}));  // not saved yet
    ASSERT_TRUE(store.save());
    EXPECT_EQ(keysOnDisk(), std::vector<std::string>{"e"});
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(PrefsPersist, DeleteThenRewriteInOneSaveKeepsTheNewValue) {
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    store.setInt("k", 1);
    ASSERT_TRUE(store.save());
    // Four changes to one key are pending for a single save, and the last one decides. If the
    // removals were applied after the writes, the key would be missing on reopening.
    store.deleteKey("k");
    store.setString("k", "back");
    store.deleteAll();
    store.setString("k", "again");
    ASSERT_TRUE(store.save());

    PrefsStore reopened;
    ASSERT_TRUE(reopened.open(path(), log_.log));
    EXPECT_EQ(reopened.getString("k"), "again");
    // The key began as an int, so getting the default here shows that the old value did not
    // survive beside the string.
    EXPECT_EQ(reopened.getInt("k", -1), -1);
}

TEST_F(PrefsPersist, TheDestructorDoesNotSave) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(path(), log_.log));
        store.setInt("saved", 1);
        ASSERT_TRUE(store.save());
        store.setInt("unsaved", 2);
        // Changes a key that is already on disk, so the reopened store tells the two apart: 1 is
        // the saved value, 99 the lost one.
        store.setInt("saved", 99);
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    EXPECT_EQ(store.getInt("saved"), 1);
    EXPECT_FALSE(store.hasKey("unsaved"));
}

// A save writes the keys changed since the last one and nothing else: a row added behind the
// store's back survives a save of an unrelated key.
TEST_F(PrefsPersist, SaveTouchesOnlyChangedKeys) {
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    store.setInt("mine", 1);
    ASSERT_TRUE(store.save());
    // INSERT produces no row, so the trailing SELECT supplies a result that tells success from an
    // "error: ..." string.
    ASSERT_EQ(rawSql(path(), "INSERT INTO prefs VALUES ('outside', 'int', 5); SELECT 'done'"), "done");
    store.setInt("mine", 2);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(rawSql(path(), "SELECT value FROM prefs WHERE key = 'outside'"), "5");
    EXPECT_EQ(rawSql(path(), "SELECT value FROM prefs WHERE key = 'mine'"), "2");
}

TEST_F(PrefsPersist, FailedSaveIsLoggedAndRetriedLater) {
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    store.setInt("k", 1);

    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &blocker), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the store's
    // save cannot begin its own write until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.save());
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_NE(log_.errors[0].find(path()), std::string::npos);
    EXPECT_TRUE(store.hasUnsavedChanges());

    // Nothing is set again before this call: the failed save must have kept its list of changes
    // for the retry to write "k".
    EXPECT_TRUE(store.save());
    EXPECT_EQ(keysOnDisk(), std::vector<std::string>{"k"});
}

TEST_F(PrefsPersist, OpenMakesMissingFoldersAndReplacesMemory) {
    const std::string nested = (dir_.path() / "a" / "b" / "prefs.sqlite").string();
    PrefsStore store;
    // Set while no file is open. Opening replaces the contents of memory with those of the file,
    // so this value is dropped, not merged.
    store.setInt("before open", 1);
    ASSERT_TRUE(store.open(nested, log_.log));
    EXPECT_FALSE(store.hasKey("before open"));
    EXPECT_TRUE(std::filesystem::exists(nested));
}

TEST_F(PrefsPersist, RowsThatDoNotFitTheirTypeAreSkippedWithAWarning) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(path(), log_.log));
        store.setInt("good", 1);
        ASSERT_TRUE(store.save());
    }
    // Three ways for a row to be unusable: a type name the store does not know, a number above the
    // int limit of 2,147,483,647, and text under the int type. The file is still a readable store,
    // so these rows cost one warning together and the good row loads.
    rawSql(path(),
           "INSERT INTO prefs VALUES ('odd type', 'bool', 1), ('too big', 'int', 5000000000), "
           "('text int', 'int', 'x')");
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    EXPECT_EQ(store.keys(), std::vector<std::string>{"good"});
    ASSERT_EQ(log_.warnings.size(), 1u);
    EXPECT_NE(log_.warnings[0].find("skipped 3 rows"), std::string::npos);
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(PrefsPersist, TheFileIsAPlainTableReadableFromOutside) {
    PrefsStore store;
    ASSERT_TRUE(store.open(path(), log_.log));
    store.setString("name", "Renovara");
    store.setFloat("volume", 0.75f);
    ASSERT_TRUE(store.save());
    // 0.75 is exact in binary, so its text form has no rounding digits to allow for.
    EXPECT_EQ(rawSql(path(), "SELECT type || '=' || value FROM prefs WHERE key = 'volume'"), "float=0.75");
    // WAL mode is recorded in the database file, which is why a separate connection sees it too.
    EXPECT_EQ(rawSql(path(), "PRAGMA journal_mode"), "wal");
}

}  // namespace
}  // namespace rv
