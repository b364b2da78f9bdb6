// The drawn frame of each house, off screen at 1280 x 720 and 1920 x 1080, from the spawn point
// (the first view a player gets), with the HUD over it; simulation is left out (the play
// benchmarks measure it). Beside it, interleaved frame by frame, two bare GL programs do what
// the game's frame had the rasteriser do, with no engine, no scene and no sort: as many
// triangles as the game's that face the eye and reach the screen (counted on the processor),
// making up as many full-screen layers of shaded fragments as the game's frame had. One shades
// them with the game's own mesh shader as the game did (the variant with the texture fetch for
// the fragments of textured surfaces, the plain one for the rest: plain surfaces, blended ones,
// the glow, the sky), back faces culled, and blends the UI's share over it with the game's UI
// shader; the other shades every fragment with a flat colour.
// Their ratios to the game's frame (counters "ratio" and "flatRatio") say how far the
// renderer is from the rasteriser's limit for its work.
//
// Counters: "bareMs" the same-shader bare frame, "flatMs" the flat one, "triangles" submitted
// and "frontTriangles" rasterised, "layers" (shaded fragments / pixels of the screen) and their
// parts "opaqueLayers" (of which "texturedLayers"), "blendedLayers", "glowLayers", "skyLayers"
// (the sky and particles) and "uiLayers", "drawCalls". Arguments: house, screen width, shadows
// on, render scale in percent. Run with --benchmark_repetitions=N for the spread. With
// RENOVARA_DRAW_SHOTS=DIR each case also writes the game's frame there as a PNG.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <glm/vec2.hpp>

#include "app/runtime.h"
#include "bench_play.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/gl.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/render/shaders.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Layers of screen-filling grids, nearest last so that every fragment is shaded, the part layer
// last covering the fraction left over. Shaded either flat or with the game's mesh shader.
class BareFrame {
public:
    enum class Shading { Flat, Game };

    // Layers go from depth zFar (drawn first) to zNear (last); `textured` picks the mesh
    // shader's variant with the texture fetch.
    bool init(Shading shading, long triangles, double layers, glm::ivec2 size, std::string& error, bool textured = true,
              float zFar = 0.9f, float zNear = 0.1f) {
        static const char* flatVs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition, 1.0); }
)";
        static const char* flatFs = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.6, 0.5, 0.4, 1.0); }
)";
        shading_ = shading;
        if (shading == Shading::Flat) {
            if (!program_.build(flatVs, flatFs, error)) return false;
        } else {
            const std::string defines = textured ? "#define TEXTURED\n" : "";
            const std::string vs = rv::vertexSource({&rv::meshVertexLayout(), &rv::meshInstanceLayout()},
                                                    rv::shaders::kMeshVertex, defines);
            const std::string fs = "#version 330 core\n" + defines + rv::shaders::kMeshFragment;
            if (!program_.build(vs.c_str(), fs.c_str(), error)) return false;
            makeTextures();
        }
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
        // Position, normal (towards the eye) and uv: the mesh vertex; the uv gives about a
        // texel a pixel, as the walls near the eye have.
        std::vector<float> v;
        for (int l = 0; l < count; ++l) {
            const float z = zFar - (zFar - zNear) * static_cast<float>(l) / static_cast<float>(std::max(1, count - 1));
            const float top = l < full ? 1.f : static_cast<float>(-1.0 + 2.0 * part);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const float x0 = -1.f + 2.f * c / cols, x1 = -1.f + 2.f * (c + 1) / cols;
                    const float y0 = -1.f + (top + 1.f) * r / rows, y1 = -1.f + (top + 1.f) * (r + 1) / rows;
                    const float q[][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
                    for (const auto& p : q) {
                        const float uvScale = static_cast<float>(size.x) / (2.f * kTextureSize);
                        const float vert[] = {p[0], p[1], z, 0.f, 0.f, -1.f, p[0] * uvScale, p[1] * uvScale};
                        v.insert(v.end(), std::begin(vert), std::end(vert));
                    }
                }
        }
        constexpr int kFloats = 8;
        vertices_ = static_cast<GLsizei>(v.size() / kFloats);
        glBindVertexArray(vao_.create());
        glBindBuffer(GL_ARRAY_BUFFER, vbo_.create());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        const GLsizei stride = kFloats * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        if (shading == Shading::Game) {
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        }
        glBindVertexArray(0);
        if (shading == Shading::Game) setUniforms();
        return true;
    }
    // The grids' triangles all face the eye, clockwise as the game's front faces are; back
    // faces are culled as the game culls them.
    void draw(bool clear = true) const {
        glViewport(0, 0, size_.x, size_.y);
        if (clear) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        if (vertices_ == 0) return;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        program_.use();
        if (shading_ == Shading::Game) {
            // The per-instance model and normal matrices, as one constant identity.
            for (GLuint c = 0; c < 4; ++c)
                glVertexAttrib4f(3 + c, c == 0 ? 1.f : 0.f, c == 1 ? 1.f : 0.f, c == 2 ? 1.f : 0.f, c == 3 ? 1.f : 0.f);
            for (GLuint c = 0; c < 3; ++c)
                glVertexAttrib3f(7 + c, c == 0 ? 1.f : 0.f, c == 1 ? 1.f : 0.f, c == 2 ? 1.f : 0.f);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadowMap_.id());
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture_.id());
        }
        glBindVertexArray(vao_.id());
        glDrawArrays(GL_TRIANGLES, 0, vertices_);
        glBindVertexArray(0);
    }

