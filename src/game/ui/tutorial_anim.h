#pragma once
// Tutorial decorations: a gesture picture that flips through its frames, and eyes that blink.
#include <memory>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/component.h"

namespace rv::game {

class TutorialAnim : public ComponentT<TutorialAnim> {
public:
    std::vector<std::shared_ptr<Sprite>> gestureSprites;

    void onEnable() override;

    static void describe(TypeBuilder<TutorialAnim>& b);
};

// On an object whose child 0 shows open eyes and child 1 closed eyes.
class EyeBlinking : public ComponentT<EyeBlinking> {
public:
    bool canBlink = true;

    void start() override;
    void Blinking();

    static void describe(TypeBuilder<EyeBlinking>& b);
};

}  // namespace rv::game
