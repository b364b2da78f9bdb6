// What the work's effects add to a drawn frame, in the real play scene headless at 1280 x 720:
// the mop in mid-scrub on a patch in view (its wet film and flecks, the bin where it shows),
// and the wiping view with the sponge's trail, suds and streaks on the glass. Each iteration
// draws the same frozen moment twice, once with the effects' objects shown and once hidden, so
// the machine's load falls on both alike. Time = the frame with the effects; counters "offMs"
// (without), "effectMs" (the difference of the medians), "drawCalls" and "drawCallsOff".
// Arguments: house, what (0 the mop, 1 the sponge).
#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "app/runtime.h"
#include "app/scenario/parser.h"
#include "app/scenario/runner.h"
#include "bench_play.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/render/gl.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScrub =
    "call setHandActive\ncall setMopActive\napproach tag:\"mould\" 1.4\nframes 2\ntap center\nwait 0.5\n";
constexpr const char* kWipe =
    "call setHandActive\napproach tag:\"dirtWindow\" 1.3\nframes 3\ntap center\nwait 0.6\n"
    "touch down 0 640 360\nframes 2\ntouch move 0 500 400\nframes 2\ntouch move 0 380 440\nframes 2\n"
    "touch move 0 520 500\nframes 2\ntouch move 0 700 460\nframes 2\ntouch move 0 840 380\nframes 2\n";

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<rv::Object*> effectObjects(rv::Engine& e) {
    std::vector<rv::Object*> out;
    e.visit([&](rv::Object& o) {
        if (!o.activeInHierarchy()) return false;
        const std::string& n = o.name();
        if (n == "WetSheen" || n == "MopFlecks" || n == "BagPile" || n == "WipeTrail") out.push_back(&o);
        return true;
    });
    return out;
}

void BM_DrawWorkUnderWay(benchmark::State& state) {
    const int house = static_cast<int>(state.range(0));
    const bool wipe = state.range(1) != 0;
    rv::app::Options o = bench::benchOptions("feel");
    o.width = 1280;
    o.height = 720;
    auto rt = bench::benchRuntime(o);
    std::string error;
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error)) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto c = bench::enterOwnHouse(*rt, 30);
    if (!c) {
        state.SkipWithError("no play controller");
        return;
    }
    if (house > 0) bench::changeHouse(*c, house);
    for (int i = 0; i < 600; ++i) {
        rt->virtualFrame();
        if (i > 90 && !(c->panelState().LoadingScreen && c->panelState().LoadingScreen->activeInHierarchy())) break;
    }
    rv::app::GameHost host(*rt);
    rv::app::ParsedScenario p = rv::app::parseScenario(wipe ? kWipe : kScrub, "feel_bench.scn");
    std::ostringstream out, err;
    rv::app::ScenarioRunner runner(host, out, err);
    if (!p.ok() || runner.run(p.scenario).status != 0) {
        state.SkipWithError(("the work did not start: " + err.str()).c_str());
        return;
    }
    const std::vector<rv::Object*> effects = effectObjects(rt->engine());
    if (effects.empty()) {
        state.SkipWithError("no effect in the scene");
        return;
    }
    rv::RenderSystem& r = rt->render();
    if (!bench::openDrawing(r)) {
        state.SkipWithError("no GL context");
        return;
    }
    auto show = [&](bool on) {
        for (rv::Object* e : effects) e->setActive(on);
    };
    auto draw = [&] {
        const auto t0 = Clock::now();
        r.drawFrame();
        glFinish();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (bool on : {false, true})
        for (int i = 0; i < 3; ++i) {
            show(on);
            draw();  // uploads happen here
        }
    const double callsOn = r.stats().drawCalls + r.stats().uiDrawCalls;
    show(false);
    draw();
    const double callsOff = r.stats().drawCalls + r.stats().uiDrawCalls;
    std::vector<double> with, without;
    for (auto _ : state) {
        show(false);
        without.push_back(draw());
        show(true);
        const double t = draw();
        with.push_back(t);
        state.SetIterationTime(t);
    }
    state.counters["offMs"] = median(without) * 1e3;
    state.counters["effectMs"] = (median(with) - median(without)) * 1e3;
    state.counters["drawCalls"] = callsOn;
    state.counters["drawCallsOff"] = callsOff;
}
BENCHMARK(BM_DrawWorkUnderWay)
    ->ArgNames({"house", "sponge"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
