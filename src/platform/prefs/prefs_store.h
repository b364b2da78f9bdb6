#pragma once
// The game's key-value preferences: ints, floats and strings under string keys, kept in memory
// and written to a SQLite file only when save() is called.
//
// Reads and writes act on memory at once. save() writes everything changed since the previous
// save in one transaction, so a process killed between two saves loses only what came after the
// last one, and the file is never left half written. The owner calls save() on quit and when the
// window loses focus; the destructor does NOT save, so nothing reaches the disk behind the
// owner's back.
//
// A file that is not a readable store is renamed aside (see moveDamagedAside) with an error in
// the log and a new empty store starts; when no file can be made at all the store keeps working
// in memory. Either way the game starts. Not thread-safe: use it from one thread.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_file.h"
#include "platform/prefs/prefs_value.h"

namespace rv {

class Log;

class PrefsStore {
public:
    PrefsStore() = default;   // an empty store in memory until open()
    ~PrefsStore() = default;  // closes the file; unsaved changes are dropped on purpose
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates the file (and its folder) and loads every key, replacing what memory
    // held. True when the store is backed by the file afterwards (possibly a new one, after a
    // damaged file was moved aside); false when it runs in memory only. Problems go to `log`,
    // which must outlive the store.
    bool open(const std::string& path, Log& log);
    // Lets go of the file without saving; the values stay in memory.
    void close();
    bool isOpen() const { return file_.isOpen(); }
    // The path given to the last open() (empty before), whether or not it could be used.
    const std::string& path() const { return path_; }

    // A missing key, or one holding another type, reads as the default.
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;

    // A key holds one value; writing another type replaces it.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every key in byte order, and the value with its type, for listings such as "dump prefs".
    std::vector<std::string> keys() const;
    std::optional<PrefValue> value(std::string_view key) const;
    const PrefsMap& values() const { return values_; }

    // Writes the changes since the last save. True when the file now matches memory (also when
    // there was nothing to write); false when the store has no file or the write failed (logged;
    // the changes stay pending for the next save).
    bool save();
    // Whether memory holds changes that save() has not written yet.
    bool hasUnsavedChanges() const { return cleared_ || !dirty_.empty(); }

private:
    void put(std::string_view key, PrefValue value);
    bool writeChanges();
    // A read of another type than the key holds: one warning per key, naming it.
    void warnWrongType(std::string_view key, const char* wanted) const;

    PrefsMap values_;
    std::set<std::string, std::less<>> dirty_;  // keys to upsert, or to delete when gone from values_
    bool cleared_ = false;                      // deleteAll() since the last save
    PrefsFile file_;
    std::string path_;
    Log* log_ = nullptr;
    mutable std::set<std::string, std::less<>> wrongTypeWarned_;
};

}  // namespace rv
