// The real play scene, headless: one frame of play in the own house (look ray, walker,
// physics, UI layout, tweens; no drawing), and loading a house (copy, task registration,
// stored lists, task list), the largest house.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/runtime.h"
#include "game/core/ray_cast_sript.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace {

std::unique_ptr<rv::app::Runtime> startPlay(const std::string& tag) {
    rv::app::Options o;
    o.headless = true;
    o.seed = 1;
    o.dataDir = (std::filesystem::temp_directory_path() / ("renovara-bench-" + tag + "-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(o.dataDir);
    std::string error;
    auto rt = rv::app::Runtime::create(o, &error);
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error)) return nullptr;
    rt->engine().log().setEcho(false);
    rt->prefs().setInt("Tutorial", 1);
    rt->prefs().setInt("Rated", 1);
    rt->engine().loadSceneNow(1);
    rt->virtualFrame();
    rv::game::findController(rt->engine())->Tutorial();
    for (int i = 0; i < 90; ++i) rt->virtualFrame();
    return rt;
}

void BM_PlayFrame(benchmark::State& state) {
    auto rt = startPlay("frame");
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) rt->virtualFrame();
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadLargestHouse(benchmark::State& state) {
    auto rt = startPlay("load");
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto* c = rv::game::findController(rt->engine());
    for (auto _ : state) {
        c->ChangeHouse(c->houses[3]);
        // The copy and its registration happen at once; the lists load 0.95 s later.
        for (int i = 0; i < 60; ++i) rt->virtualFrame();
    }
}
BENCHMARK(BM_LoadLargestHouse)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
