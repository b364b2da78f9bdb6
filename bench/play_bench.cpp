// The real play scene, headless: one frame of play in the own house (look ray, walker,
// physics, UI layout, tweens; no drawing), and loading a house (copy, task registration,
// stored lists, task list), the largest house.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/runtime.h"
#include "bench_play.h"
#include "game/mail/mail_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace {

std::unique_ptr<rv::app::Runtime> startPlay(const std::string& tag) {
    auto rt = bench::benchRuntime(bench::benchOptions(tag));
    std::string error;
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error) || !bench::enterOwnHouse(*rt, 90)) return nullptr;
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
    const auto c = rv::game::findPlayParts(rt->engine());
    for (auto _ : state) {
        bench::changeHouse(*c, 3);
        // The copy and its registration happen at once; the lists load 0.95 s later.
        for (int i = 0; i < 60; ++i) rt->virtualFrame();
    }
}
BENCHMARK(BM_LoadLargestHouse)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
