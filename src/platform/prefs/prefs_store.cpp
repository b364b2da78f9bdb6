/*
 * Serves reads and writes from a map in memory and marks the keys that changed, so that a save
 * sends just those to the file. Opening sorts the file into a few states: writable, damaged and
 * rebuilt, newer and left alone, or unavailable and retried. save() reopens an unavailable file
 * before it writes, and autoSave() adds the pause between tries. A save drops its marks only after
 * the commit, so a failed write can be repeated in full.
 */
#include "platform/prefs/prefs_store.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/prefs_generations.h"
#include "platform/prefs/prefs_recovery.h"

namespace rv {

namespace {

// Gives null both for a missing key and for a value of another type. The getters tell the two
// apart with a count() before they warn.
template <typename T>
const T* find(const PrefsMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// What a failed open or save means for the player, in a few words.
std::string plainWhy(const std::string& reason) {
    // Looks for fragments of the message text, and the first match wins: a message with both
    // "full" and "locked" is told as a full disk.
    if (reason.find("full") != std::string::npos) return "the disk is full";
    if (reason.find("read-only") != std::string::npos || reason.find("readonly") != std::string::npos ||
        reason.find("unable to open") != std::string::npos || reason.find("cannot open") != std::string::npos)
        return "the save folder cannot be written";
    if (reason.find("locked") != std::string::npos || reason.find("busy") != std::string::npos)
        return "another program holds the save file";
    return "the save file cannot be written";
}

}  // namespace

bool PrefsStore::open(const std::string& path, Log& log, int busyWaitMs) {
    file_.close();
    log_ = &log;
    path_ = path;
    values_.clear();
    dirty_.clear();
    cleared_ = false;
    reopenPending_ = false;
    newer_ = false;
    card_.clear();
    problem_.clear();
    loggedProblem_.clear();

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // This return leaves reopenPending_ false and the file closed, so later saves fail at once and
    // autoSave() does not keep trying.
    if (std::filesystem::is_directory(path, ec)) {
        problem_ = "Progress is not being saved: a folder stands where the save file belongs";
        log.warning("prefs: " + path + " is a folder, not a store file; progress will not be saved this time");
        return false;
    }

    // The bytes as they lie, before a connection can replay or merge a log into them.
    const StoreSnapshot snap = snapshotStore(path);
    PrefsOpenResult r;
    // Both checks come before any connection. SQLite takes an empty file for a new database, so
    // without the second one a store cut to zero bytes would open as a fresh game although earlier
    // copies exist. An empty file with no earlier copy goes on to the normal open.
    if (snap.exists && !snap.main.empty() && !looksLikeStore(snap.main))
        r = {PrefsOpenStatus::Damaged, "it is not a database (its first bytes are not a store's)", 0};
    else if (snap.exists && snap.main.empty() && hasGeneration(path))
        r = {PrefsOpenStatus::Damaged, "it is empty while earlier copies of it exist", 0};
    else r = file_.open(path, values_, busyWaitMs);

    switch (r.status) {
        case PrefsOpenStatus::Ok: break;
        case PrefsOpenStatus::Damaged: return recoverDamaged(snap, r.reason);
        case PrefsOpenStatus::Newer: {
            values_.clear();
            const PrefsOpenResult read = file_.readOnly(path, values_);
            if (read.status != PrefsOpenStatus::Ok) values_.clear();
            // From here save() and autoSave() turn back at their first test, until another open()
            // resets the flag.
            newer_ = true;
            card_ =
                "This save comes from a newer version of the game. It is kept as it is, and what you play "
                "here will not be saved.";
            problem_ = "Progress is not being saved: the save is from a newer version of the game";
            log.warning("prefs: " + path + " was not opened for writing: " + r.reason +
                        "; it is read and left as it is, and progress will not be saved this time");
            return false;
        }
        case PrefsOpenStatus::Busy:
        case PrefsOpenStatus::Failed: openedReadOnly(r, snap.exists); return false;
    }
    // Skipped rows do not fail the open; the store stays writable and the log names the keys.
    if (r.skippedRows > 0)
        log.warning("prefs: skipped " + std::to_string(r.skippedRows) + " rows of " + path + " (" + r.skippedKeys +
                    (r.skippedRows > 3 ? ", ..." : "") + ") whose value does not fit its type");
    return true;
}

void PrefsStore::openedReadOnly(const PrefsOpenResult& r, bool existed) {
    // A lock, a read-only file or folder, a full disk: play on with what the file holds, leave
    // the file as it is and try again at every save.
    values_.clear();
    PrefsOpenResult read{PrefsOpenStatus::Failed, "", 0};
    if (existed) read = file_.readOnly(path_, values_);
    // A read that failed part way must not leave some of its rows behind as if they were the whole
    // progress.
    if (read.status != PrefsOpenStatus::Ok) values_.clear();
    // Makes save() go through tryReopen() before it writes. Changes made until then collect in
    // dirty_.
    reopenPending_ = true;
    const std::string why =
        r.status == PrefsOpenStatus::Busy ? "another program holds the save file" : plainWhy(r.reason);
    problem_ = "Progress is not being saved: " + why;
    std::string what = "prefs: cannot write " + path_ + " (" + r.reason + ")";
    if (!existed) what += "; there is no saved progress yet";
    else if (read.status != PrefsOpenStatus::Ok)
        what += "; its saved progress cannot be read either (" + read.reason + ")";
    else if (read.withoutLog)
        what += "; the saved progress is read without its -wal log, so the newest of it may be missing";
    else what += "; the saved progress is read from it";
    log_->warning(what + "; progress will not be saved until the file can be written (tried at every save)");
    // The warning above has told this problem already, so save() logs an error only when the
    // reason changes.
    loggedProblem_ = problem_;
}

// The order matters: the original is set aside first, then rows are gathered from the snapshot in
// memory and from an earlier copy, and only then is a new store made at the old path. If setting
// aside fails, nothing is opened or written there.
bool PrefsStore::recoverDamaged(const StoreSnapshot& snap, const std::string& reason) {
    std::string error;
    const std::string aside = setDamagedAside(path_, snap, error);
    if (aside.empty()) {
        log_->error("prefs: " + path_ + " is damaged (" + reason + ") and could not be set aside (" + error +
                    "); keeping preferences in memory only");
        problem_ = "Progress is not being saved: the save file is damaged";
        return false;
    }
    // Salvage from a scratch copy, with its log and then without it (a foreign log may be what
    // breaks the file); then what is still missing comes from the newest earlier copy.
    PrefsMap older;
    std::string which, when;
    const bool haveOlder = readNewestGeneration(path_, older, which, when);
    PrefsMap rows;
    const std::string scratch = path_ + ".salvage";
    int salvaged = 0;
    for (bool withLog : {true, false}) {
        // With no log in the snapshot both passes would read the same bytes, so the first is
        // skipped.
        if (withLog && snap.companions.empty()) continue;
        if (writeSnapshot(scratch, snap, withLog)) salvaged = PrefsFile::salvage(scratch, rows, older);
        removeStoreFiles(scratch);
        // The pass without the log runs only when the one with it gave no rows, because dropping
        // the log can lose the newest changes.
        if (salvaged > 0) break;
    }
    int filled = 0;
    if (haveOlder)
        for (auto& [k, v] : older)
            if (rows.emplace(k, v).second) ++filled;

    std::string what = "prefs: " + path_ + " is damaged (" + reason + "); the original is kept as " + aside + "; " +
                       std::to_string(salvaged) + " rows were salvaged";
    if (!which.empty()) what += " and " + std::to_string(filled) + " filled in from " + which;
    if (!which.empty()) card_ = "Your save was damaged; progress up to " + when + " was restored.";
    else if (salvaged > 0)
        card_ = "Your save was damaged; progress up to " + playerDate(snap.modified) + " was restored.";
    else card_ = "Your save was damaged and could not be restored; a new game starts.";

    PrefsMap fresh;
    const PrefsOpenResult r = file_.open(path_, fresh);
    values_ = std::move(rows);
    // The new store has none of these rows, so every key is marked; otherwise save() would find
    // nothing to write.
    for (const auto& kv : values_) dirty_.emplace(kv.first);
    if (r.status != PrefsOpenStatus::Ok) {
        log_->error(what + "; a new store cannot be made (" + r.reason + "), so the progress is kept in memory");
        // The marks set above also matter here: when the file opens later, tryReopen() lets the
        // marked keys win over what it finds.
        reopenPending_ = true;
        problem_ = "Progress is not being saved: " + plainWhy(r.reason);
        return false;
    }
    log_->error(what + "; a new store holds them");
    // If this write fails, the keys stay marked and problem_ is set, so a later save tries again.
    save();
    return true;
}

bool PrefsStore::tryReopen() {
    PrefsMap disk;
    // The wait is 20 ms in place of the default 3000 from open(), because this runs inside saves
    // and so possibly inside a frame.
    const PrefsOpenResult r = file_.open(path_, disk, 20);
    if (r.status != PrefsOpenStatus::Ok) {
        file_.close();
        return false;
    }
    // What changed here since the start wins; everything else is as the file has it.
    if (!cleared_) {
        // Example: the file has a=1, b=2, c=3, and meanwhile a was set to 9 and b deleted. Both
        // are marked, so the merge gives a=9, c=3. Unmarked keys take the file's value, which
        // another program may have changed.
        for (const auto& key : dirty_) {
            auto it = values_.find(key);
            if (it == values_.end()) disk.erase(key);
            else disk[key] = it->second;
        }
        values_ = std::move(disk);
    }
    reopenPending_ = false;
    if (log_) log_->info("prefs: " + path_ + " can be written again; saving the progress made meanwhile");
    return true;
}

void PrefsStore::close() { file_.close(); }

// The key must be in values_, since the iterator is used without a test; the getters check this
// first. Before the first open() there is no log and the call does nothing.
void PrefsStore::warnWrongType(std::string_view key, const char* wanted) const {
    if (!log_ || wrongTypeWarned_.count(key)) return;
    wrongTypeWarned_.emplace(key);
    const auto it = values_.find(key);
    log_->warning("prefs: \"" + std::string(key) + "\" holds a value of type " + prefTypeName(prefTypeOf(it->second)) +
                  " where " + wanted + " is read; the default is used");
}

int PrefsStore::getInt(std::string_view key, int def) const {
    const auto* v = find<std::int32_t>(values_, key);
    if (!v && values_.count(key)) warnWrongType(key, "an int");
    return v ? *v : def;
}

float PrefsStore::getFloat(std::string_view key, float def) const {
    const auto* v = find<float>(values_, key);
    if (!v && values_.count(key)) warnWrongType(key, "a float");
    return v ? *v : def;
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) const {
    const auto* v = find<std::string>(values_, key);
    if (!v && values_.count(key)) warnWrongType(key, "a string");
    return v ? *v : std::string(def);
}

void PrefsStore::put(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), std::move(value)).first;
    else if (it->second == value) return;  // the same value again writes nothing
    else it->second = std::move(value);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(it->first);
}

