// The first frame that draws particles and lines (a scrub's spray, an additive spark, a drawn
// line) against the frames after it, each round in a fresh GL context: a first frame far over
// the later ones is the rasteriser building the effects' shading in the middle of play.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds for one engine step; without glFinish the clock could stop while GL still had
// drawing queued.
double timedFrame(rv::Engine& engine) {
    const auto t0 = Clock::now();
    engine.tick(1.f / 60);
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Each round warms up a plain scene, adds all the effects at once, then times one frame as "first"
// and the median of the next nine as "later". The counters are medians over the rounds.
void BM_FirstEffectsFrame(benchmark::State& state) {
    std::vector<double> first, later;
    for (auto _ : state) {
        rv::Engine engine;
        engine.log().setEcho(false);
        // Held for the whole round; locals go in reverse order, so the renderer is destroyed
        // before the UI and the engine.
        auto ui = rv::installUi(engine, 1280, 720);
        rv::RenderSystem renderer(engine, rv::RenderOptions::offscreen(1280, 720));
        std::string error;
        if (!renderer.start(&error)) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return;
        }
        rv::Object& cam = engine.createObject("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.f, 1.6f, -3.f});
        cam.transform().lookAt({0.f, 1.f, 0.f});
        cam.addComponent<rv::Camera>().clearFlags = rv::Camera::Clear::SolidColor;
        rv::Object& floor = engine.createObject("Floor");
        floor.transform().setLocalScale({6.f, 0.1f, 6.f});
        floor.addComponent<rv::MeshRenderer>(rv::Mesh::box(), rv::Material::make("Floor", {0.7f, 0.7f, 0.7f, 1.f}));
        for (int i = 0; i < 5; ++i) timedFrame(engine);  // the scene made ready, its uploads done

        // One system of each blend mode, so the first timed frame meets both. The ten timed frames
        // advance 10/60, about 0.17 s, well inside the lifetime of 5, so the later frames still
        // have the particles to draw.
        for (const bool additive : {false, true}) {
            rv::Object& o = engine.createObject(additive ? "Sparks" : "Spray");
            o.transform().setPosition({additive ? 0.5f : -0.5f, 1.f, 0.f});
            auto& ps = o.addComponent<rv::ParticleSystem>();
            ps.additive = additive;
            ps.burstCount = 200;
            ps.lifetime = 5.f;
            ps.startSize = 0.3f;
            ps.play();
        }
        auto& line = engine.createObject("Line").addComponent<rv::LineRenderer>();
        line.setPositions({{-1.f, 0.5f, 0.f}, {0.f, 1.5f, 0.f}, {1.f, 0.5f, 0.f}});
        line.width = 0.1f;
        // No tick may come between creating the effects and this call, or their first-use cost
        // would go unmeasured.
        const double f = timedFrame(engine);
        std::vector<double> next;
        next.reserve(9);
        for (int i = 0; i < 9; ++i) next.push_back(timedFrame(engine));
        std::sort(next.begin(), next.end());
        first.push_back(f);
        // Of nine sorted times this is index 4, the middle one, so a single stalled frame doesn't
        // shift it.
        later.push_back(next[next.size() / 2]);
        // Manual time is in seconds: 8 ms is reported as 0.008.
        state.SetIterationTime(f / 1e3);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["firstMs"] = median(first);
    state.counters["laterMs"] = median(later);
    state.counters["firstRatio"] = median(later) > 0 ? median(first) / median(later) : 0;
}
// The count is fixed because each round also pays for an untimed setup.
BENCHMARK(BM_FirstEffectsFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
