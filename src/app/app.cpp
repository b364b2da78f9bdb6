/*
 * Takes the process from its arguments to an exit status. Requests that need no game (help,
 * version, save transfer) return early; otherwise a runtime is created, scenes are registered on
 * its engine and scene 0 is loaded. Then a script or the demo, the headless loop or the
 * interactive one drives it. Setup failures print to stderr and return 2.
 */
#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/demo.h"
#include "app/game_host.h"
#include "app/options.h"
#include "app/runtime.h"
#include "app/save_transfer.h"
#include "app/scenario/runner.h"
#include "platform/services/services.h"
#include "scenes/scenes.h"

namespace rv::app {

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "renovara: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("Renovara 3D %s\n", RENOVARA_VERSION);
        return 0;
    }
    // Ahead of the display check, so a transfer works on a machine with no screen.
    if (!o.exportSave.empty() || !o.importSave.empty()) return runSaveTransfer(o);
#ifdef __EMSCRIPTEN__
    const bool wantsWindow = false;  // a page always has its canvas
#else
    const bool wantsWindow = !o.headless;
#endif
    // Only a variable's presence counts: DISPLAY set to an empty string passes. A script or demo
    // without --headless is held to this too.
    if (wantsWindow && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
                     "renovara: no display found; run it under a display server (e.g. xvfb-run renovara) "
                     "or without a window (renovara --headless --demo)\n");
        return 2;
    }
    std::string error;
    auto rt = Runtime::create(o, &error);
    if (!rt) {
        std::fprintf(stderr, "renovara: %s\n", error.c_str());
        return 2;
    }
    std::string dataError;
    if (!scenes::registerScenes(rt->engine(), &dataError)) {
        std::fprintf(stderr, "renovara: %s\n", dataError.c_str());
        return 2;
    }
    rt->engine().loadSceneNow(0);

    if (!o.script.empty() || o.demo) {
        GameHost host(*rt);
        // With both a script and the demo asked for, the demo wins.
        RunOutcome out =
            o.demo ? runDemo(host, std::cout, std::cerr) : runScenarioFile(o.script, host, std::cout, std::cerr);
        // Reached whatever status the run gave, so a failed script's progress is saved too.
        rt->saveState();
        // host was built on this runtime and outlives it: use nothing through host from here on.
        rt.reset();
        return Runtime::exitStatus(out.status);
    }
    const int status = o.headless ? rt->runHeadless() : rt->runInteractive();
    // A signal while the game ends is still the signal's ending.
    rt.reset();
    return Runtime::exitStatus(status);
}

}  // namespace rv::app
