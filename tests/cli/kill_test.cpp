// The game ended from outside: a termination signal saves before the end, and a hard kill at
// any moment while work items are being finished leaves a store that opens, passes SQLite's
// own check and holds every item finished before the kill.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// Purchases, rewards and settings, each printed with the key it changed once a frame has run
// after it, then a pause with nothing changing: a hard kill soon after a print keeps that
// value or a later one.
const char* kValueScenario = R"(pref set-int Rated 1
pref set-int Amount 500
until count.name("Splash") == 0 2
frames 60
call Toggle_Music
frames 1
print pref.int("Music")
wait 3
call AdsReward true
wait 1.5
print pref.int("Amount")
wait 3
tap @"MenuShopButton"
wait 0.6
tap @"Tab1"
wait 1
tap @"Item1"
frames 1
print pref.string("Locks")
wait 3
print pref.int("Amount")
wait 3
call Toggle_Heptic
frames 1
print pref.int("Vibrate")
wait 3
call GetReward
wait 2.5
print pref.int("Amount")
wait 3
)";

const char* const kValueKeys[] = {"Music", "Amount", "Locks", "Amount", "Vibrate", "Amount"};

std::string storedText(const rv::PrefsStore& prefs, const std::string& key) {
    const auto v = prefs.value(key);
    return v ? rv::formatPrefValue(*v) : std::string("(none)");
}

TEST(Ending, HardKillsAfterPurchasesRewardsAndSettingsLoseNothing) {
    const fs::path dir = freshFolder("values");
    const fs::path script = dir / "values.scn";
    std::ofstream(script) << kValueScenario;
    const fs::path store = dir / "game" / "prefs.sqlite";
    constexpr size_t kLines = std::size(kValueKeys);

    // One whole run: the values each line prints.
    std::vector<std::string> reference;
    {
        cli_test::Child game = startGame(dir, script, 1);
        while (auto l = game.line(30s)) reference.push_back(*l);
        ASSERT_EQ(game.wait(), 0);
        ASSERT_EQ(reference.size(), kLines);
        ASSERT_NE(reference[2], "0,1,1,1,0,1,1,1,0,1,1,1") << "the look was not bought";
        ASSERT_LT(std::stoi(reference[3]), std::stoi(reference[1])) << "the look was not paid for";
    }
    std::mt19937 random(20270103);
    for (int kill = 0; kill < 14; ++kill) {
        fs::remove_all(dir / "game");
        cli_test::Child game = startGame(dir, script, 1);
        const size_t after = std::uniform_int_distribution<size_t>(1, kLines - 1)(random);
        size_t lines = 0;
        while (lines < after && game.line(30s)) ++lines;
        ASSERT_EQ(lines, after);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 30)(random)));
        while (game.line(0ms)) ++lines;
        game.signal(SIGKILL);
        game.wait();
        while (game.line(0ms)) ++lines;

        rv::Log log;
        log.setEcho(false);
        rv::PrefsStore prefs;
        ASSERT_TRUE(prefs.open(store.string(), log));
        // For each key: the value of its last printed line, or of any line after it.
        for (size_t i = 0; i < lines; ++i) {
            const std::string key = kValueKeys[i];
            bool last = true;
            for (size_t j = i + 1; j < lines; ++j) last = last && key != kValueKeys[j];
            if (!last) continue;
            std::set<std::string> allowed;
            for (size_t j = i; j < kLines; ++j)
                if (key == kValueKeys[j]) allowed.insert(reference[j]);
            EXPECT_TRUE(allowed.count(storedText(prefs, key)))
                << key << " = " << storedText(prefs, key) << " after kill " << kill << " at line " << lines;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
