// The benchmarks' way into the real play scene, headless: a runtime with a data folder of its
// own, and the player in the own house with the tutorial and the rate prompt out of the way.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/runtime.h"
#include "game/core/play_parts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace bench {

inline rv::app::Options benchOptions(const std::string& tag) {
    rv::app::Options o;
    o.headless = true;
    o.seed = 1;
    o.dataDir =
        (std::filesystem::temp_directory_path() / ("renovara-bench-" + tag + "-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(o.dataDir);
    return o;
}

// Opens the off-screen drawing of a headless run at a fixed render scale, so frames compare
// (readScreen draws the first frame); false when there is no GL context.
inline bool openDrawing(rv::RenderSystem& r) {
    r.world().settings().autoRenderScale = false;
    r.readScreen();
    return r.drawing();
}

// A quiet runtime; null when it cannot start.
inline std::unique_ptr<rv::app::Runtime> benchRuntime(const rv::app::Options& o) {
    std::string error;
    auto rt = rv::app::Runtime::create(o, &error);
    if (rt) rt->engine().log().setEcho(false);
    return rt;
}

// Loads the play scene (its scenes registered already) and enters the own house, then runs
// `frames` frames; the controller's parts, or nothing (bench_play.cpp).
std::optional<rv::game::PlayParts> enterOwnHouse(rv::app::Runtime& rt, int frames);

// Moves the player to house `house` (1 to 3) as the e-mail's button does.
void changeHouse(const rv::game::PlayParts& c, int house);

// The play scene at this screen size with the player in house `house` (0 to 3) once its
// loading screen is gone; null when the game cannot start.
std::unique_ptr<rv::app::Runtime> startDrawnHouse(int house, int width, int height);

}  // namespace bench
