// The game binary's command line and exit statuses, run as a player or CI would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// fresh: start from an empty data folder (else keep what an earlier run of the test left).
Outcome run(const std::string& args, bool fresh = true) {
    // A folder of its own per test: CTest runs these tests in parallel processes.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string data = (std::filesystem::temp_directory_path() /
                              ("renovara-binary-" + std::string(test->name()) + "-" + std::to_string(getpid())))
                                 .string();
    if (fresh) std::filesystem::remove_all(data);
    const std::string cmd = std::string(RENOVARA_BIN) + " --headless --data-dir " + data + " " + args + " 2>&1";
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

TEST(Binary, FailingExpectGivesStatusOneAndTheLine) {
    const std::string file = std::string(RENOVARA_SRC_DIR) + "/tests/cli/data/failing.scn";
    Outcome r = run("--script " + file);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(file + ":3: expected 1 + 1 == 3, got 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("still running"), std::string::npos) << r.out;
}

TEST(Binary, ProgressSurvivesQuittingAndStartingAgain) {
    const std::string dir = std::string(RENOVARA_SRC_DIR) + "/tests/cli/data/";
    Outcome first = run("--seed 1 --script " + dir + "progress_first_run.scn");
    ASSERT_EQ(first.status, 0) << first.out;
    // Another seed: the job's items come from the store, not from a new roll.
    Outcome second = run("--seed 7 --script " + dir + "progress_second_run.scn", false);
    EXPECT_EQ(second.status, 0) << second.out;
    for (const char* done : {"1/0/\n", "1/0/0/\n"}) {
        EXPECT_NE(first.out.find(done), std::string::npos) << first.out;
        EXPECT_NE(second.out.find(done), std::string::npos) << second.out;
    }
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The terminal shows what a player or developer needs: real warnings, each repeat folded.
// Trace and info lines appear only with --verbose; the log file has every line either way.
TEST(Binary, TerminalIsQuietUnlessVerbose) {
    const std::string file = std::string(RENOVARA_SRC_DIR) + "/tests/cli/data/quiet_terminal.scn";
    const std::string logFile =
        (std::filesystem::temp_directory_path() / ("renovara-quiet-" + std::to_string(getpid()) + ".log")).string();
    std::filesystem::remove(logFile);
    Outcome quiet = run("--seed 1 --log " + logFile + " --script " + file);
    ASSERT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_EQ(occurrences(quiet.out, "[warning] 4 1"), 0) << quiet.out;
    EXPECT_EQ(occurrences(quiet.out, "[info]"), 0) << quiet.out;
    EXPECT_EQ(occurrences(quiet.out, "continue pressed with no e-mail open that leads to a house\n"), 1) << quiet.out;
    EXPECT_EQ(occurrences(quiet.out, "continue pressed with no e-mail open that leads to a house (4 more times)"), 1)
        << quiet.out;
    std::ifstream in(logFile);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GE(occurrences(logged, "[warning] 4 1\n"), 1);
    EXPECT_EQ(occurrences(logged, "[warning] continue pressed"), 5);

    Outcome verbose = run("--seed 1 --verbose --script " + file);
    ASSERT_EQ(verbose.status, 0) << verbose.out;
    EXPECT_GE(occurrences(verbose.out, "[warning] 4 1"), 1) << verbose.out;
    EXPECT_GE(occurrences(verbose.out, "[info]"), 1) << verbose.out;
    std::filesystem::remove(logFile);
}

TEST(Binary, UsageErrorsGiveStatusTwo) {
    for (const char* args : {"--size big", "--bogus", "--script /nonexistent/file.scn"}) {
        Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    }
    const std::string folder = std::string(RENOVARA_SRC_DIR) + "/tests/cli/data";
    Outcome r = run("--script " + folder);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(folder + ": is a folder, not a scenario file"), std::string::npos) << r.out;
}

// A data folder or store the game cannot write (read-only, or a full disk): the game starts,
// reads the saved progress, warns once and leaves the file as it was. As root, permissions do
// not hold, so the read-only runs go through an unprivileged user.
TEST(Binary, UnwritableStoreStartsWithTheSavedProgress) {
    const std::string dir = std::string(RENOVARA_SRC_DIR) + "/tests/cli/data/";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("renovara-binary-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    const bool root = ::geteuid() == 0;
    if (root && std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "needs setpriv to drop root";
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    namespace fs = std::filesystem;
    // As nobody, the program and what it reads must lie where nobody can read them, and a clone
    // in a home folder others cannot enter is not such a place: the program, its files (laid
    // out as installed) and the scenarios are copied to a folder of their own.
    std::string bin = RENOVARA_BIN, scenarios = dir;
    const fs::path copy = fs::temp_directory_path() / ("renovara-as-nobody-" + std::to_string(getpid()));
    if (root) {
        fs::remove_all(copy);
        const fs::path assets = copy / "share" / "renovara3d" / "assets";
        fs::create_directories(copy / "bin");
        fs::create_directories(assets);
        fs::copy_file(RENOVARA_BIN, copy / "bin" / "renovara");
        const auto all = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(fs::path(RENOVARA_BIN).parent_path() / "assets", assets, all);
        fs::copy(fs::path(RENOVARA_SRC_DIR) / "assets", assets, all);
        fs::copy(dir, copy / "scenarios", all);
        for (const auto& e : fs::recursive_directory_iterator(copy))
            fs::permissions(e.path(),
                            fs::perms::others_read | (e.is_directory() ? fs::perms::others_exec : fs::perms::none),
                            fs::perm_options::add);
        fs::permissions(copy, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        bin = (copy / "bin" / "renovara").string();
        scenarios = (copy / "scenarios").string() + "/";
    }
    auto play = [&](const std::string& prefix, const char* script) {
        const std::string cmd = prefix + bin + " --headless --seed 1 --data-dir " + data.string() + " --script " +
                                scenarios + script + " 2>&1";
        Outcome r;
        FILE* p = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
        const int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    };
    fs::remove_all(data);
    Outcome first = play("", "keep_write.scn");
    ASSERT_EQ(first.status, 0) << first.out;
    const fs::path store = data / "prefs.sqlite";

    // A read-only folder with its store in it.
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    if (!root) fs::permissions(data, fs::perms::owner_write, fs::perm_options::remove);
    Outcome readOnlyFolder = play(asUser, "keep_unwritable.scn");
    EXPECT_EQ(readOnlyFolder.status, 0) << readOnlyFolder.out;
    fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);

    // A writable folder with a read-only store file.
    if (root) ::chown(data.c_str(), 65534, 65534);
    fs::permissions(store, fs::perms::owner_write, fs::perm_options::remove);
    Outcome readOnlyFile = play(asUser, "keep_unwritable.scn");
    EXPECT_EQ(readOnlyFile.status, 0) << readOnlyFile.out;
    fs::permissions(store, fs::perms::owner_write, fs::perm_options::add);
    if (root) ::chown(data.c_str(), 0, 0);

    // A full disk: no file may grow (the shell ignores the file-size signal, and so the game).
    Outcome full = play("sh -c 'trap \"\" XFSZ; ulimit -f 0; exec \"$0\" \"$@\"' ", "keep_unwritable.scn");
    EXPECT_EQ(full.status, 0) << full.out;

    Outcome after = play("", "keep_check.scn");
    EXPECT_EQ(after.status, 0) << after.out;
    fs::remove_all(data);
    fs::remove_all(copy);
}

// The README's demo: it plays again on what an earlier demo left, and without --data-dir it
// plays in a fresh folder of its own, never in the player's save.
TEST(Binary, DemoPlaysAgainAndLeavesThePlayersSaveAlone) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("renovara-demo-home-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    auto demo = [&](const std::string& args) {
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + home.string() +
                                " XDG_DATA_HOME=" + (home / "data").string() + " " + RENOVARA_BIN +
                                " --headless --demo " + args + " 2>&1";
        Outcome r;
        FILE* p = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
        const int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    };
    const std::string data = (home / "demo-data").string();
    for (int run = 0; run < 2; ++run) {
        Outcome r = demo("--data-dir " + data);
        EXPECT_EQ(r.status, 0) << "run " << run << "\n" << r.out;
    }
    Outcome own = demo("");
    EXPECT_EQ(own.status, 0) << own.out;
    EXPECT_FALSE(fs::exists(home / "data" / "renovara3d")) << own.out;
    const auto at = own.out.find("demo: a fresh data folder, ");
    ASSERT_NE(at, std::string::npos) << own.out;
    const std::string folder = own.out.substr(at + 27, own.out.find(',', at + 27) - at - 27);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "demo-01-start.png")) << folder;
    fs::remove_all(folder);
    fs::remove_all(home);
}

// DISPLAY names a display where no X server runs: the game says so and stops, instead of
// running on in a window nobody sees.
TEST(Binary, ADisplayWithNoServerIsAnError) {
    int n = 87;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) ++n;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string data = (std::filesystem::temp_directory_path() /
                              ("renovara-binary-" + std::string(test->name()) + "-" + std::to_string(getpid())))
                                 .string();
    const std::string cmd = "timeout 60 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" + std::to_string(n) + " " +
                            RENOVARA_BIN + " --data-dir " + data + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 4096> buf{};
    for (size_t got; (got = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), got);
    const int st = pclose(p);
    EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 2) << out;
    EXPECT_NE(out.find("no display could be opened"), std::string::npos) << out;
    std::filesystem::remove_all(data);
}

TEST(Binary, HelpAndVersion) {
    Outcome h = run("--help");
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("--screenshot-dir"), std::string::npos);
    Outcome v = run("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_NE(v.out.find("Renovara 3D"), std::string::npos);
}

TEST(Binary, DataFolderThatCannotBeMadeIsAUsageError) {
    Outcome r = run("--data-dir /proc/renovara-cannot-be-here");
    EXPECT_EQ(r.status, 2) << r.out;
}

}  // namespace