void PrefsStore::setInt(std::string_view key, int value) { put(key, static_cast<std::int32_t>(value)); }
void PrefsStore::setFloat(std::string_view key, float value) { put(key, value); }
void PrefsStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

bool PrefsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;  // memory holds every saved key, so the file has none either
    // Marked before the erase, because the key text belongs to the entry about to go. A marked key
    // that is absent from values_ tells writeChanges() to delete its row.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(it->first);
    values_.erase(it);
}

void PrefsStore::deleteAll() {
    values_.clear();
    // The single cleared_ flag covers every earlier change. Keys set afterwards are marked anew
    // and written after the clear.
    dirty_.clear();
    cleared_ = true;
}

std::vector<std::string> PrefsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

std::optional<PrefValue> PrefsStore::value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Sends the marked changes in one transaction and leaves dirty_ and cleared_ as they are; save()
// resets them on success.
bool PrefsStore::writeChanges() {
    if (!file_.begin()) return false;
    // The clear has to come before the upserts, or it would wipe the keys set since deleteAll().
    bool ok = !cleared_ || file_.clearAll();
    for (auto d = dirty_.begin(); ok && d != dirty_.end(); ++d) {
        auto it = values_.find(*d);
        ok = it == values_.end() ? file_.remove(*d) : file_.upsert(*d, it->second);
    }
    if (ok) ok = file_.commit();
    // Undoes the partial work, so the next try can send the same changes from the start.
    if (!ok) file_.rollback();
    return ok;
}

