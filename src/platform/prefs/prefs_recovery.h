#pragma once
// Keeping a damaged store's bytes: they are read before any connection opens the file (an
// open replays or merges a log), and written aside under a new name once the store proves
// damaged, so a later look sees exactly what was on disk.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rv {

// The store file and its SQLite companions ("-wal", "-journal") as they lie on disk.
struct StoreSnapshot {
    bool exists = false;
    std::string main;
    std::vector<std::pair<std::string, std::string>> companions;  // suffix, bytes
    std::filesystem::file_time_type modified{};                   // the newest of the files
};

StoreSnapshot snapshotStore(const std::string& path);

// Whether bytes look like the start of a SQLite database (its 16-byte header).
bool looksLikeStore(const std::string& bytes);

// Writes the snapshot to "<path>.damaged-<UTC yyyymmdd-hhmmss>" (adding "-2", "-3", ... when
// that name is taken), companions under the same new name, then removes the store's own files
// so a new store can start; the oldest set-aside copies beyond `keep` are removed. Returns the
// new name, or an empty string with `error` set (nothing is removed then).
std::string setDamagedAside(const std::string& path, const StoreSnapshot& snap, std::string& error, int keep = 3);

// Writes the snapshot to `scratch` (with its log when `withLog`), for salvage; the scratch
// files are removed by removeStoreFiles.
bool writeSnapshot(const std::string& scratch, const StoreSnapshot& snap, bool withLog);
void removeStoreFiles(const std::string& path);

// A file time as the player reads it: local date and time, "3 Jan 2027 11:46".
std::string playerDate(std::filesystem::file_time_type when);

}  // namespace rv
