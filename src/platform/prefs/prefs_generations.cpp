/*
 * Rotates numbered copies beside a store file and picks one to restore from. Writing shifts the
 * copies up by one number once the new one is complete; reading and the existence check walk from
 * number 1 upward and stop at the first match.
 */
#include "platform/prefs/prefs_generations.h"

#include <filesystem>
#include <system_error>

#include "platform/prefs/prefs_file.h"
#include "platform/prefs/prefs_recovery.h"

namespace rv {

namespace fs = std::filesystem;

std::string generationPath(const std::string& store, int n) { return store + ".backup-" + std::to_string(n); }

bool keepGeneration(PrefsFile& file, const std::string& store, std::string& error) {
    const std::string scratch = store + ".backup-new";
    removeStoreFiles(scratch);
    if (!file.backupTo(scratch, error)) {
        removeStoreFiles(scratch);
        return false;
    }
    std::error_code ec;
    // Runs from the high number down: 2 replaces 3, then 1 becomes 2, which leaves 1 for the new
    // copy. Counting up would move 1 over 2 and then carry it on to 3.
    for (int n = kPrefsGenerations - 1; n >= 1; --n)
        if (fs::exists(generationPath(store, n), ec))
            fs::rename(generationPath(store, n), generationPath(store, n + 1), ec);
    fs::rename(scratch, generationPath(store, 1), ec);
    if (ec) {
        error = "cannot name the copy " + generationPath(store, 1) + ": " + ec.message();
        return false;
    }
    return true;
}

bool readNewestGeneration(const std::string& store, PrefsMap& into, std::string& which, std::string& when) {
    for (int n = 1; n <= kPrefsGenerations; ++n) {
        const std::string path = generationPath(store, n);
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) continue;
        PrefsFile file;
        PrefsMap values;
        // A copy that fails to open gives way to the next older one, and `into` stays untouched
        // until one succeeds.
        if (file.readOnly(path, values).status != PrefsOpenStatus::Ok) continue;
        into = std::move(values);
        which = path;
        when = playerDate(fs::last_write_time(path, ec));
        return true;
    }
    return false;
}

bool hasGeneration(const std::string& store) {
    std::error_code ec;
    for (int n = 1; n <= kPrefsGenerations; ++n)
        if (fs::is_regular_file(generationPath(store, n), ec)) return true;
    return false;
}

}  // namespace rv
