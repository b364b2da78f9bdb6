/*
 * Holds a store's bytes in memory and writes them back out under other names. One snapshot serves
 * both the set-aside copy and the scratch copies for salvage, so the original can be deleted
 * before salvage begins.
 */
#include "platform/prefs/prefs_recovery.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace rv {

namespace {

namespace fs = std::filesystem;

// "-shm" is deleted with the others but left out of snapshots, since SQLite rebuilds that index
// from the "-wal" file.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Links are not followed, so a dangling link also counts as taken. Companion names count too, or a
// stray log could be paired with a new main file.
bool taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* c : kCompanions)
        if (fs::exists(fs::symlink_status(name + c, ec))) return true;
    return false;
}

bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only at close, so a full disk can show up here and the
    // stream is tested afterwards.
    out.close();
    return !out.fail();
}

// The set-aside copies of `path` (main files only), oldest first: their names carry the time.
std::vector<fs::path> setAsideCopies(const std::string& path) {
    std::vector<fs::path> out;
    const fs::path p(path);
    const std::string prefix = p.filename().string() + ".damaged-";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // A companion such as "x.damaged-...-wal" belongs to its main file; listing it would count
        // one copy twice against `keep`.
        const bool companion = std::any_of(std::begin(kCompanions), std::end(kCompanions), [&](const char* c) {
            const std::string s(c);
            return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
        });
        if (!companion) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

StoreSnapshot snapshotStore(const std::string& path) {
    StoreSnapshot s;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || !readAll(path, s.main)) return s;
    s.exists = true;
    s.modified = fs::last_write_time(path, ec);
    for (const char* c : {"-wal", "-journal"}) {
        std::string bytes;
        if (!fs::is_regular_file(path + c, ec) || !readAll(path + c, bytes)) continue;
        const auto t = fs::last_write_time(path + c, ec);
        // Recent commits may lie only in the log, so a later log time wins; an empty log holds no
        // progress and is passed over.
        if (!ec && t > s.modified && !bytes.empty()) s.modified = t;
        s.companions.emplace_back(c, std::move(bytes));
    }
    return s;
}

bool looksLikeStore(const std::string& bytes) {
    static const char kHeader[] = "SQLite format 3";  // and its terminating zero: 16 bytes
    // SQLite's file header takes 100 bytes, so anything shorter, an empty file included, is
    // refused.
    return bytes.size() >= 100 && bytes.compare(0, sizeof kHeader, std::string(kHeader, sizeof kHeader)) == 0;
}

bool writeSnapshot(const std::string& scratch, const StoreSnapshot& snap, bool withLog) {
    // Clears leftovers first, so a log from an earlier scratch copy never sits beside the new main
    // file.
    removeStoreFiles(scratch);
    if (!writeAll(scratch, snap.main)) return false;
    if (withLog)
        for (const auto& [suffix, bytes] : snap.companions)
            if (!writeAll(scratch + suffix, bytes)) return false;
    return true;
}

void removeStoreFiles(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* c : kCompanions) fs::remove(path + c, ec);
}

std::string setDamagedAside(const std::string& path, const StoreSnapshot& snap, std::string& error, int keep) {
    const std::string base = path + ".damaged-" + utcStamp();
    std::string target = base;
    // Names sort by age: a new copy never takes a name before an older one's.
    const auto before = setAsideCopies(path);
    for (int n = 2; taken(target) || (!before.empty() && before.back().string() >= target); ++n) {
        char suffix[16];
        // Two digits keep names in order as strings: "-02" sorts before "-10", while "-2" would
        // sort after it.
        std::snprintf(suffix, sizeof suffix, "-%02d", n);
        target = base + suffix;
    }

    bool ok = writeAll(target, snap.main);
    for (const auto& [suffix, bytes] : snap.companions) ok = ok && writeAll(target + suffix, bytes);
    if (!ok) {
        error = "cannot write " + target;
        removeStoreFiles(target);
        return {};
    }
    removeStoreFiles(path);
    std::error_code ec;
    // removeStoreFiles reports no errors, so the main file still being there is the sign that
    // removal failed.
    if (fs::exists(path, ec)) {
        error = "cannot remove " + path;
        return {};
    }
    auto copies = setAsideCopies(path);
    // With five copies and `keep` 3, the two at the front go. The first test stops the unsigned
    // subtraction from wrapping when there are fewer copies than `keep`.
    for (size_t i = 0; copies.size() > static_cast<size_t>(keep) && i < copies.size() - static_cast<size_t>(keep); ++i)
        removeStoreFiles(copies[i].string());
    return target;
}

std::string playerDate(fs::file_time_type when) {
    // The file clock may count from another epoch than the system clock, so the time is carried
    // over as a distance from now on both.
    const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        when - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(sys);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[48];
    std::strftime(buf, sizeof buf, "%e %b %Y %H:%M", &tm);
    std::string s = buf;
    // "%e" pads a one-digit day with a space: " 3 Jan" becomes "3 Jan".
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

}  // namespace rv
