// Another program holding the store's lock: at the start it is waited for a few seconds; held
// longer, the game plays on and every later save tries again, writing what was played
// meanwhile as soon as the lock goes. Messages that say what they mean.
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "platform/prefs/prefs_store.h"
#include "prefs_support.h"

namespace rv {
namespace {

using test::QuietLog;
using test::rawSql;
using test::TempDir;
using namespace std::chrono_literals;

// A writer on a new file: the game's first open has to write (the log mode, the table).
struct Blocker {
    explicit Blocker(const std::string& path) {
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    void release() {
        if (!db) return;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    ~Blocker() { release(); }
    sqlite3* db = nullptr;
};

TEST(PrefsLock, ALockForHalfASecondAtTheStartIsWaitedFor) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page's build has no threads to let the lock go meanwhile";
#endif
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    Blocker blocker(path);
    std::thread later([&] {
        std::this_thread::sleep_for(500ms);
        blocker.release();
    });
    PrefsStore store;
    const bool opened = store.open(path, log.log);
    later.join();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(store.saveProblem().empty());
}

TEST(PrefsLock, ALongerLockIsTriedAgainAndWhatWasPlayedMeanwhileIsSaved) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    Blocker blocker(path);
    PrefsStore store;
    EXPECT_FALSE(store.open(path, log.log, 100));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(store.saveProblem().find("another program holds the save file"), std::string::npos)
        << store.saveProblem();
    store.setInt("TotalTaskDoneHouse 1-1", 23);
    EXPECT_FALSE(store.save());
    blocker.release();
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.saveProblem().empty());
    EXPECT_EQ(rawSql(path, "SELECT value FROM prefs WHERE key = 'TotalTaskDoneHouse 1-1'"), "23");
}

// A failing save shows a lasting problem until a save works again.
TEST(PrefsLock, ASaveBlockedLaterIsShownUntilItWorksAgain) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("Amount", 70);
    EXPECT_FALSE(store.save());
    EXPECT_NE(store.saveProblem().find("another program"), std::string::npos) << store.saveProblem();
    EXPECT_FALSE(store.save());
    EXPECT_EQ(log.errors.size(), 1u);  // logged once, not at every try
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.saveProblem().empty());
}

TEST(PrefsMessages, APathThatIsAFolderIsCalledOne) {
    TempDir dir;
    QuietLog log;
    std::filesystem::create_directories(dir.file("prefs.sqlite"));
    PrefsStore store;
    EXPECT_FALSE(store.open(dir.file("prefs.sqlite"), log.log));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("is a folder"), std::string::npos) << log.warnings[0];
    EXPECT_EQ(log.warnings[0].find("I/O"), std::string::npos);
}

TEST(PrefsMessages, SkippedRowsAreNamed) {
    TempDir dir;
    QuietLog log;
    const std::string path = dir.file("prefs.sqlite");
    {
        PrefsStore store;
        ASSERT_TRUE(store.open(path, log.log));
        store.setInt("good", 1);
        ASSERT_TRUE(store.save());
    }
    rawSql(path, "INSERT INTO prefs VALUES ('Amount', 'int', 'lots')");
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("\"Amount\""), std::string::npos) << log.warnings[0];
}

}  // namespace
}  // namespace rv
