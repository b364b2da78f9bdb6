// The whole game headless, per house: the simulation frame of each house (look ray, walker,
// physics, UI, tweens; no drawing), the same for a house copied ten times side by side (what
// the frame costs as a house grows), and the cold start from nothing to a main menu that takes
// a press, headless and drawn off screen.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/runtime.h"
#include "bench_play.h"
#include "game/mail/mail_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/frame_signature.h"
#include "platform/render/render_system.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "scenes/house/house_data.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"

namespace {

using rv::house::HouseData;

using bench::benchOptions;

// Ten copies of the house in a row along x, each room, item and piece renamed so that keys
// stay apart.
HouseData tenfold(const HouseData& h) {
    float span = 0;
    for (const auto& r : h.rooms) span = std::max(span, r.floor.maxX());
    HouseData out = h;
    const int n = static_cast<int>(h.rooms.size());
    for (int k = 1; k < 10; ++k)
        for (int i = 0; i < n; ++i) {
            rv::house::Room r = h.rooms[static_cast<size_t>(i)];
            const std::string suffix = " " + std::to_string(k + 1);
            r.displayName += suffix;
            r.floor.x += static_cast<float>(k) * (span + 4.f);
            for (auto& o : r.openings)
                if (o.otherRoom >= 0) o.otherRoom += k * n;
            for (auto& f : r.furniture) {
                f.position.x += static_cast<float>(k) * (span + 4.f);
                if (!f.name.empty()) f.name += suffix;
            }
            for (auto& it : r.items) {
                it.position.x += static_cast<float>(k) * (span + 4.f);
                it.name += suffix;
            }
            out.rooms.push_back(std::move(r));
        }
    return out;
}

// The play scene with the player in house `house` after the loading has settled; with
// `grow`, the own house is the tenfold copy of itself.
std::unique_ptr<rv::app::Runtime> startHouse(const std::string& tag, int house, bool grow) {
    auto rt = bench::benchRuntime(benchOptions(tag));
    if (!rt) return nullptr;
    auto houses = rv::house::loadAllHouses(rv::house::defaultHouseFolder());
    if (!houses.ok()) return nullptr;
    if (grow) houses.houses[0] = tenfold(houses.houses[0]);
    auto data = std::make_shared<std::vector<HouseData>>(std::move(houses.houses));
    rt->engine().registerScene("Start", [](rv::Engine& e) { rv::scenes::buildStartScene(e); });
    rt->engine().registerScene("SampleScene", [data](rv::Engine& e) { rv::scenes::buildPlayScene(e, *data); });
    auto c = bench::enterOwnHouse(*rt, 90);
    if (!c) return nullptr;
    if (house > 0) {
        bench::changeHouse(*c, house);
        for (int i = 0; i < 120; ++i) rt->virtualFrame();
    }
    return rt;
}

// One measured frame, a function of its own so that an instruction count can be taken of the
// measured frames alone: valgrind --tool=callgrind --toggle-collect='*oneSimFrame*'.
[[gnu::noinline]] void oneSimFrame(rv::app::Runtime& rt) { rt.virtualFrame(); }

void simFrame(benchmark::State& state, int house, bool grow) {
    auto rt = startHouse("sim", house, grow);
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) oneSimFrame(*rt);
    state.counters["objects"] = static_cast<double>([&] {
        int n = 0;
        rt->engine().visit([&](rv::Object&) { return ++n, true; });
        return n;
    }());
}

