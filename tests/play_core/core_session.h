#pragma once
// The real play scene, stopped after its objects were created and before their first frame:
// the game starts at the start scene, whose splash loads the play scene. A test can look at
// what the creation step left, and stand in for the HUD parts the controller reads where the
// scene does not have them (yet); parts the scene has are left as they are.
#include <functional>

#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/scene/engine.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_build.h"
#include "support/play_session.h"

namespace rv::testing {

class CoreSession {
public:
    explicit CoreSession(const std::function<void(PrefsStore&)>& prepare = {}) : s(0, prepare) {
        for (int i = 0; i < 120 && !s.controller(); ++i) s.frames(1);
        if (!s.controller()) throw std::runtime_error("the play scene did not load");
    }

    PlaySession s;
    game::rayCastSript& ctl() { return *s.controller(); }
    Engine& engine() { return s.engine(); }

    // Scene states of stand-in settings toggles 0..3.
    bool standInToggles[4] = {true, false, true, true};

    void standIns() {
        game::rayCastSript& c = ctl();
        Engine& e = engine();
        if (!canvas_) canvas_ = &ui::createCanvas(e, "CoreStandIns", 50);
        Object& root = *canvas_;
        auto box = [&](const char* name, Object& parent, bool active = true) -> Object& {
            return ui::createBox(e, name, parent, {0.5f, 0.5f}, {0, 0}, {100, 40}, active).object();
        };
        if (!c.panelState().settingsPanel) {
            Object& panel = box("settingsPanel", root, false);
            for (int i = 0; i < 4; ++i) {
                Toggle& t = box("Setting", panel).addComponent<Toggle>();
                t.setIsOnWithoutNotify(standInToggles[i]);
            }
            c.panelState().settingsPanel = panel;
        }
        if (!c.panelState().LoadingScreen) {
            Object& screen = box("LoadingScreen", root, false);
            box("Backdrop", screen);
            Object& bar = box("Loader", screen);
            bar.addComponent<Scrollbar>().setSize(0.f);
            box("Percent", bar).addComponent<Text>();
            c.panelState().LoadingScreen = screen;
        }
        if (!c.lookState().text) {
            Object& panel = box("PromptPanel", root);
            c.lookState().text = box("Prompt", panel).addComponent<Text>();
            c.lookState().actionCall_textPanel = panel;
        }
        if (!c.lookState().ImgForHint) {
            Object& hints = box("ImgForHint", root, false);
            for (int i = 0; i < 3; ++i) box("Hint", hints, false);
            c.lookState().ImgForHint = hints;
        }
        if (!c.lookState().hand_btn) c.lookState().hand_btn = box("hand_btn", root);
        if (!c.lookState().mop_btn) c.lookState().mop_btn = box("mop_btn", root, false);
        if (!c.lookState().trowler_btn) c.lookState().trowler_btn = box("trowler_btn", root, false);
        if (!c.lookState().Bucket_btn) c.lookState().Bucket_btn = box("Bucket_btn", root, false);
        if (!c.shopState().BucketPurchaseConfirmation) {
            Object& q = box("BucketPurchaseConfirmation", root, false);
            box("Question", q).addComponent<Text>();
            c.shopState().BucketPurchaseConfirmation = q;
        }
    }

    // The first frame of the play scene (the controller's start).
    void firstFrame() { s.frames(1); }

    // Stand-ins, first frame, then the own house loaded behind the loading screen.
    void loadOwnHouse() {
        standIns();
        firstFrame();
        ctl().panelState().LoadingScreen->setActive(true);
        ctl().startRoutine(ctl().Init(ctl().mailState().houses.at(0)));
        s.seconds(1.2f);
    }

private:
    Object* canvas_ = nullptr;
};

}  // namespace rv::testing
