// The game ended from outside: a termination signal saves before the end, and a hard kill at
// any moment while work items are being finished leaves a store that opens, passes SQLite's
// own check and holds every item finished before the kill.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "cli/child_process.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path freshFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("renovara-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

cli_test::Child startGame(const fs::path& data, const fs::path& script, unsigned seed) {
    return cli_test::Child({RENOVARA_BIN, "--headless", "--data-dir", (data / "game").string(), "--seed",
                            std::to_string(seed), "--script", script.string()});
}

std::string integrity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

int sumOfList(const std::string& stored) {
    int sum = 0;
    size_t at = 0;
    for (size_t slash; (slash = stored.find('/', at)) != std::string::npos; at = slash + 1)
        sum += std::atoi(stored.substr(at, slash - at).c_str());
    return sum;
}

TEST(Ending, TerminationSignalsSaveFirst) {
    const fs::path dir = freshFolder("signals");
    const fs::path script = dir / "wait.scn";
    std::ofstream(script) << "pref set-int KeptOnSignal 7\nprint \"ready\"\nwait 3600\n";
    for (int sig : {SIGTERM, SIGHUP}) {
        fs::remove_all(dir / "game");
        cli_test::Child game = startGame(dir, script, 1);
        ASSERT_EQ(game.line(20s), "ready");
        game.signal(sig);
        const int st = game.wait();
        ASSERT_TRUE(WIFEXITED(st)) << "signal " << sig << " ended the game without its own handling";
        EXPECT_EQ(WEXITSTATUS(st), 128 + sig);
        rv::Log log;
        log.setEcho(false);
        rv::PrefsStore store;
        ASSERT_TRUE(store.open((dir / "game" / "prefs.sqlite").string(), log));
        EXPECT_EQ(store.getInt("KeptOnSignal"), 7) << "signal " << sig;
    }
    fs::remove_all(dir);
}

// One run: into the own house, then patches and bags one after another, printing the count of
// finished items after each (printed only once the item's whole completion has run).
const char* kWorkScenario = R"(pref set-int Rated 1
until count.name("Splash") == 0 2
frames 5
call play
wait 1.5
call HideRatePanel
wait 0.5
print ctl.taskDone
call setMopActive
frames 1
call setMopActive
frames 1
approach tag:"mould" 1.3
frames 3
tap center
wait 3.5
print ctl.taskDone
call setHandActive
frames 1
call setHandActive
frames 1
approach tag:"TRASH BAG" 1.2
frames 2
tap center
wait 1.5
print ctl.taskDone
call setMopActive
frames 1
call setMopActive
frames 1
approach tag:"mould" 1.3
frames 3
tap center
wait 3.5
print ctl.taskDone
)";

TEST(Ending, HardKillsWhileFinishingWorkLoseNothingFinished) {
    const fs::path dir = freshFolder("kills");
    const fs::path script = dir / "work.scn";
    std::ofstream(script) << kWorkScenario;
    const fs::path store = dir / "game" / "prefs.sqlite";
    std::mt19937 random(20261225);
    int kills = 0, runs = 0;
    while (kills < 24) {
        ASSERT_LT(++runs, 80) << "too few runs lasted until their kill";
        cli_test::Child game = startGame(dir, script, static_cast<unsigned>(runs));
        ASSERT_TRUE(game.started());
        // Kill after 0 to 3 finished items (the first line is the count on entering), somewhere
        // in the next item's work.
        const int after = std::uniform_int_distribution<int>(1, 4)(random);
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 250)(random));
        int finished = -1, lines = 0;
        while (lines < after) {
            auto l = game.line(20s);
            if (!l) break;
            finished = std::stoi(*l);
            ++lines;
        }
        if (lines < after) {
            // The house ran out of the work the run looks for: start again on a new one.
            game.wait();
            fs::remove_all(dir / "game");
            continue;
        }
        std::this_thread::sleep_for(delay);
        while (auto l = game.line(0ms)) finished = std::stoi(*l);  // printed before the kill
        game.signal(SIGKILL);
        game.wait();
        while (auto l = game.line(0ms)) finished = std::stoi(*l);
        ++kills;

        ASSERT_EQ(integrity(store), "ok") << "after kill " << kills;
        rv::Log log;
        log.setEcho(false);
        int errors = 0;
        log.setListener([&](rv::LogLevel level, const std::string&) { errors += level == rv::LogLevel::Error; });
        rv::PrefsStore prefs;
        ASSERT_TRUE(prefs.open(store.string(), log)) << "after kill " << kills;
        EXPECT_EQ(errors, 0) << "the store was not taken as damaged after kill " << kills;
        EXPECT_GE(prefs.getInt("TotalTaskDoneHouse 1-1"), finished) << "after kill " << kills;
        const int listed = sumOfList(prefs.getString("House 1t_TD-1")) + sumOfList(prefs.getString("House 1d_TD-1"));
        EXPECT_GE(listed, finished) << "after kill " << kills;
    }
    fs::remove_all(dir);
}

}  // namespace
