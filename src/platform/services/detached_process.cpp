#include "platform/services/detached_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rv {

namespace {

void reportAndExit(int fd, int code) {
    int err = errno;
    ssize_t n = ::write(fd, &err, sizeof err);
    (void)n;
    ::_exit(code);
}

}  // namespace

bool launchDetached(const std::vector<std::string>& argv, std::string* error) {
    auto failed = [&](int err) {
        if (error) *error = std::strerror(err);
        return false;
    };
    if (argv.empty()) return failed(EINVAL);

    // Everything the child needs is built before fork: after fork in a threaded program only
    // async-signal-safe calls are allowed.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return failed(errno);

    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return failed(err);
    }
    if (child == 0) {
        // Fork twice so the program is adopted by init and never becomes our zombie.
        ::close(fds[0]);
        pid_t grandchild = ::fork();
        if (grandchild < 0) reportAndExit(fds[1], 1);
        if (grandchild > 0) ::_exit(0);
        ::setsid();
        // A browser chatters on its output; none of it belongs on the game's terminal.
        int nul = ::open("/dev/null", O_RDWR);
        if (nul >= 0) {
            ::dup2(nul, STDIN_FILENO);
            ::dup2(nul, STDOUT_FILENO);
            ::dup2(nul, STDERR_FILENO);
            if (nul > STDERR_FILENO) ::close(nul);
        }
        ::execvp(args[0], args.data());
        reportAndExit(fds[1], 127);
    }

    ::close(fds[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int childErr = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &childErr, sizeof childErr)) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    if (n == static_cast<ssize_t>(sizeof childErr)) return failed(childErr);
    return true;
}

}  // namespace rv
