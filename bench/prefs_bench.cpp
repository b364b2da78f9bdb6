// Preferences store costs: a burst of writes with one save, and opening a large store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

namespace {

// A fresh folder for one benchmark run, removed afterwards.
struct BenchDir {
    BenchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rv_prefs_bench_XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file() const { return (path / "prefs.sqlite").string(); }
    std::filesystem::path path;
};

// Keys shaped like the game's: a task object's name chain plus a house suffix.
std::vector<std::string> gameLikeKeys(int n) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) keys.push_back("Mould" + std::to_string(i) + "Kitchen" + "House 1-1");
    return keys;
}

void fill(rv::PrefsStore& store, const std::vector<std::string>& keys, int round) {
    for (size_t i = 0; i < keys.size(); ++i) {
        int v = round * 7919 + static_cast<int>(i);
        switch (i % 3) {
            case 0: store.setInt(keys[i], v); break;
            case 1: store.setFloat(keys[i], static_cast<float>(v) * 0.25f); break;
            default: store.setString(keys[i], "Bedroom/Kitchen/" + std::to_string(v) + "/"); break;
        }
    }
}

void BM_PrefsThousandWritesThenSave(benchmark::State& state) {
    BenchDir dir;
    rv::Log log;
    log.setEcho(false);
    rv::PrefsStore store;
    if (!store.open(dir.file(), log)) state.SkipWithError("cannot open the store");
    const auto keys = gameLikeKeys(1000);
    int round = 0;
    for (auto _ : state) {
        fill(store, keys, ++round);  // new values every round, so every save really writes
        if (!store.save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PrefsThousandWritesThenSave)->Unit(benchmark::kMillisecond);

// What finishing one work item writes (its key, the kind's three lists, the visit's three
// counters, the coin balance) and saves durably, in a store the size of a long game's. Run
// with TMPDIR on the disk the data folder lives on: a memory file system has no sync to wait for.
void BM_PrefsSaveAfterWorkItem(benchmark::State& state) {
    BenchDir dir;
    rv::Log log;
    log.setEcho(false);
    rv::PrefsStore store;
    if (!store.open(dir.file(), log)) state.SkipWithError("cannot open the store");
    fill(store, gameLikeKeys(2000), 1);
    store.save();
    int round = 0;
    for (auto _ : state) {
        ++round;
        store.setInt("TrashBag1Kitchen,15mHouse 1(Clone)House 1-1", 0);
        store.setString("House 1t_parents-1", "Jrs Bedroom,20m/Kitchen,15m/");
        store.setString("House 1t_tasks-1", "2/3/");
        store.setString("House 1t_TD-1", std::to_string(round % 3) + "/1/");
        store.setInt(
            "TotalTaskDone"
            "House 1-1",
            round);
        store.setInt(
            "TotalTasks"
            "House 1-1",
            20);
        store.setInt(
            "email"
            "House 1-1",
            0);
        store.setInt("Amount", round * 10);
        if (!store.save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PrefsSaveAfterWorkItem)->Unit(benchmark::kMicrosecond);

// The earlier copy kept after a clean start and each finished house, of a long game's store.
void BM_PrefsKeepGeneration(benchmark::State& state) {
    BenchDir dir;
    rv::Log log;
    log.setEcho(false);
    rv::PrefsStore store;
    if (!store.open(dir.file(), log)) state.SkipWithError("cannot open the store");
    fill(store, gameLikeKeys(2000), 1);
    store.save();
    for (auto _ : state)
        if (!store.keepGeneration()) state.SkipWithError("the copy failed");
}
BENCHMARK(BM_PrefsKeepGeneration)->Unit(benchmark::kMillisecond);

void BM_PrefsOpenTenThousandKeys(benchmark::State& state) {
    BenchDir dir;
    rv::Log log;
    log.setEcho(false);
    {
        rv::PrefsStore store;
        store.open(dir.file(), log);
        fill(store, gameLikeKeys(10000), 1);
        store.save();
    }
    for (auto _ : state) {
        auto* store = new rv::PrefsStore;
        if (!store->open(dir.file(), log) || store->values().size() != 10000)
            state.SkipWithError("the store did not load");
        state.PauseTiming();  // closing is not part of opening
        delete store;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrefsOpenTenThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
