// The store's layout version: written by this program, and a store of a newer one (more
// columns, a higher version) is read and never written, moved aside or overwritten.
#include "platform/prefs/prefs_store.h"
#include "prefs_support.h"

namespace rv {
namespace {

using test::QuietLog;
using test::rawSql;
using test::readFile;
using test::TempDir;

void savedStore(const std::string& path) {
    QuietLog log;
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    store.setInt("Amount", 1290);
    store.setString("House 1t_TD-1", "2/1/");
    ASSERT_TRUE(store.save());
}

TEST(PrefsVersions, TheVersionIsWritten) {
    TempDir dir;
    savedStore(dir.file("prefs.sqlite"));
    EXPECT_EQ(rawSql(dir.file("prefs.sqlite"), "PRAGMA user_version"), "1");
}

// A newer game added a column: the three known ones are read by name, the rest ignored.
TEST(PrefsVersions, AnExtraColumnIsIgnored) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    savedStore(path);
    rawSql(path, "ALTER TABLE prefs ADD COLUMN updated_at INTEGER");
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    EXPECT_EQ(store.getInt("Amount"), 1290);
    store.setInt("Amount", 1300);
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(dir.filesStartingWith("prefs.sqlite.damaged-").empty());
}

TEST(PrefsVersions, ANewerStoreIsReadAndNeverWritten) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    savedStore(path);
    rawSql(path, "ALTER TABLE prefs ADD COLUMN updated_at INTEGER; PRAGMA user_version = 2");
    const std::string before = readFile(path);

    PrefsStore store;
    EXPECT_FALSE(store.open(path, log.log));
    EXPECT_TRUE(store.readOnlyNewer());
    EXPECT_EQ(store.getInt("Amount"), 1290);
    EXPECT_EQ(store.getString("House 1t_TD-1"), "2/1/");
    EXPECT_NE(store.startupCard().find("newer version"), std::string::npos);
    EXPECT_NE(store.saveProblem().find("newer version"), std::string::npos);
    store.setInt("Amount", 5);
    EXPECT_FALSE(store.save());
    store.autoSave();
    store.close();
    EXPECT_TRUE(readFile(path) == before);
    EXPECT_TRUE(dir.filesStartingWith("prefs.sqlite.damaged-").empty());
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(rawSql(path, "SELECT value FROM prefs WHERE key = 'Amount'"), "1290");
}

}  // namespace
}  // namespace rv
