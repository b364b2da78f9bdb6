#include "platform/prefs/prefs_file.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

namespace rv {

namespace {

// value has no declared type, so SQLite stores what is bound without converting it, and readValue
// can check the storage class against type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
    "WITHOUT ROWID";

// The blob call comes before the size call, the order SQLite asks for. The explicit size keeps
// embedded zero bytes, and a null pointer reads as an empty string.
std::string columnBytes(sqlite3_stmt* stmt, int col) {
    const void* data = sqlite3_column_blob(stmt, col);
    int size = sqlite3_column_bytes(stmt, col);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

// Reads one row's value by its type name; false when the row does not fit its type.
bool readValue(sqlite3_stmt* stmt, std::string_view type, PrefValue& out) {
    int storage = sqlite3_column_type(stmt, 2);
    if (type == "int") {
        if (storage != SQLITE_INTEGER) return false;
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        // 2147483648 is refused rather than wrapped; load() then counts the row as skipped.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (type == "float") {
        // SQLite turns a NaN into NULL when it is bound, so NULL reads back as NaN.
        if (storage == SQLITE_NULL) out = std::numeric_limits<float>::quiet_NaN();
        else if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
            out = static_cast<float>(sqlite3_column_double(stmt, 2));
        else return false;
        return true;
    }
    if (type == "string") {
        if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return false;
        out = columnBytes(stmt, 2);
        return true;
    }
    return false;
}

// Whether the folder of the open store has (nearly) no room left, or files may not grow.
bool noRoomFor(sqlite3* db) {
#ifndef __EMSCRIPTEN__
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
#endif
    const char* file = sqlite3_db_filename(db, "main");
    struct statvfs fs {};
    if (!file || statvfs(file, &fs) != 0) return false;
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < 1024ull * 1024ull;
}

}  // namespace

PrefsOpenResult PrefsFile::fail(int code, std::string_view what) {
    PrefsOpenResult r;
    int primary = code & 0xff;
    r.status = (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? PrefsOpenStatus::Damaged
               : (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)  ? PrefsOpenStatus::Busy
                                                                       : PrefsOpenStatus::Failed;
    r.reason = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    if (db_ && primary != SQLITE_FULL &&
        (code == SQLITE_IOERR_WRITE || sqlite3_extended_errcode(db_) == SQLITE_IOERR_WRITE) && noRoomFor(db_))
        r.reason += " (the disk is full)";
    close();
    return r;
}

PrefsOpenResult PrefsFile::open(const std::string& path, PrefsMap& into, int busyWaitMs) {
    close();
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open the file");
    sqlite3_extended_result_codes(db_, 1);
    // Another program (a backup tool, a look from outside) may hold the lock for a while.
    sqlite3_busy_timeout(db_, busyWaitMs);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        close();
        return {PrefsOpenStatus::Failed, "the file is read-only", 0};
    }

    PrefsOpenResult r = check();
    if (r.status != PrefsOpenStatus::Ok) return r;
    // Nothing is written before the file has proved to be a store, so a file moved aside
    // keeps the bytes it had.
    r = checkSchema();
    if (r.status != PrefsOpenStatus::Ok) return r;
    const int version = userVersion();
    if (version < 0) return fail(sqlite3_errcode(db_), "cannot read the store's version");
    if (version > kPrefsVersion) {
        close();
        return {PrefsOpenStatus::Newer,
                "it was written by a newer version of the game (layout " + std::to_string(version) +
                    ", this one knows " + std::to_string(kPrefsVersion) + ")",
                0};
    }
    // WAL with synchronous=FULL: a commit is atomic, survives the process being killed and,
    // once save() returns, a power cut too (the log is synced at every commit).
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL"))
        return fail(sqlite3_errcode(db_), "cannot set the journal mode");
    if (!exec(kCreateTable)) return fail(sqlite3_errcode(db_), "cannot create the prefs table");
    if (version < kPrefsVersion && !exec(("PRAGMA user_version=" + std::to_string(kPrefsVersion)).c_str()))
        return fail(sqlite3_errcode(db_), "cannot write the store's version");
    if (!prepare()) return fail(sqlite3_errcode(db_), "cannot prepare statements");
    r = load(into);
    // A save waits only a moment for a lock; a failed one is tried again later.
    if (db_) sqlite3_busy_timeout(db_, 20);
    return r;
}

int PrefsFile::salvage(const std::string& path, PrefsMap& into, const PrefsMap& candidates) {
    sqlite3* db = nullptr;
    int added = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A cut-off file claims more pages than it has; this lets SQLite read the ones there.
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key ASC",
                                "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) break;
            PrefValue value;
            // Stops at the first row that cannot be read: the damaged page.
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                if (!type || !readValue(st, type, value)) continue;
                if (into.emplace(columnBytes(st, 0), std::move(value)).second) ++added;
            }
            sqlite3_finalize(st);
        }
        // A damaged page cuts a scan short; a lookup of one key takes one path down the tree
        // and may still reach rows beyond it.
        sqlite3_stmt* one = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs WHERE key = ?1", -1, &one, nullptr) ==
            SQLITE_OK) {
            PrefValue value;
            for (const auto& kv : candidates) {
                if (into.count(kv.first)) continue;
                sqlite3_bind_text(one, 1, kv.first.data(), static_cast<int>(kv.first.size()), SQLITE_STATIC);
                if (sqlite3_step(one) == SQLITE_ROW) {
                    auto type = reinterpret_cast<const char*>(sqlite3_column_text(one, 1));
                    if (type && readValue(one, type, value) && into.emplace(kv.first, std::move(value)).second) ++added;
                }
                sqlite3_reset(one);
            }
        }
        sqlite3_finalize(one);
    }
    sqlite3_close(db);
    return added;
}

