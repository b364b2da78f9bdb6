// The drawn frame of each house, off screen at 1280 x 720 and 1920 x 1080, from the spawn point
// (the first view a player gets), with the HUD over it; simulation is left out (the play
// benchmarks measure it). Beside it, interleaved frame by frame, a bare GL program does the
// same amount of work with the simplest shader: as many triangles, making up as many
// full-screen layers of shaded fragments as the game's frame had. The ratio of the two
// (counter "ratio") says how far the renderer is from the rasteriser's limit for its work.
//
// Counters: "bareMs" the bare frame, "triangles", "layers" (shaded fragments / pixels of the
// screen), "drawCalls". Arguments: house, screen width, shadows on, render scale in percent.
// Run with --benchmark_repetitions=N for the spread.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/vec2.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "bench_play.h"
#include "app/runtime.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<rv::app::Runtime> startHouse(int house, int width, int height) {
    rv::app::Options o = bench::benchOptions("draw");
    o.width = width;
    o.height = height;
    auto rt = bench::benchRuntime(o);
    std::string error;
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error)) return nullptr;
    auto* c = bench::enterOwnHouse(*rt, 30);
    if (!c) return nullptr;
    if (house > 0) c->ChangeHouse(c->mailState().houses[static_cast<size_t>(house)]);
    for (int i = 0; i < 600; ++i) {
        rt->virtualFrame();
        if (i > 90 && !(c->panelState().LoadingScreen && c->panelState().LoadingScreen->activeInHierarchy())) break;
    }
    return rt;
}

// The simplest shaded frame: layers of screen-filling grids, nearest last so that every
// fragment is shaded, the part layer last covering the fraction left over.
class BareFrame {
public:
    bool init(long triangles, double layers, glm::ivec2 size, std::string& error) {
        static const char* vs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition, 1.0); }
)";
        static const char* fs = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.6, 0.5, 0.4, 1.0); }
)";
        if (!program_.build(vs, fs, error)) return false;
        size_ = size;
        const int full = static_cast<int>(layers);
        const double part = layers - full;
        const int count = full + (part > 0.01 ? 1 : 0);
        if (count == 0) return true;
        const long perLayer = std::max(2L, triangles / count);
        // A grid of cells about as wide as they are high, two triangles a cell.
        const double cells = static_cast<double>(perLayer) / 2.0;
        const int cols = std::max(1, static_cast<int>(std::sqrt(cells * size.x / size.y)));
        const int rows = std::max(1, static_cast<int>(cells / cols));
        std::vector<float> v;
        for (int l = 0; l < count; ++l) {
            const float z = 0.9f - 0.8f * static_cast<float>(l) / static_cast<float>(std::max(1, count - 1));
            const float top = l < full ? 1.f : static_cast<float>(-1.0 + 2.0 * part);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const float x0 = -1.f + 2.f * c / cols, x1 = -1.f + 2.f * (c + 1) / cols;
                    const float y0 = -1.f + (top + 1.f) * r / rows, y1 = -1.f + (top + 1.f) * (r + 1) / rows;
                    const float q[] = {x0, y0, z, x0, y1, z, x1, y1, z, x0, y0, z, x1, y1, z, x1, y0, z};
                    v.insert(v.end(), std::begin(q), std::end(q));
                }
        }
        vertices_ = static_cast<GLsizei>(v.size() / 3);
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
        return true;
    }
    ~BareFrame() {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
    }
    void draw() const {
        glViewport(0, 0, size_.x, size_.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        program_.use();
        glBindVertexArray(vao_);
        glDrawArrays(GL_TRIANGLES, 0, vertices_);
        glBindVertexArray(0);
    }

private:
    rv::GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLsizei vertices_ = 0;
    glm::ivec2 size_{0};
};

// Processor time of the whole process (every rasteriser thread included), in seconds: the work
// a frame takes, which a busy machine stretches far less than the wall time.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_DrawHouse(benchmark::State& state) {
    const int house = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = width * 9 / 16;
    auto rt = startHouse(house, width, height);
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    rv::RenderSystem& r = rt->render();
    r.world().settings().shadows = state.range(2) != 0;
    r.world().settings().autoRenderScale = false;
    r.world().settings().renderScale = static_cast<float>(state.range(3)) / 100.f;
    r.readScreen();  // opens the off-screen context of a headless run
    if (!r.drawing()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int i = 0; i < 3; ++i) r.drawFrame();  // uploads happen here
    r.countFragments = true;
    r.drawFrame();
    r.countFragments = false;
    const rv::RenderStats counted = r.stats();
    const double layers = static_cast<double>(counted.fragments) / (static_cast<double>(width) * height);
    BareFrame bare;
    std::string error;
    if (!bare.init(counted.triangles, layers, {width, height}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    glFinish();
    std::vector<double> game, limit;
    double gameCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const double c0 = cpuSeconds();
        const auto t0 = Clock::now();
        r.drawFrame();
        glFinish();
        const auto t1 = Clock::now();
        const double c1 = cpuSeconds();
        bare.draw();
        glFinish();
        const auto t2 = Clock::now();
        gameCpu += c1 - c0;
        bareCpu += cpuSeconds() - c1;
        const double g = std::chrono::duration<double>(t1 - t0).count(), b = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(g);
        game.push_back(g);
        limit.push_back(b);
    }
    const double bareMedian = median(limit);
    state.counters["bareMs"] = bareMedian * 1e3;
    // Processor time a frame, over all threads, and its ratio to the bare frame's.
    state.counters["cpuMs"] = gameCpu * 1e3 / static_cast<double>(std::max<size_t>(game.size(), 1));
    state.counters["cpuRatio"] = bareCpu > 0 ? gameCpu / bareCpu : 0;
    state.counters["ratio"] = bareMedian > 0 ? median(game) / bareMedian : 0;
    state.counters["triangles"] = static_cast<double>(counted.triangles);
    state.counters["layers"] = layers;
    state.counters["drawCalls"] = counted.drawCalls + counted.uiDrawCalls;
}
BENCHMARK(BM_DrawHouse)
    ->ArgNames({"house", "width", "shadows", "scale"})
    ->ArgsProduct({{0, 1, 2, 3}, {1280, 1920}, {1}, {100}})
    // What the shadows cost, and what a lower render scale saves.
    ->Args({0, 1280, 0, 100})
    ->Args({0, 1920, 0, 100})
    ->Args({0, 1280, 1, 75})
    ->Args({0, 1920, 1, 75})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
