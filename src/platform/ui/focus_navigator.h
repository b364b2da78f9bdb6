#pragma once
// Key and pad focus over the pressable widgets in view (a facility: engine.find<FocusNavigator>()).
//
// While enabled (the game turns it on whenever a menu or panel is up), the arrow keys, the D-pad
// and the left stick move the focus to the nearest button or toggle in that direction, Tab and
// Shift+Tab step through them in scene order, and Return, Space or the pad's A press the focused
// one through the event system, as a tap at its centre would. Only widgets a press at their
// centre would reach count (nothing under a card or a dimming layer); a widget inside a scroll
// view counts while the view itself is reachable, and the view scrolls to show it when it gets
// the focus. A stepped slider takes the focus too, and left and right step it. The highlight
// shows while the keys or the pad are in use and hides for the mouse and touches.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/input/fwd.h"
#include "platform/scene/fwd.h"
#include "platform/scene/object.h"
#include "platform/ui/fwd.h"

namespace rv {

class FocusNavigator {
public:
    // Seconds a held stick or direction waits before it repeats, then between repeats.
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.15;
    static constexpr float kStickThreshold = 0.5f;
    static constexpr size_t kTrail = 8;

    FocusNavigator(Engine& engine, Input& input, EventSystem& events, UiSystem& ui);
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // The left stick moves the focus too (off where the stick does something else).
    void setStickNavigates(bool on) { stickNavigates_ = on; }

    // The frame drawn round the focused widget: a UI object directly under a screen-filling root
    // canvas drawn over everything. The navigator places, shows and hides it.
    void setHighlight(Ref<Object> frame) { highlight_ = frame; }

    Object* focused() const { return focused_.get(); }
    // The focused widget's name, or "" when none (or while the focus does not show).
    std::string focusedName() const;
    bool focusVisible() const { return visible_ && focused_.get(); }
    void setFocus(Object* o);

    // Whether the focus took this frame's press (Return, Space or A), so nothing else acts on it.
    bool pressedThisFrame() const { return pressedFrame_ == frame_; }
    // After the pointer steps of a frame: moves the focus and presses as the keys and pad say.
    void frame(double realTime);
    // The buttons and toggles that can take the focus now, in scene order.
    std::vector<Object*> candidates() const;
    // Whether a press could reach o now (see above).
    bool reachable(Object& o) const;

private:
    enum class Move { None, Up, Down, Left, Right, Next, Previous };
    Move readMove(double realTime);
    void step(Move m);
    void press();
    void scrollIntoView(Object& o);
    void placeHighlight();
    Object* comeBackTo();
    Object* startOn(const std::vector<Object*>& all) const;

    Engine& engine_;
    Input& input_;
    EventSystem& events_;
    UiSystem& ui_;
    bool enabled_ = false;
    bool stickNavigates_ = true;
    bool visible_ = false;
    Ref<Object> focused_;
    // Widgets that had the focus when their screen went (a panel opened over them): back on
    // that screen, the focus returns to them.
    std::vector<Ref<Object>> trail_;
    Ref<Object> highlight_;
    // The stick's held direction and when it next repeats.
    Move stickHeld_ = Move::None;
    double stickNext_ = 0;
    long frame_ = 0, pressedFrame_ = -1;
};

}  // namespace rv
