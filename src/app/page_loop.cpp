#include "app/page_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <chrono>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/runtime.h"
#include "app/scenario/parser.h"
#include "app/scenario/runner.h"
#include "game/ui/page_back.h"
#include "game/ui/save_notice.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/ui_system.h"

namespace rv::app {
namespace {

using Clock = std::chrono::steady_clock;

Runtime* running = nullptr;
Clock::time_point lastFrame;
double frameMsAverage = 0;  // the game's own share of a frame (the page's draws come after)

void pageFrame(void*) {
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - lastFrame).count();
    lastFrame = now;
    running->frame(dt, dt);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - now).count();
    frameMsAverage += (ms - frameMsAverage) * 0.05;
    if (running->quitRequested()) {
        // A page cannot close itself: the game stops, and the page keeps the saves and says so.
        running->saveState();
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.onGameQuit) Module.onGameQuit();
        });
    }
}

// The page's own checks read the game through scenario commands that run no frame (`print`,
// `approach`, `aim`, `dump`): the page keeps the clock.
class ProbeHost : public GameHost {
public:
    using GameHost::GameHost;
    void runFrame() override {}
};

}  // namespace

int runInPage(Runtime& rt) {
    running = &rt;
    lastFrame = Clock::now();
    emscripten_set_main_loop_arg(pageFrame, nullptr, 0, 1);
    return 0;
}

}  // namespace rv::app

extern "C" {

// Writes the preferences store; the page calls it before it syncs the data folder.
EMSCRIPTEN_KEEPALIVE void renovara_save() {
    if (rv::app::running) rv::app::running->saveState();
}

// Writes the progress to `path` in the page's file system, for the page to offer as a
// download; 0 when done.
EMSCRIPTEN_KEEPALIVE int renovara_export_save(const char* path) {
    if (!rv::app::running || !path) return 1;
    std::string error;
    if (rv::app::running->prefs().exportTo(path, error)) return 0;
    rv::app::running->engine().log().warning("export: " + error);
    return 1;
}

// Checks the file the page's file picker wrote at `path` as a damaged store is checked and
// asks the player in the game; only a YES there replaces the progress. 0 when the question is up
// (or the game said why the file cannot be used).
EMSCRIPTEN_KEEPALIVE int renovara_import_save(const char* path) {
    if (!rv::app::running || !path) return 1;
    auto* notice = rv::app::running->engine().findObjectOfType<rv::game::SaveNotice>();
    if (!notice) return 1;
    notice->ImportProgressFrom(path);
    return 0;
}

// The browser's back gesture: the game's back key, pressed and released, marked as the page's
// (in plain play it asks before leaving the game rather than pausing it).
EMSCRIPTEN_KEEPALIVE void renovara_back() {
    if (!rv::app::running) return;
    rv::game::page_back::mark();
    rv::Input& in = rv::app::running->ui().input();
    in.push(rv::InputEvent::keyDown(rv::Key::Escape));
    in.push(rv::InputEvent::keyUp(rv::Key::Escape));
}

// Milliseconds the game's frame takes, averaged over the last few dozen frames.
EMSCRIPTEN_KEEPALIVE double renovara_frame_ms() { return rv::app::frameMsAverage; }

// Runs scenario text against the running game and returns what it printed, then any error
// after a line "error:". The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* renovara_probe(const char* text) {
    static std::string result;
    if (!rv::app::running) return "error: the game has not started";
    std::ostringstream out, err;
    rv::app::ParsedScenario parsed = rv::app::parseScenario(text, "probe");
    if (!parsed.ok()) {
        for (const std::string& e : parsed.errors) err << e << "\n";
    } else {
        rv::app::ProbeHost host(*rv::app::running);
        rv::app::ScenarioRunner(host, out, err).run(parsed.scenario);
    }
    result = out.str();
    if (!err.str().empty()) result += "error:\n" + err.str();
    return result.c_str();
}
}
#endif
