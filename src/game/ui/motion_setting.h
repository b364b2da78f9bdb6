#pragma once
// The "Reduce motion" setting, stored as "ReduceMotion": no head bob and no widening of the
// view when running, and panels that appear at once instead of springing open. Its component
// sits on the settings switch; the stored value is applied at start with the look settings.
#include "game/core/pref_keys.h"
#include "platform/scene/component.h"

namespace rv::game {

class MotionSetting : public ComponentT<MotionSetting> {
public:
    static constexpr const char* kKey = pref::kReduceMotion;

    void onEnable() override;
    // The switch's operation: stores the choice and applies it at once.
    void SetReduceMotion(bool on);

    // Whether the player asked for less motion.
    static bool reduced(const Engine& engine);
    // Puts the stored choice on the walker.
    static void apply(Engine& engine);

    static void describe(TypeBuilder<MotionSetting>& b);
};

}  // namespace rv::game
