// The look settings of the settings panel: how fast the view turns for a drag (or a held
// right-button mouse look) and whether up and down are swapped. Both are stored at once and
// applied to the walker's look.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/player/first_person_controller.h"
#include "game/text/texts.h"
#include "game/ui/motion_setting.h"
#include "game/ui/panel_state.h"
#include "game/ui/settings_layout.h"
#include "platform/core/ensure.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace rv::game {
namespace {

constexpr const char* kSpeedKey = pref::kLookSpeed;
constexpr const char* kInvertKey = pref::kInvertLook;
constexpr int kSpeedStep = 25;  // percent per step of the bar
constexpr int kDefaultSpeed = 100;

int speedAt(float position) {
    const int step =
        static_cast<int>(std::lround(std::clamp(position, 0.f, 1.f) * (rayCastSript::kLookSpeedSteps - 1)));
    return kSpeedStep * (step + 1);
}

float positionOf(int percent) {
    const int step = std::clamp(percent / kSpeedStep - 1, 0, rayCastSript::kLookSpeedSteps - 1);
    return static_cast<float>(step) / static_cast<float>(rayCastSript::kLookSpeedSteps - 1);
}

}  // namespace

void rayCastSript::SetLookSpeed(float position) {
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(kSpeedKey, speedAt(position));
    prefs.save();
    ApplyLookSettings();
}

void rayCastSript::SetInvertLook(bool on) {
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(kInvertKey, on ? 1 : 0);
    prefs.save();
    ApplyLookSettings();
}

void rayCastSript::ApplyLookSettings() {
    const PrefsStore& prefs = engine().get<PrefsStore>();
    // A stored value off the bar's steps (edited by hand) still lands on one.
    const int speed = speedAt(positionOf(prefs.getInt(kSpeedKey, kDefaultSpeed)));
    const bool invert = prefs.getInt(kInvertKey, 0) == 1;
    if (Object* body = playerBody())
        if (auto* walker = body->getComponent<FirstPersonController>()) {
            walker->m_MouseLook.lookScale = static_cast<float>(speed) / 100.f;
            walker->m_MouseLook.invertY = invert;
        }
    if (Object* row = ensureRef(panelState().lookSpeedRow, "lookSpeedRow")) {
        if (Object* value = row->child(settings_layout::kLookSpeedValue))
            if (Text* t = value->getComponent<Text>()) t->text = txf("common.percent", speed);
        if (Object* track = row->child(settings_layout::kLookSpeedBar))
            if (auto* bar = track->getComponent<Scrollbar>()) bar->setValueWithoutNotify(positionOf(speed));
    }
    if (Object* o = ensureRef(panelState().invertLookToggle, "invertLookToggle"))
        if (auto* t = o->getComponent<Toggle>()) t->setIsOnWithoutNotify(invert);
    MotionSetting::apply(engine());
}

}  // namespace rv::game