bool PrefsStore::save() {
    if (newer_) return false;
    if (reopenPending_ && !tryReopen()) {
        retryIn_ = kRetryFrames;
        return false;
    }
    if (!file_.isOpen()) return false;
    // With a problem still on record the write goes ahead even when nothing changed. An empty
    // transaction then proves that the file works and lets the notice be taken down, for example
    // after a reopen with no changes made meanwhile.
    if (!hasUnsavedChanges() && problem_.empty()) return true;
    if (!writeChanges()) {
        retryIn_ = kRetryFrames;
        // The system's error number is asked first, as it names a full disk more surely than the
        // message text, which plainWhy() reads as the last resort.
        const int sys = file_.lastSystemError();
        // A file that may grow no more (no space, a quota, a size limit) is a full disk to the player.
        const bool full = sys == ENOSPC || sys == EFBIG || sys == EDQUOT;
        problem_ = "Progress is not being saved: " + (file_.lastErrorWasBusy()
                                                          ? std::string("another program holds the save file")
                                                      : full ? std::string("the disk is full")
                                                             : plainWhy(file_.lastError()));
        // A lock that lasts for many tries is logged once; a change from a lock to a full disk is
        // logged again.
        if (log_ && problem_ != loggedProblem_)
            log_->error("prefs: saving " + path_ + " failed (" + file_.lastError() + "); it is tried again");
        loggedProblem_ = problem_;
        return false;
    }
    dirty_.clear();
    cleared_ = false;
    if (!problem_.empty() && log_) log_->info("prefs: saving " + path_ + " works again");
    problem_.clear();
    loggedProblem_.clear();
    return true;
}

