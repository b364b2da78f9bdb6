#pragma once
// Tutorial decorations: a gesture picture that flips through its frames, and eyes that blink.
#include <memory>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/component.h"

namespace rv::game {

// On a UI image: shows the gesture frames in a loop, 0.2 s each, while active.
class TutorialAnim : public ComponentT<TutorialAnim> {
public:
    static constexpr float kFrameTime = 0.2f;

    std::vector<std::shared_ptr<Sprite>> gestureSprites;

    void onEnable() override;

    static void describe(TypeBuilder<TutorialAnim>& b);

private:
    Routine flipFrames();
};

// On an object whose child 0 shows open eyes and child 1 closed eyes.
class EyeBlinking : public ComponentT<EyeBlinking> {
public:
    static constexpr float kFirstBlink = 3.f;
    static constexpr float kBlinkTime = 0.1f;

    bool canBlink = true;

    void start() override;
    void onDisable() override;
    void Blinking();

    static void describe(TypeBuilder<EyeBlinking>& b);

private:
    Routine blink();
    void setEyesOpen(bool open);
};

}  // namespace rv::game
