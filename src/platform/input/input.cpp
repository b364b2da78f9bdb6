/*
 * Turns queued raw events into the input state of one frame. beginFrame clears the per-frame edges
 * and deltas, ages the touches, applies the queue in order and then copies the touch slots into
 * the list that callers read. Held state lasts across frames, while the down and up bits last for
 * one. Applying an event also records pointer steps for the event system and, for some events, the
 * device last used. Blocking changes only what the readers report, so held state stays current
 * underneath.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rv {

const Touch& Input::touch(int index) const {
    // touchCount() is 0 while input is blocked, so every index throws then.
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range (" +
                                std::to_string(touchCount()) + " touches)");
    return touches_[static_cast<size_t>(index)];
}

float Input::axis(std::string_view name) const {
    if (blocked_) return 0;
    auto pair = [&](Key neg1, Key neg2, Key pos1, Key pos2) {
        float v = 0;
        // Two keys for one direction count once, and opposite directions cancel: D with the right
        // arrow gives 1, A with D gives 0.
        if (key(pos1) || key(pos2)) v += 1;
        if (key(neg1) || key(neg2)) v -= 1;
        return v;
    };
    // The sources add before the clamp, so a held D (1) with the stick at -0.4 gives 0.6, and with
    // the stick at 0.5 stays at 1.
    auto withPad = [](float keys, float stick, float dpad) { return std::clamp(keys + stick + dpad, -1.f, 1.f); };
    auto dpad = [&](PadButton neg, PadButton pos) {
        return (padHeld_[pidx(pos)] ? 1.f : 0.f) - (padHeld_[pidx(neg)] ? 1.f : 0.f);
    };
    if (name == "Horizontal")
        return withPad(pair(Key::A, Key::LeftArrow, Key::D, Key::RightArrow), padAxis(PadAxis::LeftX),
                       dpad(PadButton::DpadLeft, PadButton::DpadRight));
    // A stick's y runs downward; walking forward is up.
    if (name == "Vertical")
        return withPad(pair(Key::S, Key::DownArrow, Key::W, Key::UpArrow), -padAxis(PadAxis::LeftY),
                       dpad(PadButton::DpadDown, PadButton::DpadUp));
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
    return 0;
}

float Input::padAxis(PadAxis a) const {
    if (blocked_ || a >= PadAxis::Count) return 0;
    const float raw = padAxes_[static_cast<size_t>(a)];
    // Triggers rest at 0 and skip the dead zone, so a light pull of 0.1 still reads 0.1; a stick
    // at 0.1 reads 0.
    return a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight ? std::clamp(raw, 0.f, 1.f) : padDeadZone(raw);
}

// The caller picks the meaning by the bitset it passes: held, pressed this frame or released this
// frame.
bool Input::padAlias(Key k, const std::bitset<kPadButtons>& b) {
    switch (k) {
        case Key::Escape: return b[pidx(PadButton::B)] || b[pidx(PadButton::Start)];
        case Key::LeftShift: return b[pidx(PadButton::LeftStick)];
        default: return false;
    }
}

void Input::releasePad() {
    // Only queues events; the held bits stay set until the next beginFrame applies them.
    for (size_t i = 0; i < kPadButtons; ++i)
        if (padHeld_[i]) push(InputEvent::padButtonUp(static_cast<PadButton>(i)));
    for (size_t i = 0; i < kPadAxes; ++i)
        if (padAxes_[i] != 0.f) push(InputEvent::padAxisMotion(static_cast<PadAxis>(i), 0.f));
}

void Input::applyPad(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PadConnected: padConnected_ = true; break;
        case InputEventType::PadDisconnected:
            // What the pad held lets go at once, in this frame.
            for (size_t i = 0; i < kPadButtons; ++i)
                if (padHeld_[i]) padUp_[i] = true;
            // Must follow the loop above, which reads the held bits to decide which buttons get an
            // up edge.
            padHeld_.reset();
            for (float& v : padAxes_) v = 0.f;
            padConnected_ = false;
            break;
        case InputEventType::PadButtonDown:
            // A repeated down for a held button is dropped, so it makes no second down edge.
            if (e.padButton >= PadButton::Count || padHeld_[pidx(e.padButton)]) break;
            padHeld_[pidx(e.padButton)] = padDown_[pidx(e.padButton)] = true;
            lastDevice_ = InputDevice::Pad;
            break;
        case InputEventType::PadButtonUp:
            if (e.padButton >= PadButton::Count || !padHeld_[pidx(e.padButton)]) break;
            padHeld_[pidx(e.padButton)] = false;
            padUp_[pidx(e.padButton)] = true;
            break;
        case InputEventType::PadAxisMotion:
            if (e.padAxis >= PadAxis::Count) break;
            padAxes_[static_cast<size_t>(e.padAxis)] = std::clamp(e.value, -1.f, 1.f);
            // The stored value stays raw, since the dead zone is applied on reading. The same
            // threshold here keeps a drifting stick from taking over as the last used device.
            if (std::fabs(e.value) > kPadDeadZone) lastDevice_ = InputDevice::Pad;
            break;
        default: break;
    }
}

void Input::releaseAll() {
    releasePad();
    for (size_t k = 0; k < kKeys; ++k)
        if (keyHeld_[k]) push(InputEvent::keyUp(static_cast<Key>(k)));
    for (int b = 0; b < kButtons; ++b)
        if (buttonHeld_[static_cast<size_t>(b)]) push(InputEvent::mouseUp(mousePosition_, b));
    // Slots whose finger has already lifted are skipped; they are only waiting for their ending to
    // be shown.
    for (auto& s : slots_)
        if (s.live) push(InputEvent::touchCancel(s.device));
}

Input::TouchSlot* Input::liveSlot(std::int64_t device) {
    // Device ids can come back while an ended touch still has its slot, so the live flag is
    // checked as well as the id.
    for (auto& s : slots_)
        if (s.live && s.device == device) return &s;
    return nullptr;
}

int Input::freeFingerId() const {
    for (int id = 0;; ++id) {
        // Ended touches count as used until beginFrame erases their slots, so two touches in the
        // list can't share an id. With 0 and 2 taken, the result is 1.
        bool used =
            std::any_of(slots_.begin(), slots_.end(), [&](const TouchSlot& s) { return s.touch.fingerId == id; });
        if (!used) return id;
    }
}

void Input::addAction(PointerActionKind kind, int id, glm::vec2 p, glm::vec2 scroll) {
    // Only a move directly after a move of the same pointer is merged. Any other step in between
    // starts a new entry, which keeps the order of steps across pointers.
    if (kind == PointerActionKind::Move && !actions_.empty()) {
        PointerAction& last = actions_.back();
        if (last.kind == PointerActionKind::Move && last.pointerId == id) {
            last.position = p;
            return;
        }
    }
    actions_.push_back({kind, id, p, scroll});
}

void Input::moveTouch(TouchSlot& s, glm::vec2 p) {
    if (p == s.touch.position) return;
    // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10.
    s.touch.deltaPosition += p - s.touch.position;
    s.touch.position = p;
    // A finger that lands and moves in one frame still reads Began, so its start isn't hidden.
    if (s.touch.phase != TouchPhase::Began) s.touch.phase = TouchPhase::Moved;
    addAction(PointerActionKind::Move, s.touch.fingerId, p);
}

void Input::beginFrame() {
    buttonDown_.reset();
    buttonUp_.reset();
    keyDown_.reset();
    keyUp_.reset();
    padDown_.reset();
    padUp_.reset();
    mouseDelta_ = scroll_ = glm::vec2(0.f);
    actions_.clear();

    // Touches that ended last frame go; a touch that began and ended in one frame ends now.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(),
                                [](const TouchSlot& s) {
                                    return !s.endPending && (s.touch.phase == TouchPhase::Ended ||
                                                             s.touch.phase == TouchPhase::Canceled);
                                }),
                 slots_.end());
    // The slots left are either still down or owed an ending. A tap within one frame reads Began
    // in that frame, gets its end phase here in the next, and is erased in the one after.
    for (auto& s : slots_) {
        s.touch.deltaPosition = glm::vec2(0.f);
        if (s.endPending) {
            s.touch.phase = s.pendingPhase;
            s.endPending = false;
        } else {
            s.touch.phase = TouchPhase::Stationary;
        }
    }

    // Events pushed while these apply (by a handler, say) wait for the next frame.
    applying_.swap(queue_);
    // The loop runs over applying_, so a push during it can't invalidate the iteration.
    queue_.clear();
    for (const auto& e : applying_) apply(e);
    applying_.clear();

    // Copied after all events are applied, so readers see finished phases and deltas.
    touches_.clear();
    for (auto& s : slots_) touches_.push_back(s.touch);
}

void Input::apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::TouchDown: {
            // A second down for a finger that is already down counts as a move, which avoids a
            // duplicate touch.
            if (TouchSlot* s = liveSlot(e.finger)) {
                moveTouch(*s, e.position);
                break;
            }
            lastDevice_ = InputDevice::Pointer;
            TouchSlot s;
            s.device = e.finger;
            s.touch.fingerId = freeFingerId();
            s.touch.position = e.position;
            s.touch.phase = TouchPhase::Began;
            slots_.push_back(s);
            addAction(PointerActionKind::Down, s.touch.fingerId, e.position);
            break;
        }
        case InputEventType::TouchMove:
            if (TouchSlot* s = liveSlot(e.finger)) moveTouch(*s, e.position);
            break;
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel: {
            TouchSlot* s = liveSlot(e.finger);
            if (!s) break;
            const bool cancel = e.type == InputEventType::TouchCancel;
            // A lift may carry a new position, so the move comes first and the Up step reports the
            // final place. A cancel keeps the last known position.
            if (!cancel) moveTouch(*s, e.position);
            const TouchPhase end = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
            // Overwriting Began here would hide the touch's start, so the end phase is held back
            // for the next frame. The Up or Cancel step below is still sent in this frame.
            if (s->touch.phase == TouchPhase::Began) {
                s->endPending = true;
                s->pendingPhase = end;
            } else {
                s->touch.phase = end;
            }
            s->live = false;
            addAction(cancel ? PointerActionKind::Cancel : PointerActionKind::Up, s->touch.fingerId, s->touch.position);
            break;
        }
        case InputEventType::MouseMove:
            // The event's own delta is preferred when it has one. Otherwise the difference is
            // taken, which must happen before mousePosition_ is overwritten.
            mouseDelta_ += e.hasDelta ? e.delta : e.position - mousePosition_;
            mousePosition_ = e.position;
            addAction(PointerActionKind::Move, kMousePointerId, e.position);
            break;
        case InputEventType::MouseDown:
        case InputEventType::MouseUp: {
            mousePosition_ = e.position;
            if (!e.synthetic) lastDevice_ = InputDevice::Pointer;  // a jump here is not mouse movement (scripted taps)
            // The position above is updated even for a button outside 0 to 2, but no button state
            // changes.
            if (!inRange(e.button)) break;
            const auto b = static_cast<size_t>(e.button);
            const bool down = e.type == InputEventType::MouseDown;
            if (down) {
                if (buttonHeld_[b]) break;
                buttonHeld_[b] = true;
                buttonDown_[b] = true;
            } else {
                if (!buttonHeld_[b]) break;
                buttonHeld_[b] = false;
                buttonUp_[b] = true;
            }
            // Only the left button acts as a pointer for the UI.
            if (e.button == 0)
                addAction(down ? PointerActionKind::Down : PointerActionKind::Up, kMousePointerId, e.position);
            break;
        }
        case InputEventType::MouseWheel:
            scroll_ += e.delta;
            // Wheel steps add up in scroll_ for polling, while each event also stays a separate
            // Scroll step at the current mouse position.
            addAction(PointerActionKind::Scroll, kMousePointerId, mousePosition_, e.delta);
            break;
        case InputEventType::PadConnected:
        case InputEventType::PadDisconnected:
        case InputEventType::PadButtonDown:
        case InputEventType::PadButtonUp:
        case InputEventType::PadAxisMotion: applyPad(e); break;
        case InputEventType::KeyDown:
            // Key repeat sends more downs while a key is held; dropping them keeps keyDown true
            // only in the frame of the press.
            if (e.key == Key::Unknown || keyHeld_[idx(e.key)]) break;
            lastDevice_ = InputDevice::Keyboard;
            keyHeld_[idx(e.key)] = true;
            keyDown_[idx(e.key)] = true;
            break;
        case InputEventType::KeyUp:
            if (e.key == Key::Unknown) break;
            keyHeld_[idx(e.key)] = false;
            keyUp_[idx(e.key)] = true;
            break;
    }
}

}  // namespace rv
