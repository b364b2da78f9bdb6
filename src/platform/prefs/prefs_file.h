#pragma once
// The SQLite side of the preferences store: one table `prefs (key, type, value)`.
// Opening checks that the file really is a store; writes go through statements prepared once.
#include <string>
#include <string_view>

#include "platform/prefs/prefs_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rv {

enum class PrefsOpenStatus {
    Ok,       // open, checked and loaded
    Damaged,  // the file is there but is not a readable store; moving it aside is the cure
    Failed,   // the file could not be opened or made at all (permissions, locks, I/O)
};

struct PrefsOpenResult {
    PrefsOpenStatus status = PrefsOpenStatus::Failed;
    std::string reason;   // why, when not Ok
    int skippedRows = 0;  // rows of an unknown type or with a value that does not fit it
};

class PrefsFile {
public:
    PrefsFile() = default;
    ~PrefsFile() { close(); }
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Opens or creates the file, checks it and fills `into` with every row. On any status
    // but Ok the file is closed again, so it can be renamed.
    PrefsOpenResult open(const std::string& path, PrefsMap& into);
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

private:
    PrefsOpenResult check();
    PrefsOpenResult checkSchema();
    PrefsOpenResult load(PrefsMap& into);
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
};

}  // namespace rv