int PrefsFile::userVersion() {
    sqlite3_stmt* st = nullptr;
    int v = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return v;
}

bool PrefsFile::backupTo(const std::string& dest, std::string& error) {
    if (!db_) {
        error = "the store is not open";
        return false;
    }
    sqlite3* out = nullptr;
    int rc = sqlite3_open_v2(dest.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_exec(out, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_backup* b = sqlite3_backup_init(out, "main", db_, "main");
        if (b) {
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            // A copy is one plain file: it is read later without leaving a log beside it.
            if (rc == SQLITE_OK) rc = sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        } else {
            rc = sqlite3_errcode(out);
        }
    }
    if (rc != SQLITE_OK)
        error = "cannot copy the store to " + dest + ": " + (out ? sqlite3_errmsg(out) : sqlite3_errstr(rc));
    sqlite3_close(out);
    return rc == SQLITE_OK;
}

PrefsOpenResult PrefsFile::readOnly(const std::string& path, PrefsMap& into) {
    // The path goes into a URI: escape what a URI would read otherwise.
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            uri += hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    PrefsOpenResult r{PrefsOpenStatus::Failed, "not tried", 0};
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        r.withoutLog = std::string_view(mode) == "?immutable=1";
        close();
        const int rc = sqlite3_open_v2((uri + mode).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            r = fail(rc, "cannot open the file");
            continue;
        }
        sqlite3_extended_result_codes(db_, 1);
        r = check();
        if (r.status == PrefsOpenStatus::Ok) r = checkSchema();
        if (r.status == PrefsOpenStatus::Ok) {
            // A store that never got its table reads as empty.
            sqlite3_stmt* st = nullptr;
            bool table = false;
            if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st,
                                   nullptr) == SQLITE_OK)
                table = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
            const bool withoutLog = r.withoutLog;
            if (table) r = load(into);
            else into.clear();
            r.withoutLog = withoutLog;
        }
        if (r.status == PrefsOpenStatus::Ok) break;
    }
    close();
    return r;
}

PrefsOpenResult PrefsFile::check() {
    sqlite3_stmt* stmt = nullptr;
    // The first statement is where a file that is not a database shows itself (SQLITE_NOTADB).
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the file");
    rc = sqlite3_step(stmt);
    std::string first = rc == SQLITE_ROW ? columnBytes(stmt, 0) : std::string();
    // Finalized before any close(), since sqlite3_close refuses while a statement is open; first
    // is a copy, so it outlives the statement.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, "integrity check failed");
    if (rc == SQLITE_ROW && first != "ok") {
        std::replace(first.begin(), first.end(), '\n', ' ');  // one log line
        close();
        return {PrefsOpenStatus::Damaged, "integrity check failed: " + first, 0};
    }
    return {PrefsOpenStatus::Ok, {}, 0};
}

