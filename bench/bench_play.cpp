/*
 * Takes a headless runtime into the play scene and on to a chosen house. startDrawnHouse registers
 * the scenes before enterOwnHouse loads one. The controller is looked up a frame after the load,
 * and its parts then serve both the house change and the wait.
 */
#include "bench_play.h"

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"

namespace bench {

std::optional<rv::game::PlayParts> enterOwnHouse(rv::app::Runtime& rt, int frames) {
    rt.prefs().setInt(rv::game::pref::kTutorial, 1);
    rt.prefs().setInt(rv::game::pref::kRated, 1);
    rt.engine().loadSceneNow(1);
    rt.virtualFrame();
    auto* c = rv::game::findController(rt.engine());
    if (!c) return std::nullopt;
    c->Tutorial();
    for (int i = 0; i < frames; ++i) rt.virtualFrame();
    return rv::game::PlayParts(*c);
}

void changeHouse(const rv::game::PlayParts& c, int house) {
    c.controller().ChangeHouse(c.mailState().houses[static_cast<size_t>(house)]);
}

std::unique_ptr<rv::app::Runtime> startDrawnHouse(int house, int width, int height) {
    rv::app::Options o = benchOptions("draw");
    o.width = width;
    o.height = height;
    auto rt = benchRuntime(o);
    std::string error;
    if (!rt || !rv::scenes::registerScenes(rt->engine(), &error)) return nullptr;
    auto c = enterOwnHouse(*rt, 30);
    if (!c) return nullptr;
    if (house > 0) changeHouse(*c, house);
    for (int i = 0; i < 600; ++i) {
        rt->virtualFrame();
        // Frames 0 to 90 never end the wait, so a loading screen not yet up isn't taken for one
        // already gone.
        if (i > 90 && !(c->panelState().LoadingScreen && c->panelState().LoadingScreen->activeInHierarchy())) break;
    }
    return rt;
}

}  // namespace bench
