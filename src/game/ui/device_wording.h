#pragma once
// A line on the screen that names the player's hands ("Drag on the screen to look around"):
// while the game controller or the keyboard alone was used last it says what to press there
// instead, and it keeps its own wording for touches and the mouse.
#include <string>

#include "platform/scene/component.h"

namespace rv {
class Engine;
}  // namespace rv

namespace rv::game {

class DeviceWording : public ComponentT<DeviceWording> {
public:
    std::string pad, keys;  // the controller's wording and the keyboard's

    void awake() override;
    void onEnable() override { update(); }
    void update() override;

    // Puts the wordings on the object of a text; its text as built is the touch wording.
    static DeviceWording& attach(Object& text, std::string pad, std::string keys);
    // The wording for what was used last, for a line written once (a notice).
    static std::string pick(Engine& engine, const std::string& touch, const char* pad, const char* keys);

private:
    std::string touch_;
    int shown_ = -1;  // the device whose wording shows
};

}  // namespace rv::game
