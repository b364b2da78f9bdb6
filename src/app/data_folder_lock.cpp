#include "app/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace rv::app {

DataFolderLock::~DataFolderLock() {
#ifndef __EMSCRIPTEN__
    if (fd_ >= 0) ::close(fd_);
#endif
}

bool DataFolderLock::acquire(const std::string& folder, std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    (void)error;
    return true;
#else
    const std::string file = (std::filesystem::path(folder) / "renovara.lock").string();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A read-only folder: the store cannot be written either, so no second copy can harm
        // it; the game runs on what it reads.
        if (errno == EACCES || errno == EROFS) return true;
        error = "cannot make the lock file " + file + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "already running with this data folder (" + folder + ")"
                                   : "cannot lock " + file + ": " + std::strerror(why);
        return false;
    }
    fd_ = fd;
    return true;
#endif
}

}  // namespace rv::app