void PrefsStore::autoSave() {
    if (newer_ || (!hasUnsavedChanges() && !reopenPending_ && problem_.empty())) return;
    // A store that runs in memory with no reopen pending has nothing to try, so its unsaved
    // changes do not cause a save on every frame.
    if (!reopenPending_ && !file_.isOpen()) return;
    // After a failure the next 60 calls only count down and the 61st saves. A direct save() does
    // not wait for this.
    if (retryIn_ > 0) {
        --retryIn_;
        return;
    }
    save();
}

bool PrefsStore::keepGeneration() {
    // Saving first puts the latest changes into the copy. A failed save stops here, so the older
    // copies are not shifted for a stale one.
    if (!save() || !file_.isOpen()) return false;
    std::string error;
    // The qualifier is needed because the method of the same name hides the free function.
    if (rv::keepGeneration(file_, path_, error)) return true;
    if (log_) log_->warning("prefs: cannot keep an earlier copy of " + path_ + " (" + error + ")");
    return false;
}

bool PrefsStore::exportTo(const std::string& dest, std::string& error) {
    if (!file_.isOpen()) {
        // In memory only (or read-only): a store of its own is made from what memory holds.
        PrefsFile out;
        PrefsMap none;
        // The destination starts out empty, so rows or logs of an earlier export cannot mix with
        // this one.
        removeStoreFiles(dest);
        const PrefsOpenResult r = out.open(dest, none);
        bool ok = r.status == PrefsOpenStatus::Ok && out.begin();
        for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = out.upsert(it->first, it->second);
        ok = ok && out.commit();
        // When the open itself failed the reason is in its result; after a good open it comes from
        // the connection's last error.
        if (!ok) error = "cannot write " + dest + ": " + (r.status == PrefsOpenStatus::Ok ? out.lastError() : r.reason);
        return ok;
    }
    save();
    removeStoreFiles(dest);
    return file_.backupTo(dest, error);
}

// `error` must be empty on entry, because the final result rests on whether it still is.
bool PrefsStore::readImport(const std::string& source, PrefsMap& into, std::string& error) {
    const StoreSnapshot snap = snapshotStore(source);
    if (!snap.exists) {
        error = "cannot read " + source;
        return false;
    }
    if (!looksLikeStore(snap.main)) {
        error = source + " is not a saved game (its first bytes are not a store's)";
        return false;
    }
    // Checked on a scratch copy, so the file given is never changed.
    const std::string scratch =
        (std::filesystem::temp_directory_path() / ("renovara-import-" + std::to_string(::getpid()) + ".sqlite"))
            .string();
    // The log is copied too, since the newest progress of the source may lie only there.
    if (!writeSnapshot(scratch, snap, true)) {
        removeStoreFiles(scratch);
        error = "cannot make a scratch copy of " + source;
        return false;
    }
    PrefsFile file;
    const PrefsOpenResult r = file.open(scratch, into);
    file.close();
    removeStoreFiles(scratch);
    if (r.status == PrefsOpenStatus::Newer) error = source + " comes from a newer version of the game";
    else if (r.status != PrefsOpenStatus::Ok) error = source + " is not a sound saved game (" + r.reason + ")";
    else if (into.empty()) error = source + " holds no progress";
    // A refused source leaves no values behind, even if some rows were read before the failure.
    if (!error.empty()) into.clear();
    return error.empty();
}

bool PrefsStore::replaceWith(const PrefsMap& values) {
    // The current progress is copied before memory is emptied. The clear and the new values then
    // go out in one transaction, so the file holds either the old set or the new one, not a
    // mixture.
    keepGeneration();
    deleteAll();
    for (const auto& [k, v] : values) put(k, v);
    return save();
}

}  // namespace rv
