/*
 * Keeps the choice in the prefs store and copies it to each walker found. SetReduceMotion saves
 * first, because apply reads the value back from the store through reduced.
 */
#include "game/ui/motion_setting.h"

#include "game/player/first_person_controller.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/toggle.h"

namespace rv::game {

bool MotionSetting::reduced(const Engine& engine) {
    const auto* prefs = engine.find<PrefsStore>();
    // No store, or a key never written, means full motion.
    return prefs && prefs->getInt(kKey, 0) == 1;
}

void MotionSetting::apply(Engine& engine) {
    const bool on = reduced(engine);
    for (FirstPersonController* walker : engine.findObjectsOfType<FirstPersonController>()) walker->reduceMotion = on;
}

void MotionSetting::onEnable() {
    // Shows the stored value without setting off the switch's own operation.
    if (auto* t = object().getComponent<Toggle>()) t->setIsOnWithoutNotify(reduced(engine()));
}

void MotionSetting::SetReduceMotion(bool on) {
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(kKey, on ? 1 : 0);
    prefs.save();
    apply(engine());
}

void MotionSetting::describe(TypeBuilder<MotionSetting>& b) {
    b.op("SetReduceMotion", &MotionSetting::SetReduceMotion);
}

}  // namespace rv::game
