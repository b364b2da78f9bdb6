#pragma once
// The game's key-value preferences: ints, floats and strings under string keys, kept in memory
// and written to a SQLite file when save() (or autoSave()) is called.
//
// Reads and writes act on memory at once. save() writes everything changed since the previous
// save in one durable transaction, so a process killed or a power cut between two saves loses
// only what came after the last one, and the file is never left half written. The owner calls
// autoSave() after every frame, so every change of value reaches the disk at once; the
// destructor does NOT save, so nothing reaches the disk behind the owner's back.
//
// A file that is not a readable store has its original bytes set aside, every row that can
// still be read is kept and what is missing comes from the newest generation (an earlier copy
// kept beside the store); the player is told in one card (startupCard()). A store of a newer
// version is read and never written. A store another program holds locked, or one that cannot
// be written, runs on in memory and is tried again at every later save; saveProblem() says why
// saving does not work while it does not. Either way the game starts. Not thread-safe.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/prefs_file.h"
#include "platform/prefs/prefs_recovery.h"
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
    bool open(const std::string& path, Log& log, int busyWaitMs = 3000);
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
    // Saves when there is something to save; called once a frame. After a failed save it lets
    // about a second of frames pass before the next try, so a lock or a full disk does not
    // cost every frame.
    void autoSave();
    static constexpr int kRetryFrames = 60;

    // Saves, then copies the store into a new newest generation (after a clean start and each
    // finished house). False when the store has no file or the copy failed (logged).
    bool keepGeneration();
    // Writes a copy of the progress to `dest` (a store of its own). False with `error` set.
    bool exportTo(const std::string& dest, std::string& error);
    // Reads `source` as a damaged store is read (checked, rows that do not fit skipped; a store
    // of a newer version or one that is not sound is refused). On success `into` holds its
    // values and `summary` what was read.
    static bool readImport(const std::string& source, PrefsMap& into, std::string& error);
    // Keeps the current progress as a generation, then makes `values` the whole store and saves.
    bool replaceWith(const PrefsMap& values);

    // The one card the player should see about this start (a damaged store restored, a store of
    // a newer version), or empty; takeStartupCard() empties it once shown.
    const std::string& startupCard() const { return card_; }
    std::string takeStartupCard() { return std::exchange(card_, {}); }
    // Why progress is not being saved right now, for a lasting notice; empty while saving works.
    const std::string& saveProblem() const { return problem_; }
    // A store of a newer version, read only.
    bool readOnlyNewer() const { return newer_; }

private:
    void put(std::string_view key, PrefValue value);
    bool writeChanges();
    // After a failed open: whether the file can be used now; the changes made meanwhile are
    // kept over what the file holds.
    bool tryReopen();
    bool recoverDamaged(const StoreSnapshot& snap, const std::string& reason);
    void openedReadOnly(const PrefsOpenResult& r, bool existed);
    // A read of another type than the key holds: one warning per key, naming it.
    void warnWrongType(std::string_view key, const char* wanted) const;

    PrefsMap values_;
    std::set<std::string, std::less<>> dirty_;  // keys to upsert, or to delete when gone from values_
    bool cleared_ = false;                      // deleteAll() since the last save
    PrefsFile file_;
    std::string path_;
    Log* log_ = nullptr;
    mutable std::set<std::string, std::less<>> wrongTypeWarned_;
    bool reopenPending_ = false;  // the open failed (a lock, a full disk): try again at saves
    bool newer_ = false;
    std::string card_;
    std::string problem_;
    std::string loggedProblem_;  // a failing save is logged once per kind of failure
    int retryIn_ = 0;            // autoSave() calls to let pass before the next try
};

}  // namespace rv