void BM_SimFrame(benchmark::State& state) { simFrame(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_SimFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// House 1 copied ten times: compare with BM_SimFrame/0.
void BM_SimFrameTenfoldHouse(benchmark::State& state) { simFrame(state, 0, true); }
BENCHMARK(BM_SimFrameTenfoldHouse)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The drawn frame at 1280 x 720 off screen, of the own house (0) and of it copied ten times
// (1), from the spawn point with the HUD over it: what drawing costs as a house grows.
void BM_DrawFrameGrowth(benchmark::State& state) {
    auto rt = startHouse("draw-growth", 0, state.range(0) != 0);
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    rv::RenderSystem& r = rt->render();
    if (!bench::openDrawing(r)) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int i = 0; i < 3; ++i) r.drawFrame();  // uploads happen here
    const auto pixel = rv::Texture2D::make("pixel", 1, 1);
    for (auto _ : state) {
        r.drawFrame();
        r.readScreen(*pixel, 0, 0, 1, 1);  // waits for the picture
    }
    state.counters["drawCalls"] = r.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(r.stats().triangles);
    state.counters["culled"] = r.stats().culled + r.stats().cellCulled;
}
BENCHMARK(BM_DrawFrameGrowth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// What a window pays each frame to tell whether anything drawn changed (the signature of the
// scene and the HUD), in the own house (0) and in it copied ten times (1).
void BM_FrameSignature(benchmark::State& state) {
    auto rt = startHouse("signature", 0, state.range(0) != 0);
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    rv::UiSystem* ui = rt->engine().find<rv::UiSystem>();
    std::uint64_t h = 0;
    for (auto _ : state) h ^= rv::frameSignature(rt->render().world(), ui).hash;
    benchmark::DoNotOptimize(h);
    state.counters["renderers"] = static_cast<double>(rt->render().world().meshRenderers().size());
}
BENCHMARK(BM_FrameSignature)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A started game with its scenes registered and its log quiet, or null (the benchmark then
// stops with the reason).
std::unique_ptr<rv::app::Runtime> startGame(benchmark::State& state, const rv::app::Options& o) {
    std::string error;
    auto rt = rv::app::Runtime::create(o, &error);
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error)) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return nullptr;
    }
    rt->engine().log().setEcho(false);
    return rt;
}

// PLAY on the main menu takes a press.
bool playTakesAPress(rv::app::Runtime& rt) {
    const rv::Object* play = rt.engine().findObject("PlayButton");
    const auto* b = play ? play->getComponent<rv::Button>() : nullptr;
    return b && b->isInteractable();
}

// From nothing to the main menu's PLAY button taking a press (the splash scene's wait runs on
// the virtual clock, so it costs its frames only).
void coldStart(benchmark::State& state, bool drawn) {
    int frames = 0, pictures = 0;
    for (auto _ : state) {
        rv::app::Options o = benchOptions("start");
        o.drawOffscreen = drawn;
        auto rt = startGame(state, o);
        if (!rt) return;
        if (drawn && !rt->render().drawing()) {
            state.SkipWithError("no off-screen drawing here");
            return;
        }
        rt->engine().loadSceneNow(0);
        for (frames = 0; frames < 600; ++frames) {
            rt->virtualFrame();
            if (playTakesAPress(*rt)) break;
        }
        state.PauseTiming();
        pictures = rt->resources().picturesRead();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["pictures"] = pictures;
}

void BM_ColdStartToMenu(benchmark::State& state) { coldStart(state, state.range(0) != 0); }
BENCHMARK(BM_ColdStartToMenu)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same in a real window on the real clock, as a player starts the game: the splash's wait
// is real time here, and each frame is drawn and shown. Needs a display (e.g. Xvfb).
void BM_ColdStartToMenuWindowed(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        rv::app::Options o = benchOptions("start-window");
        o.headless = false;
        o.ads = rv::app::AdsMode::None;
        auto rt = startGame(state, o);
        if (!rt) return;
        rt->engine().loadSceneNow(0);
        // The game's own loop, as the binary runs it, until PLAY takes a press.
        frames = 0;
        const int status = rt->runInteractiveUntil([&] { return playTakesAPress(*rt) || ++frames > 600; });
        if (status != 0) {
            state.SkipWithError("the window did not open");
            return;
        }
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
// Without a display it is left out, with one line saying so.
[[maybe_unused]] const bool kWindowedRegistered = [] {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "BM_ColdStartToMenuWindowed skipped: no display (run under xvfb-run for it)\n");
        return false;
    }
    benchmark::RegisterBenchmark("BM_ColdStartToMenuWindowed", BM_ColdStartToMenuWindowed)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    return true;
}();

}  // namespace
