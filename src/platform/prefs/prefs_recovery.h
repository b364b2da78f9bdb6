#pragma once
// Moving a damaged store out of the way, so a new one can start under the same name while
// the old bytes stay on disk for a look later.
#include <string>

namespace rv {

// Renames `path` to "<path>.damaged-<UTC yyyymmdd-hhmmss>", adding "-2", "-3", ... when that
// name is taken, so no earlier copy is ever overwritten. Its SQLite companions ("-wal", "-shm",
// "-journal") follow under the same new name: a leftover log must not be replayed into the
// new store. Returns the new name, or an empty string with `error` set.
std::string moveDamagedAside(const std::string& path, std::string& error);

}  // namespace rv
