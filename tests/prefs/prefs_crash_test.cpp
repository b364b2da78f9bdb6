// A game killed with SIGKILL keeps what it saved, loses what it did not, and leaves a sound file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/prefs_store.h"
#include "prefs_support.h"
#include "support/platform_marks.h"

namespace rv {
namespace {

using test::QuietLog;
using test::rawSql;
using test::TempDir;

// Runs `body` in a child process; the child must not return from it (it ends killed).
template <typename Body>
pid_t spawn(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(3);
    }
    return pid;
}

bool reapedAsKilled(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(PrefsCrash, KilledProcessKeepsTheLastSaveOnly) {
    RV_NEEDS_PROCESSES();
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    pid_t pid = spawn([&] {
        QuietLog log;
        PrefsStore store;
        if (!store.open(path, log.log)) _exit(1);
        for (int i = 0; i < 300; ++i) store.setInt("saved" + std::to_string(i), i);
        store.setString("text", "kept");
        if (!store.save()) _exit(2);
        store.setInt("unsaved", 2);
        store.setString("text", "lost");
        store.deleteKey("saved0");
        raise(SIGKILL);
    });
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(reapedAsKilled(pid));

    EXPECT_EQ(rawSql(path, "PRAGMA integrity_check"), "ok");
    QuietLog log;
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(store.getString("text"), "kept");
    EXPECT_EQ(store.getInt("saved0", -1), 0);
    EXPECT_EQ(store.getInt("saved299"), 299);
    EXPECT_FALSE(store.hasKey("unsaved"));
    EXPECT_EQ(store.keys().size(), 301u);
}

// Killed at an arbitrary moment in a stream of saves: the file holds one save whole, at least
// the last one the child reported as done.
TEST(PrefsCrash, KilledDuringSavesLeavesAWholeSave) {
    RV_NEEDS_PROCESSES();
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = spawn([&] {
        close(fds[0]);
        QuietLog log;
        PrefsStore store;
        if (!store.open(path, log.log)) _exit(1);
        for (int n = 1;; ++n) {
            // Every save puts the same counter in several keys; a torn save would show keys
            // that disagree.
            for (int k = 0; k < 20; ++k) store.setInt("count" + std::to_string(k), n);
            store.setString("blob", std::string(static_cast<size_t>(n % 50) * 100, 'z'));
            if (!store.save()) _exit(2);
            if (write(fds[1], &n, sizeof n) != sizeof n) _exit(4);
        }
    });
    ASSERT_GT(pid, 0);
    close(fds[1]);
    int reported = 0, n = 0;
    while (reported < 200 && read(fds[0], &n, sizeof n) == sizeof n) reported = n;
    kill(pid, SIGKILL);
    close(fds[0]);
    ASSERT_TRUE(reapedAsKilled(pid));
    ASSERT_EQ(reported, 200);

    EXPECT_EQ(rawSql(path, "PRAGMA integrity_check"), "ok");
    QuietLog log;
    PrefsStore store;
    ASSERT_TRUE(store.open(path, log.log));
    int count = store.getInt("count0");
    EXPECT_GE(count, reported);
    for (int k = 1; k < 20; ++k) EXPECT_EQ(store.getInt("count" + std::to_string(k)), count);
    EXPECT_EQ(store.getString("blob").size(), static_cast<size_t>(count % 50) * 100);
}

}  // namespace
}  // namespace rv
