// The benchmarks' way into the real play scene, headless: a runtime with a data folder of its
// own, and the player in the own house with the tutorial and the rate prompt out of the way.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/runtime.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/prefs/prefs_store.h"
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

// A quiet runtime; null when it cannot start.
inline std::unique_ptr<rv::app::Runtime> benchRuntime(const rv::app::Options& o) {
    std::string error;
    auto rt = rv::app::Runtime::create(o, &error);
    if (rt) rt->engine().log().setEcho(false);
    return rt;
}

// Loads the play scene (its scenes registered already) and enters the own house, then runs
// `frames` frames; the controller, or null.
inline rv::game::rayCastSript* enterOwnHouse(rv::app::Runtime& rt, int frames) {
    rt.prefs().setInt(rv::game::pref::kTutorial, 1);
    rt.prefs().setInt(rv::game::pref::kRated, 1);
    rt.engine().loadSceneNow(1);
    rt.virtualFrame();
    auto* c = rv::game::findController(rt.engine());
    if (!c) return nullptr;
    c->Tutorial();
    for (int i = 0; i < frames; ++i) rt.virtualFrame();
    return c;
}

// The play scene at this screen size with the player in house `house` (0 to 3) once its
// loading screen is gone; null when the game cannot start.
inline std::unique_ptr<rv::app::Runtime> startDrawnHouse(int house, int width, int height) {
    rv::app::Options o = benchOptions("draw");
    o.width = width;
    o.height = height;
    auto rt = benchRuntime(o);
    std::string error;
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error)) return nullptr;
    auto* c = enterOwnHouse(*rt, 30);
    if (!c) return nullptr;
    if (house > 0) c->ChangeHouse(c->mailState().houses[static_cast<size_t>(house)]);
    for (int i = 0; i < 600; ++i) {
        rt->virtualFrame();
        if (i > 90 && !(c->panelState().LoadingScreen && c->panelState().LoadingScreen->activeInHierarchy())) break;
    }
    return rt;
}

}  // namespace bench