PrefsOpenResult PrefsFile::checkSchema() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the schema");
    bool hasPrefs = false;
    std::string other;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string name = columnBytes(stmt, 0);
        if (name == "prefs") hasPrefs = true;
        else if (other.empty()) other = name;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return fail(rc, "cannot read the schema");

    if (!hasPrefs) {
        // An empty database is a new store; one holding something else is not ours to fill.
        if (!other.empty()) {
            close();
            return {PrefsOpenStatus::Damaged, "it holds a table '" + other + "' and no prefs table", 0};
        }
        return {PrefsOpenStatus::Ok, {}, 0};
    }

    rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the prefs table");
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        columns.push_back(columnBytes(stmt, 1));
        if (columns.back() == "key" && sqlite3_column_int(stmt, 5) == 1) keyIsPrimary = true;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return fail(rc, "cannot read the prefs table");
    // The three columns are read by name; a newer game may have added others beside them.
    const auto has = [&](const char* name) { return std::find(columns.begin(), columns.end(), name) != columns.end(); };
    if (!has("key") || !has("type") || !has("value") || !keyIsPrimary) {
        std::string list;
        for (const auto& c : columns) list += (list.empty() ? "" : ", ") + c;
        close();
        return {PrefsOpenStatus::Damaged,
                "the prefs table has the columns (" + list + "), not (key, type, value) keyed by key", 0};
    }
    return {PrefsOpenStatus::Ok, {}, 0};
}

PrefsOpenResult PrefsFile::load(PrefsMap& into) {
    into.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs ORDER BY key", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the prefs table");
    PrefsOpenResult r{PrefsOpenStatus::Ok, {}, 0};
    PrefValue value;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (!type || !readValue(stmt, type, value)) {
            if (++r.skippedRows <= 3)
                r.skippedKeys += (r.skippedKeys.empty() ? "\"" : ", \"") + columnBytes(stmt, 0) + "\"";
            continue;
        }
        // Rows come in key order, so each one goes at the end.
        into.emplace_hint(into.end(), columnBytes(stmt, 0), std::move(value));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        into.clear();
        return fail(rc, "cannot read the prefs table");
    }
    return r;
}

// BEGIN IMMEDIATE takes the write lock at the start, so another writer shows up in begin() rather
// than halfway through a save. If one statement fails to prepare, open() calls fail(), whose
// close() finalizes the ones already made.
bool PrefsFile::prepare() {
    struct Item {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Item items[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&upsert_,
         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    for (const auto& item : items)
        if (sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.stmt, nullptr) != SQLITE_OK)
            return false;
    return true;
}

// Statements go first, because sqlite3_close leaves the connection open while one remains.
// Finalizing null does nothing, so repeated calls are fine.
void PrefsFile::close() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &upsert_, &remove_, &clear_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsFile::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PrefsFile::setError(std::string_view what) {
    const int primary = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_MISUSE;
    lastBusy_ = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    lastErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    // SQLite does not always keep the system's reason for a failed write: a write that cannot
    // go on where the disk (or the file-size limit) leaves no room is a full disk.
    if (lastErrno_ == 0 && db_ && sqlite3_extended_errcode(db_) == SQLITE_IOERR_WRITE && noRoomFor(db_))
        lastErrno_ = ENOSPC;
    lastError_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "the file is not open");
    if (lastErrno_ != 0) lastError_ += std::string(" (") + std::strerror(lastErrno_) + ")";
    return false;
}

// The error is recorded before the reset, and the reset readies the statement for its next use
// whatever the outcome.
bool PrefsFile::step(sqlite3_stmt* stmt, std::string_view what) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) setError(what);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

// clearAll(), upsert(), remove() and commit() do not test db_ and rely on a begin() that returned
// true.
bool PrefsFile::begin() {
    if (!db_) return setError("cannot save");
    return step(begin_, "cannot begin the save");
}

bool PrefsFile::clearAll() { return step(clear_, "cannot clear the table"); }

// SQLITE_STATIC makes SQLite use the caller's bytes without copying them, which works because the
// statement runs before this call returns. The type name must be one readValue knows, or the row
// is skipped at the next load.
bool PrefsFile::upsert(std::string_view key, const PrefValue& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, prefTypeName(prefTypeOf(value)), -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // A float fits a double exactly, so ordinary values come back unchanged.
        if (std::isnan(*f)) sqlite3_bind_null(upsert_, 3);
        else sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return step(upsert_, "cannot write a key");
}

// Deleting an absent key still ends in SQLITE_DONE and counts as success.
bool PrefsFile::remove(std::string_view key) {
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return step(remove_, "cannot delete a key");
}

bool PrefsFile::commit() { return step(commit_, "cannot commit the save"); }

// Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is then on
// again and a second ROLLBACK would fail.
void PrefsFile::rollback() {
    if (db_ && !sqlite3_get_autocommit(db_)) exec("ROLLBACK");
}

}  // namespace rv
