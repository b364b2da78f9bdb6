/*
 * Keeps typed preferences in a map in memory and moves them to and from a file. open() fills the
 * map; setters and deletions then change only the map and note what changed, as a set of dirty
 * keys plus a flag for a full wipe. save() replays those notes in one transaction and forgets them
 * once the commit succeeds. Getters look at the map alone, so they work the same with or without a
 * file behind it.
 */
#include "platform/prefs/prefs_store.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/prefs_recovery.h"

namespace rv {

namespace {

// Null covers two cases, a missing key and a key of another type, so the getters look the key up
// again to tell them apart before warning.
template <typename T>
const T* find(const PrefsMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool PrefsStore::open(const std::string& path, Log& log) {
    // The previous file and its pending changes go first. Without these resets, keys noted for the
    // old file would be written into the new one.
    file_.close();
    log_ = &log;
    path_ = path;
    values_.clear();
    dirty_.clear();
    cleared_ = false;

    std::error_code ec;
    // A bare file name has an empty parent path and needs no folder. The error_code overload does
    // not throw, and its result is left for the open below to show.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    PrefsOpenResult r = file_.open(path, values_);
    if (r.status == PrefsOpenStatus::Damaged) {
        std::string error;
        std::string aside = moveDamagedAside(path, error);
        if (aside.empty()) {
            log.error("prefs: " + path + " is damaged (" + r.reason + ") and could not be moved aside (" + error +
                      "); keeping preferences in memory only");
            return false;
        }
        log.error("prefs: " + path + " is damaged (" + r.reason + "); moved it to " + aside +
                  " and started an empty store");
        // The path is free again after the move, so this open can start a new store there. Its
        // result replaces r and goes through the same checks below.
        r = file_.open(path, values_);
    }
    if (r.status != PrefsOpenStatus::Ok) {
        // Read-only file or folder, a full disk: play on with what the file holds, and leave
        // the file as it is.
        values_.clear();
        // With an error_code, a failed check counts as no file instead of throwing.
        std::error_code exists;
        const bool there = std::filesystem::exists(path, exists);
        PrefsOpenResult read = there ? file_.readOnly(path, values_) : PrefsOpenResult{PrefsOpenStatus::Failed, "", 0};
        if (read.status != PrefsOpenStatus::Ok) values_.clear();
        std::string what = "prefs: cannot write " + path + " (" + r.reason + ")";
        if (there)
            what += read.status == PrefsOpenStatus::Ok
                        ? "; the saved progress is read from it"
                        : "; its saved progress cannot be read either (" + read.reason + ")";
        log.warning(what + "; progress will not be saved this time");
        return false;
    }
    // Skipped rows do not fail the open: the store is still backed by the file.
    if (r.skippedRows > 0)
        log.warning("prefs: skipped " + std::to_string(r.skippedRows) + " rows of " + path +
                    " whose value does not fit its type");
    return true;
}

void PrefsStore::close() { file_.close(); }

// The key must exist, because the iterator is used below without a test. Before the first open()
// there is no log, and then the key is not marked as warned either.
void PrefsStore::warnWrongType(std::string_view key, const char* wanted) const {
    if (!log_ || wrongTypeWarned_.count(key)) return;
    wrongTypeWarned_.emplace(key);
    const auto it = values_.find(key);
    log_->warning("prefs: \"" + std::string(key) + "\" holds a value of type " + prefTypeName(prefTypeOf(it->second)) +
                  " where " + wanted + " is read; the default is used");
}

// Types are not converted: a key written by setFloat as 2.0 reads here as def, with a warning.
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

// Marks the key dirty even when the new value equals the old one, so such a write still makes the
// next save() open a transaction.
void PrefsStore::put(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), std::move(value)).first;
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
    // Noted before the erase, since it->first dies with the entry. A key both set and deleted
    // between two saves stays dirty and ends as a remove() of a row the file may not have.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(it->first);
    values_.erase(it);
}

// The wipe stands in for all earlier notes, so dirty keys found together with cleared_ were
// changed after this call.
void PrefsStore::deleteAll() {
    values_.clear();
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

bool PrefsStore::writeChanges() {
    if (!file_.begin()) return false;
    // The wipe must run before the dirty keys, or it would delete what was set after it:
    // deleteAll() and then setInt("a", 1) becomes clearAll, upsert of a, commit. The first step
    // that fails ends the loop.
    bool ok = !cleared_ || file_.clearAll();
    for (auto d = dirty_.begin(); ok && d != dirty_.end(); ++d) {
        auto it = values_.find(*d);
        ok = it == values_.end() ? file_.remove(*d) : file_.upsert(*d, it->second);
    }
    if (ok) ok = file_.commit();
    // A failed commit is rolled back too, so the next begin() does not meet a transaction that is
    // still open.
    if (!ok) file_.rollback();
    return ok;
}

bool PrefsStore::save() {
    if (!file_.isOpen()) return false;
    if (!hasUnsavedChanges()) return true;
    if (!writeChanges()) {
        if (log_) log_->error("prefs: saving " + path_ + " failed (" + file_.lastError() + ")");
        return false;
    }
    // Cleared only after the commit, because these notes are the sole record of what a later
    // save() has to write again.
    dirty_.clear();
    cleared_ = false;
    return true;
}

}  // namespace rv
