#pragma once
// Play with a game controller. In the play view: the left stick walks (through the same axes
// as W A S D; the stick pressed runs), the right stick looks, A taps at the crosshair, X takes
// the next tool, Y opens the tablet, Back opens the task list, the right shoulder is the bucket
// button; B and Start are the back key (the input state maps them). While a piece of furniture
// is moved, the shoulders turn it and A puts it down. In the wiping view the left stick steers
// the sponge and A holds it down. Whenever a menu or panel is up, the focus navigator takes the
// D-pad, the stick and A. A small A shows on the action prompt while the pad is in use.
#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class RectTransform;
}

namespace rv::game {

class rayCastSript;
class FirstPersonController;

class PadControls : public ComponentT<PadControls> {
public:
    // Screen heights a second the sponge travels at full tilt.
    static constexpr float kSpongeSpeed = 0.9f;

    Ref<Object> promptBadge;  // the A on the action prompt

    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<PadControls>& b);

private:
    void playView(rayCastSript& c);
    void furnitureMove(rayCastSript& c);
    void sponge();
    void letGoOfSponge();
    void tap(rayCastSript& c);

    Ref<FirstPersonController> walker_;
    bool wiping_ = false;
    bool spongeDown_ = false;
    glm::vec2 spongeAt_{0.f};
    // The sponge widget follows the pad's pointer (a finger needs no cursor, a pad does); it
    // goes back to where it lay when the view closes.
    Ref<RectTransform> spongeRect_;
    glm::vec2 spongeHome_{0.f}, spongeStart_{0.f};
    int turning_ = 0;  // -1 left, 1 right, 0 not turning
};

}  // namespace rv::game
