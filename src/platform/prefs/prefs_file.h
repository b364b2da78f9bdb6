#pragma once
// The SQLite side of the preferences store: one table `prefs (key, type, value)`.
// Opening checks that the file really is a store; writes go through statements prepared once.
#include <string>
#include <string_view>
#include <utility>

#include "platform/prefs/prefs_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rv {

// The layout version this program writes under PRAGMA user_version. A store of a higher
// version comes from a newer game: it is read, never written.
inline constexpr int kPrefsVersion = 1;

enum class PrefsOpenStatus {
    Ok,       // open, checked and loaded
    Damaged,  // the file is there but is not a readable store; salvage and a new store are the cure
    Failed,   // the file could not be opened or made at all (permissions, a full disk, I/O)
    Busy,     // another program holds the store's lock; trying again later may work
    Newer,    // a sound store written by a newer version of the game
};

struct PrefsOpenResult {
    PrefsOpenResult() = default;
    PrefsOpenResult(PrefsOpenStatus s, std::string why, int skipped = 0)
        : status(s), reason(std::move(why)), skippedRows(skipped) {}
    PrefsOpenStatus status = PrefsOpenStatus::Failed;
    std::string reason;       // why, when not Ok
    int skippedRows = 0;      // rows of an unknown type or with a value that does not fit it
    std::string skippedKeys;  // the first few of them, quoted, for the log
    bool withoutLog = false;  // read-only: the file was read without its -wal log
};

class PrefsFile {
public:
    PrefsFile() = default;
    ~PrefsFile() { close(); }
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Opens or creates the file, checks it and fills `into` with every row. On any status
    // but Ok the file is closed again, so it can be renamed.
    // `busyWaitMs`: how long to wait for another program's lock while opening; later saves
    // wait only briefly, so a frame never stalls long on a lock.
    PrefsOpenResult open(const std::string& path, PrefsMap& into, int busyWaitMs = 3000);
    // Reads every row of a store that cannot be opened for writing (a read-only file or
    // folder, a full disk), writing nothing, and closes it again. When even SQLite's shared
    // memory file cannot be made, the file alone is read, without its unmerged log.
    PrefsOpenResult readOnly(const std::string& path, PrefsMap& into);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // One save: begin(), then clearAll()/upsert()/remove() in any mix, then commit().
    // On a false return the transaction is rolled back and lastError() says why.
    bool begin();
    bool clearAll();
    bool upsert(std::string_view key, const PrefValue& value);
    bool remove(std::string_view key);
    bool commit();
    void rollback();

    const std::string& lastError() const { return lastError_; }
    // Whether the last failed step failed on another program's lock (worth retrying soon).
    bool lastErrorWasBusy() const { return lastBusy_; }
    // The operating system's error number behind the last failed step (ENOSPC ...), or 0.
    int lastSystemError() const { return lastErrno_; }

    // Every row of the file at `path` that can still be read, by key from the front and then
    // from the back, so rows on both sides of a damaged page are kept. The file is opened
    // for writing (its log is replayed): pass a scratch copy, never the original. Rows
    // already in `into` stay; each key of `candidates` (an earlier copy's) is also looked up
    // on its own. Returns how many rows were added.
    static int salvage(const std::string& path, PrefsMap& into, const PrefsMap& candidates);

    // A consistent copy of the open store into a new file at `dest` (SQLite's backup), made
    // durable before it returns. False with `error` set.
    bool backupTo(const std::string& dest, std::string& error);

private:
    PrefsOpenResult check();
    PrefsOpenResult checkSchema();
    PrefsOpenResult load(PrefsMap& into);
    int userVersion();  // -1 when it cannot be read
    PrefsOpenResult fail(int code, std::string_view what);
    bool prepare();
    bool exec(const char* sql);
    bool step(sqlite3_stmt* stmt, std::string_view what);
    bool setError(std::string_view what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::string lastError_;
    bool lastBusy_ = false;
    int lastErrno_ = 0;
};

}  // namespace rv
