#pragma once
// One running copy per data folder: an exclusive lock on a file in the folder, held for the
// life of the process and let go by the kernel however it ends. A second copy on the same
// folder would write its own counters over the first one's.
#include <string>

namespace rv::app {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False with `error` set when another process holds the folder or the lock file cannot be
    // made. The page has one tab's storage and no second process: there it always holds.
    bool acquire(const std::string& folder, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace rv::app
