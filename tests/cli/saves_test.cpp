// The saves seen from outside the game: one copy per data folder, progress moved to another
// folder and back, and a full disk told on screen.
#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cli/child_process.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path freshFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("renovara-saves-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct Outcome {
    int status = -1;
    std::string out;
};

// A run that should end by itself; a game that would play on for ever is stopped after 20 s.
Outcome run(const std::string& args, const std::string& env = "", const std::string& shell = "") {
    const std::string cmd = shell + "timeout -s KILL 20 " + env + std::string(RENOVARA_BIN) + " " + args + " 2>&1";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

rv::PrefsMap storeValues(const fs::path& folder) {
    rv::Log log;
    log.setEcho(false);
    rv::PrefsStore store;
    store.open((folder / "prefs.sqlite").string(), log);
    return store.values();
}

int storedInt(const fs::path& folder, const std::string& key) {
    const rv::PrefsMap v = storeValues(folder);
    auto it = v.find(key);
    return it == v.end() ? -1 : std::get<std::int32_t>(it->second);
}

// A second copy on a folder another copy holds refuses at once, headless or scripted, and
// what the first one keeps is never lowered by the second.
TEST(Saves, ASecondCopyOnTheSameFolderRefuses) {
    const fs::path dir = freshFolder("two");
    const fs::path script = dir / "hold.scn";
    std::ofstream(script) << "pref set-int \"TotalTaskDoneHouse 1-1\" 7\nframes 2\nprint \"ready\"\nwait 3600\n";
    const fs::path data = dir / "game";
    cli_test::Child first({RENOVARA_BIN, "--headless", "--data-dir", data.string(), "--script", script.string()});
    ASSERT_EQ(first.line(20s), "ready");
    for (const std::string& args : {std::string("--headless"), "--headless --script " + script.string()}) {
        const Outcome second = run("--data-dir " + data.string() + " " + args);
        EXPECT_EQ(second.status, 2) << second.out;
        EXPECT_NE(second.out.find("already running with this data folder"), std::string::npos) << second.out;
    }
    const Outcome exported = run("--data-dir " + data.string() + " --export-save " + (dir / "x.sqlite").string());
    EXPECT_EQ(exported.status, 2) << exported.out;
    first.signal(SIGTERM);
    first.wait();
    EXPECT_EQ(storedInt(data, "TotalTaskDoneHouse 1-1"), 7);
    // Once the first has ended, the folder is free again.
    const fs::path check = dir / "check.scn";
    std::ofstream(check) << "expect pref.int(\"TotalTaskDoneHouse 1-1\") == 7\n";
    const Outcome again = run("--headless --data-dir " + data.string() + " --script " + check.string());
    EXPECT_EQ(again.status, 0) << again.out;
    fs::remove_all(dir);
}

// A scenario without --data-dir plays in a folder of its own, so a player's game on the
// default folder never blocks it (and it never touches the player's progress).
TEST(Saves, AScenarioWithoutADataFolderIsNotBlockedByThePlayersGame) {
    const fs::path dir = freshFolder("own");
    const fs::path home = dir / "xdg";
    const fs::path script = dir / "hold.scn";
    std::ofstream(script) << "print \"ready\"\nwait 3600\n";
    cli_test::Child player({"/usr/bin/env", "XDG_DATA_HOME=" + home.string(), RENOVARA_BIN, "--headless", "--script",
                            script.string(), "--data-dir", (home / "renovara3d").string()});
    ASSERT_EQ(player.line(20s), "ready");
    const fs::path quick = dir / "quick.scn";
    std::ofstream(quick) << "pref set-int Amount 5\nframes 2\n";
    const std::string env = "env XDG_DATA_HOME=" + home.string() + " ";
    const Outcome scenario = run("--headless --script " + quick.string(), env);
    EXPECT_EQ(scenario.status, 0) << scenario.out;
    // The player's own game on that folder is refused, as before.
    EXPECT_EQ(run("--headless", env).status, 2);
    player.signal(SIGTERM);
    player.wait();
    fs::remove_all(dir);
}

// Export, import on a fresh folder: the same progress. The old progress of the folder that
// imports is kept as an earlier copy; a damaged or newer file is refused and changes nothing.
TEST(Saves, ExportThenImportGivesTheSameProgress) {
    const fs::path dir = freshFolder("move");
    const fs::path from = dir / "from", to = dir / "to", file = dir / "progress.sqlite";
    const fs::path script = dir / "play.scn";
    std::ofstream(script) << "pref set-int Amount 1290\npref set-int \"TotalTaskDoneHouse 1-1\" 13\n"
                             "pref set-string \"Email Body0\" \"Thanks!\"\nframes 2\n";
    ASSERT_EQ(run("--headless --data-dir " + from.string() + " --script " + script.string()).status, 0);
    std::ofstream(dir / "other.scn") << "pref set-int Amount 3\nframes 2\n";
    ASSERT_EQ(run("--headless --data-dir " + to.string() + " --script " + (dir / "other.scn").string()).status, 0);

    const Outcome out = run("--data-dir " + from.string() + " --export-save " + file.string());
    ASSERT_EQ(out.status, 0) << out.out;
    const Outcome in = run("--data-dir " + to.string() + " --import-save " + file.string());
    ASSERT_EQ(in.status, 0) << in.out;
    EXPECT_EQ(storeValues(to), storeValues(from));
    EXPECT_EQ(storedInt(to, "Amount"), 1290);
    rv::Log log;
    log.setEcho(false);
    rv::PrefsStore kept;
    ASSERT_TRUE(kept.open((to / "prefs.sqlite.backup-1").string(), log));
    EXPECT_EQ(kept.getInt("Amount"), 3);

    std::ofstream(dir / "broken.sqlite") << "SQLite format 3" << std::string(200, 'x');
    const Outcome broken = run("--data-dir " + to.string() + " --import-save " + (dir / "broken.sqlite").string());
    EXPECT_EQ(broken.status, 2) << broken.out;
    const Outcome missing = run("--data-dir " + to.string() + " --import-save " + (dir / "none.sqlite").string());
    EXPECT_EQ(missing.status, 2) << missing.out;
    EXPECT_EQ(storedInt(to, "Amount"), 1290);
    fs::remove_all(dir);
}

// A disk that fills during play: a lasting notice on screen says progress is not being saved.
TEST(Saves, AFullDiskIsShownOnScreen) {
    const fs::path dir = freshFolder("full");
    const fs::path data = dir / "game", script = dir / "fill.scn";
    ASSERT_EQ(run("--headless --data-dir " + data.string() + " --script /dev/null").status, 0);
    std::ofstream(script) << "until count.name(\"Splash\") == 0 2\nframes 5\n"
                             "expect count.name(\"SaveNotice\") == 0\n"
                             "pref set-string Big \""
                          << std::string(400000, 'b')
                          << "\"\nframes 3\n"
                             "expect count.name(\"SaveNotice\") == 1\n"
                             "expect obj(\"SaveNotice\").text contains \"the disk is full\"\n"
                             "print obj(\"SaveNotice\").text\n";
    const pid_t pid = fork();
    if (pid == 0) {
        // Files cannot grow past this: to SQLite it is a full disk.
        rlimit limit{150001, 150001};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        execl(RENOVARA_BIN, RENOVARA_BIN, "--headless", "--data-dir", data.c_str(), "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    fs::remove_all(dir);
}

// A first start on a full disk says there is no saved progress yet (not that it is read from
// the file), and the notice says why nothing is saved.
TEST(Saves, AFirstStartOnAFullDiskSaysSo) {
    const fs::path dir = freshFolder("fullstart");
    const fs::path script = dir / "look.scn";
    std::ofstream(script) << "until count.name(\"Splash\") == 0 2\nframes 5\n"
                             "expect obj(\"SaveNotice\").text contains \"the disk is full\"\n";
    // Files may not grow at all: to SQLite it is a full disk.
    const Outcome r = run("--headless --data-dir " + (dir / "game").string() + " --script " + script.string(), "",
                          "trap '' XFSZ; ulimit -f 0; ");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("there is no saved progress yet"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("read from it"), std::string::npos) << r.out;
    fs::remove_all(dir);
}

// Each saved change is synced to the disk before the game goes on, so a power cut cannot take
// it back: ten changes in ten frames make at least ten syncs.
TEST(Saves, EverySaveIsSyncedToTheDisk) {
    if (std::system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const fs::path dir = freshFolder("sync");
    const fs::path script = dir / "changes.scn", trace = dir / "syncs.txt";
    {
        std::ofstream out(script);
        out << "until count.name(\"Splash\") == 0 2\nframes 5\nprint \"go\"\n";
        for (int i = 0; i < 10; ++i) out << "pref set-int Amount " << 100 + i << "\nframes 1\n";
    }
    const Outcome r = run("--headless --data-dir " + (dir / "game").string() + " --script " + script.string(),
                          "strace -f -qq -e trace=fsync,fdatasync -o " + trace.string() + " ");
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(trace);
    int syncs = 0;
    for (std::string line; std::getline(in, line);) syncs += line.find("sync(") != std::string::npos;
    EXPECT_GE(syncs, 10);
    fs::remove_all(dir);
}

}  // namespace