private:
    static constexpr int kTextureSize = 256;

    // A mipmapped colour texture filtered as the game's are, and a shadow map of the game's
    // size with hardware comparison, half of it in shadow.
    void makeTextures() {
        std::vector<std::uint8_t> px;
        glBindTexture(GL_TEXTURE_2D, texture_.create());
        int level = 0;
        for (int n = kTextureSize; n >= 1; n /= 2, ++level) {
            px.assign(static_cast<size_t>(n) * n * 4, 0);
            for (size_t i = 0; i < px.size(); ++i)
                px[i] = static_cast<std::uint8_t>(((i * 2654435761u) >> 13) | (i % 4 == 3 ? 255 : 96));
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        constexpr int kMap = 1024;
        std::vector<float> depth(static_cast<size_t>(kMap) * kMap);
        for (int y = 0; y < kMap; ++y)
            for (int x = 0; x < kMap; ++x)
                depth[static_cast<size_t>(y) * kMap + x] = (x / 64 + y / 64) % 2 ? 0.2f : 1.f;
        glBindTexture(GL_TEXTURE_2D, shadowMap_.create());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kMap, kMap, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // The game's light and shade; the shadow map spread over the screen.
    void setUniforms() {
        const rv::GlProgram& p = program_;
        p.use();
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const float shadow[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
        glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, identity);
        glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, shadow);
        glUniform4f(p.uniform("uUvTransform"), 1.f, 1.f, 0.f, 0.f);
        glUniform4f(p.uniform("uColor"), 1.f, 1.f, 1.f, 1.f);
        glUniform3f(p.uniform("uEmission"), 0.f, 0.f, 0.f);
        glUniform1f(p.uniform("uLit"), 1.f);
        glUniform1f(p.uniform("uOpaque"), 1.f);
        glUniform3f(p.uniform("uLightDir"), 0.3f, 0.5f, -0.81f);
        glUniform3f(p.uniform("uLightColor"), 1.f, 0.97f, 0.92f);
        glUniform1f(p.uniform("uSpecular"), 0.25f);
        glUniform3f(p.uniform("uAmbient"), 0.42f, 0.42f, 0.46f);
        glUniform3f(p.uniform("uCameraPos"), 0.f, 0.f, -3.f);
        glUniform1f(p.uniform("uShadowBias"), 0.01f);
        glUniform2f(p.uniform("uShadowSoft"), 0.42f, 1.f / 1024.f);
        glUniform1i(p.uniform("uTexture"), 0);
        glUniform1i(p.uniform("uShadowMap"), 1);
    }

    Shading shading_ = Shading::Flat;
    rv::GlProgram program_;
    rv::GlVertexArray vao_;
    rv::GlBuffer vbo_;
    rv::GlTexture texture_, shadowMap_;
    GLsizei vertices_ = 0;
    glm::ivec2 size_{0};
};

