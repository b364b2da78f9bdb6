#pragma once
// Play with a game controller. In the play view: the left stick walks (through the same axes
// as W A S D; the stick pressed runs), the right stick looks, A taps at the crosshair, X takes
// the next tool, Y opens the tablet, Back opens the task list, the right shoulder is the bucket
// button; B and Start are the back key (the input state maps them). While a piece of furniture
// is moved, the shoulders turn it and A puts it down. In the wiping view the left stick steers
// the sponge and A holds it down. Whenever a menu or panel is up, the focus navigator takes the
// D-pad, the stick and A. A small A shows on the action prompt while the pad is in use.
//
// The keyboard alone plays the same way: W A S D or the arrows walk (Left Shift runs), Q and E
// turn, R and F look up and down, Space or Return act (and hold the sponge down), Tab takes the
// next tool, T opens the tablet, L the task list, B is the bucket button, Z and C turn a piece
// of furniture; in the wiping view the walking keys steer the sponge.
#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Input;
class RectTransform;
}  // namespace rv

namespace rv::game {

class rayCastSript;
class FirstPersonController;

class PadControls : public ComponentT<PadControls> {
public:
    // Screen heights a second the sponge travels at full tilt.
    static constexpr float kSpongeSpeed = 0.9f;

    Ref<Object> promptBadge;  // the A on the action prompt
    Ref<Object> keyBadge;     // the Space key on it, played by the keyboard alone

    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<PadControls>& b);

    // What the pad and the keys that stand in for it ask for this frame.
    struct Intent {
        glm::vec2 look{0.f};  // -1 to 1, x right, y up
        bool act = false, actHeld = false, nextTool = false, tablet = false, tasks = false, bucket = false;
        int turn = 0;  // furniture: -1 left, 1 right
    };
    static Intent read(const Input& in);

private:
    void playView(rayCastSript& c, const Intent& i);
    void furnitureMove(rayCastSript& c, const Intent& i);
    void sponge(const Intent& i);
    void letGoOfSponge();
    void tap(rayCastSript& c);
    bool viewInReach(rayCastSript& c) const;
    void showBadge(rayCastSript& c, const Input& in);

    Ref<FirstPersonController> walker_;
    bool wiping_ = false;
    bool spongeDown_ = false;
    glm::vec2 spongeAt_{0.f};
    // The sponge widget follows the pad's pointer (a finger needs no cursor, a pad does); it
    // goes back to where it lay when the view closes.
    Ref<RectTransform> spongeRect_;
    glm::vec2 spongeHome_{0.f}, spongeStart_{0.f};
    int turning_ = 0;                        // -1 left, 1 right, 0 not turning
    Object* badgeShown_ = nullptr;           // the badge the prompt's line makes room for
    glm::vec2 lineBox_{0.f}, linePos_{0.f};  // the line's box as built
};

}  // namespace rv::game
