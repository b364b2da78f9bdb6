#pragma once
// The input state of one frame: touches, mouse, keys, axes and the cursor flags. The window
// (or the scenario runner) pushes raw events at any time; they apply in order at the next
// beginFrame, which the UI system calls at the start of the frame before the pointer events run.
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_event.h"
#include "platform/input/key.h"

namespace rv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;              // 0, 1, ...: the lowest id free when the finger went down
    glm::vec2 position{0.f};       // pixels, origin bottom left
    glm::vec2 deltaPosition{0.f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// A pointer step handed to the event system: the mouse's left button is pointer -1, fingers are
// their finger ids. Moves of the same pointer within a frame are merged into one.
enum class PointerActionKind { Down, Move, Up, Cancel, Scroll };
struct PointerAction {
    PointerActionKind kind = PointerActionKind::Move;
    int pointerId = -1;
    glm::vec2 position{0.f};
    glm::vec2 scroll{0.f};  // Scroll: wheel steps
};

enum class CursorLockMode { None, Locked, Confined };

// What the player last used: prompts show a pad's buttons only while the pad is in use.
enum class InputDevice { Pointer, Keyboard, Pad };

class Input {
public:
    static constexpr int kMousePointerId = -1;
    // "Mouse X"/"Mouse Y" read the mouse movement of the frame in pixels times this, the scale
    // the classic engines use, so look sensitivities tuned there carry over.
    static constexpr float kMouseAxisScale = 0.1f;

    void push(const InputEvent& e) { queue_.push_back(e); }
    std::size_t pendingEvents() const { return queue_.size(); }
    // Applies the queued events: the state then describes this frame.
    void beginFrame();
    // Queues the release of everything held (keys, buttons, touches), e.g. when focus is lost.
    void releaseAll();

    // Touches, in the order their fingers went down. A touch that began and ended within one
    // frame reads Began in that frame and Ended in the next, so it is never missed.
    int touchCount() const { return blocked_ ? 0 : static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const;  // throws std::out_of_range
    const std::vector<Touch>& touches() const { return blocked_ ? noTouches_ : touches_; }

    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseDelta() const { return blocked_ ? glm::vec2(0.f) : mouseDelta_; }  // pixels this frame
    glm::vec2 mouseScrollDelta() const { return blocked_ ? glm::vec2(0.f) : scroll_; }
    bool mouseButton(int b) const { return !blocked_ && inRange(b) && buttonHeld_[static_cast<size_t>(b)]; }
    bool mouseButtonDown(int b) const { return !blocked_ && inRange(b) && buttonDown_[static_cast<size_t>(b)]; }
    bool mouseButtonUp(int b) const { return !blocked_ && inRange(b) && buttonUp_[static_cast<size_t>(b)]; }

    // A pad's B and Start stand for Escape (the back key), its left stick pressed for LeftShift
    // (running), so everything that reads those keys works from a pad too.
    bool key(Key k) const { return !blocked_ && (keyHeld_[idx(k)] || padAlias(k, padHeld_)); }
    bool keyDown(Key k) const { return !blocked_ && (keyDown_[idx(k)] || padAlias(k, padDown_)); }
    bool keyUp(Key k) const { return !blocked_ && (keyUp_[idx(k)] || padAlias(k, padUp_)); }
    bool key(std::string_view name) const { return key(keyFromName(name)); }
    bool keyDown(std::string_view name) const { return keyDown(keyFromName(name)); }
    bool keyUp(std::string_view name) const { return keyUp(keyFromName(name)); }
    bool anyKey() const { return !blocked_ && (keyHeld_.any() || buttonHeld_.any()); }

    // While blocked (a full-screen card that owns the screen, such as a house ad) everything
    // above reads as untouched: no keys, buttons, touches or axes. The pointer steps still go
    // to the event system, where the card takes them; the card reads its keys unblocked.
    void setBlocked(bool on) { blocked_ = on; }
    bool blocked() const { return blocked_; }
    bool keyUpUnblocked(Key k) const { return keyUp_[idx(k)] || padAlias(k, padUp_); }
    bool keyDownUnblocked(Key k) const { return keyDown_[idx(k)] || padAlias(k, padDown_); }

    // The game controller. Sticks read through the dead zone; nothing while blocked.
    bool padConnected() const { return padConnected_; }
    bool padButton(PadButton b) const { return !blocked_ && b < PadButton::Count && padHeld_[pidx(b)]; }
    bool padButtonDown(PadButton b) const { return !blocked_ && b < PadButton::Count && padDown_[pidx(b)]; }
    bool padButtonUp(PadButton b) const { return !blocked_ && b < PadButton::Count && padUp_[pidx(b)]; }
    float padAxis(PadAxis a) const;
    InputDevice lastDevice() const { return lastDevice_; }

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows): -1, 0 or 1,
    // no smoothing; a pad's left stick and D-pad add to them (clamped to -1..1). "Mouse X", "Mouse Y": mouse movement
    // times kMouseAxisScale. "Mouse ScrollWheel": wheel steps this frame times 0.1. Unknown names read 0.
    float axis(std::string_view name) const;

    // Cursor flags; the window applies them (relative mouse mode, cursor shown).
    CursorLockMode cursorLockState() const { return blocked_ ? CursorLockMode::None : lockState_; }
    void setCursorLockState(CursorLockMode m) { lockState_ = m; }
    bool cursorVisible() const { return blocked_ || cursorVisible_; }
    void setCursorVisible(bool v) { cursorVisible_ = v; }

    // The pointer steps of this frame, in order, for the event system.
    const std::vector<PointerAction>& pointerActions() const { return actions_; }

private:
    struct TouchSlot {
        std::int64_t device = 0;
        bool live = true;  // the device finger is still down
        bool endPending = false;
        TouchPhase pendingPhase = TouchPhase::Ended;
        Touch touch;
    };
    static constexpr int kButtons = 3;
    static bool inRange(int b) { return b >= 0 && b < kButtons; }
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    static constexpr size_t kPadAxes = static_cast<size_t>(PadAxis::Count);
    static size_t pidx(PadButton b) { return static_cast<size_t>(b); }
    static bool padAlias(Key k, const std::bitset<kPadButtons>& b);
    void applyPad(const InputEvent& e);
    void releasePad();
    void apply(const InputEvent& e);
    TouchSlot* liveSlot(std::int64_t device);
    int freeFingerId() const;
    void addAction(PointerActionKind kind, int id, glm::vec2 p, glm::vec2 scroll = {});
    void moveTouch(TouchSlot& s, glm::vec2 p);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> applying_;
    std::vector<TouchSlot> slots_;
    std::vector<Touch> touches_;
    std::vector<PointerAction> actions_;

    glm::vec2 mousePosition_{0.f}, mouseDelta_{0.f}, scroll_{0.f};
    std::bitset<kButtons> buttonHeld_, buttonDown_, buttonUp_;
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::bitset<kKeys> keyHeld_, keyDown_, keyUp_;
    CursorLockMode lockState_ = CursorLockMode::None;
    bool cursorVisible_ = true;
    bool blocked_ = false;
    std::vector<Touch> noTouches_;
    bool padConnected_ = false;
    std::bitset<kPadButtons> padHeld_, padDown_, padUp_;
    float padAxes_[kPadAxes] = {};
    InputDevice lastDevice_ = InputDevice::Pointer;
};

}  // namespace rv