// The UI's share of the frame: screen-filling quads blended over the picture with the game's
// UI fragment shader and a sprite-sized texture, the last covering the fraction left over.
class BareUi {
public:
    bool init(double layers, glm::ivec2 size, std::string& error) {
        static const char* vs = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
out vec4 vColor;
out vec2 vMaskUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    vColor = vec4(1.0, 1.0, 1.0, 0.8);
    vMaskUv = vUv;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";
        const std::string fs = std::string("#version 330 core\n") + rv::shaders::kUiFragment;
        if (!program_.build(vs, fs.c_str(), error)) return false;
        size_ = size;
        std::vector<float> v;
        for (double left = layers; left > 0.01; left -= 1.0) {
            const float top = left >= 1.0 ? 1.f : static_cast<float>(-1.0 + 2.0 * left);
            const float q[] = {-1, -1, -1, top, 1, top, -1, -1, 1, top, 1, -1};
            v.insert(v.end(), std::begin(q), std::end(q));
        }
        vertices_ = static_cast<GLsizei>(v.size() / 2);
        if (vertices_ == 0) return true;
        glBindVertexArray(vao_.create());
        glBindBuffer(GL_ARRAY_BUFFER, vbo_.create());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
        std::vector<std::uint8_t> px(size_t{256} * 256 * 4);
        for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 11);
        glBindTexture(GL_TEXTURE_2D, texture_.create());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        program_.use();
        glUniform1i(program_.uniform("uTexture"), 0);
        return true;
    }
    void draw() const {
        if (vertices_ == 0) return;
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_.id());
        glBindVertexArray(vao_.id());
        glDrawArrays(GL_TRIANGLES, 0, vertices_);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }

private:
    rv::GlProgram program_;
    rv::GlVertexArray vao_;
    rv::GlBuffer vbo_;
    rv::GlTexture texture_;
    GLsizei vertices_ = 0;
    glm::ivec2 size_{0};
};

