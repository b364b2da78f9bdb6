/*
 * Renames a damaged SQLite file and its side files to one new time-stamped name. The main file
 * goes first, so a failure there leaves the set as it was; a side file then follows or, if it
 * cannot, is deleted. File system errors are collected in error codes, not thrown.
 */
#include "platform/prefs/prefs_recovery.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace rv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// symlink_status looks at a link itself, so even a dangling link counts as taken; a leftover side
// file alone also blocks the name.
bool taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* c : kCompanions)
        if (fs::exists(fs::symlink_status(name + c, ec))) return true;
    return false;
}

}  // namespace

std::string moveDamagedAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + utcStamp();
    std::string target = base;
    for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = "cannot rename " + path + " to " + target + ": " + ec.message();
        return {};
    }
    for (const char* c : kCompanions) {
        std::error_code cec;
        if (fs::exists(fs::symlink_status(path + c, cec))) fs::rename(path + c, target + c, cec);
        if (cec) {
            // The main file is already aside; a companion left behind would be replayed into the
            // new store, so it goes instead.
            std::error_code rec;
            fs::remove(path + c, rec);
            if (rec) {
                error = "cannot move " + path + c + " aside: " + cec.message();
                return {};
            }
        }
    }
    return target;
}

}  // namespace rv