// Processor time of the whole process (every rasteriser thread included), in seconds: the work
// a frame takes, which a busy machine stretches far less than the wall time.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_DrawHouse(benchmark::State& state) {
    const int house = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = width * 9 / 16;
    auto rt = bench::startDrawnHouse(house, width, height);
    if (!rt) {
        state.SkipWithError("the game did not start");
        return;
    }
    rv::RenderSystem& r = rt->render();
    r.world().settings().shadows = state.range(2) != 0;
    r.world().settings().renderScale = static_cast<float>(state.range(3)) / 100.f;
    if (!bench::openDrawing(r)) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int i = 0; i < 3; ++i) r.drawFrame();  // uploads happen here
    r.countFragments = true;
    r.drawFrame();
    r.countFragments = false;
    const rv::RenderStats counted = r.stats();
    const double pixels = static_cast<double>(width) * height;
    auto layersOf = [&](long fragments) { return static_cast<double>(fragments) / pixels; };
    const double layers = layersOf(counted.fragments);
    const double uiLayers = layersOf(counted.uiFragments);
    // What the game rasterises: its front-facing triangles on the screen, its fragments shaded
    // with the texture fetch where the game fetches one and without it elsewhere (the blended
    // surfaces, the glow, the sky and particles go with the plain ones).
    const double texturedLayers = layersOf(counted.texturedFragments);
    const double plainLayers =
        layersOf(counted.plainFragments + counted.blendedFragments + counted.glowFragments + counted.otherFragments);
    const long texturedTriangles = counted.texturedFrontTriangles;
    const long plainTriangles = counted.frontTriangles - counted.texturedFrontTriangles;
    BareFrame barePlain, bareTextured, flat;
    BareUi bareUi;
    std::string error;
    if (!barePlain.init(BareFrame::Shading::Game, plainTriangles, plainLayers, {width, height}, error, false, 0.9f,
                        0.5f) ||
        !bareTextured.init(BareFrame::Shading::Game, texturedTriangles, texturedLayers, {width, height}, error, true,
                           0.45f, 0.05f) ||
        !bareUi.init(uiLayers, {width, height}, error) ||
        !flat.init(BareFrame::Shading::Flat, counted.frontTriangles, layers, {width, height}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (const char* dir = std::getenv("RENOVARA_DRAW_SHOTS")) {
        r.drawFrame();
        if (auto shot = r.readScreen()) {
            for (size_t i = 3; i < shot->pixels.size(); i += 4) shot->pixels[i] = 255;
            const std::string name = "house" + std::to_string(house + 1) + "_" + std::to_string(width) + "_s" +
                                     std::to_string(state.range(2)) + "_r" + std::to_string(state.range(3)) + ".png";
            rv::writePngFile((std::filesystem::path(dir) / name).string(), *shot);
        }
    }
    glFinish();
    const long shadowRendersBefore = r.shadowMapRenders();
    std::vector<double> game, limit, flatLimit;
    double gameCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const double c0 = cpuSeconds();
        const auto t0 = Clock::now();
        r.drawFrame();
        glFinish();
        const auto t1 = Clock::now();
        const double c1 = cpuSeconds();
        barePlain.draw();
        bareTextured.draw(false);
        bareUi.draw();
        glFinish();
        const auto t2 = Clock::now();
        bareCpu += cpuSeconds() - c1;
        flat.draw();
        glFinish();
        const auto t3 = Clock::now();
        gameCpu += c1 - c0;
        const double g = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(g);
        game.push_back(g);
        limit.push_back(std::chrono::duration<double>(t2 - t1).count());
        flatLimit.push_back(std::chrono::duration<double>(t3 - t2).count());
    }
    const double bareMedian = median(limit), flatMedian = median(flatLimit);
    state.counters["bareMs"] = bareMedian * 1e3;
    state.counters["flatMs"] = flatMedian * 1e3;
    // Processor time a frame, over all threads, and its ratio to the same-shader bare frame's.
    state.counters["cpuMs"] = gameCpu * 1e3 / static_cast<double>(std::max<size_t>(game.size(), 1));
    state.counters["cpuRatio"] = bareCpu > 0 ? gameCpu / bareCpu : 0;
    state.counters["ratio"] = bareMedian > 0 ? median(game) / bareMedian : 0;
    state.counters["flatRatio"] = flatMedian > 0 ? median(game) / flatMedian : 0;
    // How often the shadow map was drawn again: 0 for a still view.
    state.counters["shadowRedraws"] = static_cast<double>(r.shadowMapRenders() - shadowRendersBefore) /
                                      static_cast<double>(std::max<size_t>(game.size(), 1));
    state.counters["triangles"] = static_cast<double>(counted.triangles);
    state.counters["frontTriangles"] = static_cast<double>(counted.frontTriangles);
    state.counters["layers"] = layers;
    state.counters["uiLayers"] = uiLayers;
    state.counters["texturedLayers"] = texturedLayers;
    state.counters["opaqueLayers"] = layersOf(counted.texturedFragments + counted.plainFragments);
    state.counters["blendedLayers"] = layersOf(counted.blendedFragments);
    state.counters["glowLayers"] = layersOf(counted.glowFragments);
    state.counters["skyLayers"] = layersOf(counted.otherFragments);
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
