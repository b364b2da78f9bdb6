#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

bool within(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// A stepped scroll bar is a slider (the look speed): left and right step it.
Scrollbar* slider(const Object& o) {
    auto* bar = o.getComponent<Scrollbar>();
    return bar && bar->numberOfSteps > 1 && bar->isInteractable() ? bar : nullptr;
}

bool pressable(const Object& o) {
    if (const auto* b = o.getComponent<Button>()) return b->isInteractable();
    if (const auto* t = o.getComponent<Toggle>()) return t->isInteractable();
    return slider(o) != nullptr;
}

Rect screenRectOf(const Object& o) {
    if (const auto* rt = o.getComponent<RectTransform>()) return rt->screenRect();
    return {glm::vec2(o.transform().position()), glm::vec2(0.f)};
}

void collect(Object& o, std::vector<Object*>& out) {
    if (!o.activeInHierarchy()) return;
    if (pressable(o)) out.push_back(&o);
    for (int i = 0, n = o.childCount(); i < n; ++i)
        if (Object* c = o.child(i)) collect(*c, out);
}

// Where the focus starts on a screen: its biggest button (PLAY on the menu), the first of
// equals in scene order.
Object* startingPoint(const std::vector<Object*>& all) {
    Object* best = nullptr;
    float bestArea = -1.f;
    for (Object* o : all) {
        const glm::vec2 s = screenRectOf(*o).size;
        if (s.x * s.y > bestArea + 1.f) {
            bestArea = s.x * s.y;
            best = o;
        }
    }
    return best;
}

}  // namespace

// Where the focus starts: on the biggest button of the card in front (what holds the middle of the
// screen: a question over play, a panel over the menu), else of the whole screen. A button at the
// middle is one of its card's, not a card of its own.
Object* FocusNavigator::startOn(const std::vector<Object*>& all) const {
    for (Object* o = events_.raycast(ui_.screenSize() * 0.5f); o; o = o->parent()) {
        if (pressable(*o)) continue;
        std::vector<Object*> inside;
        for (Object* c : all)
            if (within(c, o)) inside.push_back(c);
        if (!inside.empty()) return startingPoint(inside);
    }
    return startingPoint(all);
}

FocusNavigator::FocusNavigator(Engine& engine, Input& input, EventSystem& events, UiSystem& ui)
    : engine_(engine), input_(input), events_(events), ui_(ui) {}

void FocusNavigator::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Play in between: each panel starts afresh.
    focused_ = {};
    trail_.clear();
    stickHeld_ = Move::None;
    placeHighlight();
}

std::string FocusNavigator::focusedName() const { return focusVisible() ? focused_->name() : std::string(); }

void FocusNavigator::setFocus(Object* o) {
    focused_ = o;
    if (o) {
        for (Object* p = o->parent(); p; p = p->parent())
            if (auto* sr = p->getComponent<ScrollRect>()) {
                sr->scrollToShow(screenRectOf(*o));
                break;
            }
    }
    placeHighlight();
}

bool FocusNavigator::reachable(Object& o) const {
    if (!o.activeInHierarchy() || !pressable(o)) return false;
    if (within(events_.raycast(screenRectOf(o).center()), &o)) return true;
    // Scrolled out of view inside a scroll view that is itself in reach.
    for (Object* p = o.parent(); p; p = p->parent())
        if (auto* sr = p->getComponent<ScrollRect>()) {
            RectTransform* view = sr->viewport.get() ? sr->viewport.get() : p->getComponent<RectTransform>();
            return view && within(events_.raycast(view->screenRect().center()), p);
        }
    return false;
}

std::vector<Object*> FocusNavigator::candidates() const {
    std::vector<Object*> all, out;
    for (Canvas* c : ui_.visibleRootCanvases()) collect(c->object(), all);
    for (Object* o : all)
        if (reachable(*o)) out.push_back(o);
    return out;
}

FocusNavigator::Move FocusNavigator::readMove(double now) {
    if (input_.keyDown(Key::UpArrow) || input_.padButtonDown(PadButton::DpadUp)) return Move::Up;
    if (input_.keyDown(Key::DownArrow) || input_.padButtonDown(PadButton::DpadDown)) return Move::Down;
    if (input_.keyDown(Key::LeftArrow) || input_.padButtonDown(PadButton::DpadLeft)) return Move::Left;
    if (input_.keyDown(Key::RightArrow) || input_.padButtonDown(PadButton::DpadRight)) return Move::Right;
    if (input_.keyDown(Key::Tab))
        return input_.key(Key::LeftShift) || input_.key(Key::RightShift) ? Move::Previous : Move::Next;
    if (!stickNavigates_) {
        stickHeld_ = Move::None;
        return Move::None;
    }
    const float x = input_.padAxis(PadAxis::LeftX), y = input_.padAxis(PadAxis::LeftY);
    Move held = Move::None;
    if (std::fabs(x) >= kStickThreshold || std::fabs(y) >= kStickThreshold) {
        if (std::fabs(x) > std::fabs(y)) held = x > 0 ? Move::Right : Move::Left;
        else held = y > 0 ? Move::Down : Move::Up;  // a stick's y runs downward
    }
    if (held == Move::None || held != stickHeld_) {
        stickHeld_ = held;
        stickNext_ = now + kRepeatDelay;
        return held;
    }
    if (now < stickNext_) return Move::None;
    stickNext_ = now + kRepeatInterval;
    return held;
}

void FocusNavigator::step(Move m) {
    const std::vector<Object*> all = candidates();
    if (all.empty()) return setFocus(nullptr);
    Object* cur = focused_.get();
    auto at = std::find(all.begin(), all.end(), cur);
    // Nothing focused yet: the first move only shows where the focus starts.
    if (at == all.end()) return setFocus(startOn(all));
    if (Scrollbar* bar = slider(*cur); bar && bar->axis() == 0 && (m == Move::Left || m == Move::Right)) {
        const float stepSize = 1.f / static_cast<float>(bar->numberOfSteps - 1);
        const bool up = (m == Move::Right) == (bar->direction == Scrollbar::Direction::LeftToRight);
        bar->setValue(std::clamp(bar->value() + (up ? stepSize : -stepSize), 0.f, 1.f));
        return;
    }
    if (m == Move::Next) return setFocus(++at == all.end() ? all.front() : *at);
    if (m == Move::Previous) return setFocus(at == all.begin() ? all.back() : *(at - 1));

    const glm::vec2 dir = m == Move::Up     ? glm::vec2(0, 1)
                          : m == Move::Down ? glm::vec2(0, -1)
                          : m == Move::Left ? glm::vec2(-1, 0)
                                            : glm::vec2(1, 0);
    const glm::vec2 from = screenRectOf(*cur).center();
    Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Object* o : all) {
        if (o == cur) continue;
        const glm::vec2 d = screenRectOf(*o).center() - from;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1.f) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Only what lies that way counts (within about 70 degrees of it); straight ahead wins
        // over nearer but far to the side.
        if (across > 3.f * along) continue;
        const float score = along + 2.f * across;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best) setFocus(best);
}

void FocusNavigator::press() {
    if (Object* o = focused_.get()) events_.simulateClick(*o);
}

void FocusNavigator::frame(double now) {
    ++frame_;
    if (!enabled_) return;
    // A press while the focus did not show yet only shows it: nothing is pressed unseen.
    const bool shown = focusVisible();
    visible_ = input_.lastDevice() != InputDevice::Pointer;
    if (Object* o = focused_.get(); o && !reachable(*o)) {
        if (trail_.size() >= kTrail) trail_.erase(trail_.begin());
        trail_.push_back(focused_);
        focused_ = {};
    }
    if (visible_ && !focused_.get()) {
        // Played by keys or a pad, whatever comes up shows its focus at once: where it was on
        // this screen before, else on its biggest button.
        if (Object* back = comeBackTo()) setFocus(back);
        else if (const std::vector<Object*> all = candidates(); !all.empty()) setFocus(startOn(all));
    }
    const Move m = readMove(now);
    if (m != Move::None) {
        if (shown) step(m);
        else if (!focused_.get()) step(Move::Next);
    }
    if (input_.keyDown(Key::Return) || input_.keyDown(Key::Space) || input_.padButtonDown(PadButton::A)) {
        pressedFrame_ = frame_;
        // A card that has just come up by itself takes no press yet, from keys no more than
        // from fingers.
        if (shown && !PressGuard::drops(focused_.get(), now) && !PressGuard::anyComingUp(engine_, now)) press();
        else if (!focused_.get()) step(Move::Next);
    }
    placeHighlight();
}

Object* FocusNavigator::comeBackTo() {
    for (size_t i = trail_.size(); i-- > 0;) {
        Object* o = trail_[i].get();
        if (o && reachable(*o)) {
            trail_.resize(i);
            return o;
        }
    }
    return nullptr;
}

void FocusNavigator::placeHighlight() {
    Object* frame = highlight_.get();
    if (!frame) return;
    Object* f = focused_.get();
    const bool show = enabled_ && visible_ && f && f->activeInHierarchy();
    if (!show) {
        if (frame->activeSelf()) frame->setActive(false);
        return;
    }
    auto* rt = frame->getComponent<RectTransform>();
    Object* root = frame->parent();
    const auto* canvas = root ? root->getComponent<Canvas>() : nullptr;
    const auto* rootRect = root ? root->getComponent<RectTransform>() : nullptr;
    if (!rt || !canvas || !rootRect) return;
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    const float margin = 12.f;  // canvas units round the widget
    const Rect target = screenRectOf(*f);
    rt->setAnchors(glm::vec2(0.f), glm::vec2(0.f));
    rt->setPivot(glm::vec2(0.f));
    rt->setAnchoredPosition((target.min - rootRect->screenRect().min) / scale - glm::vec2(margin));
    rt->setSizeDelta(target.size / scale + glm::vec2(2.f * margin));
    if (!frame->activeSelf()) frame->setActive(true);
}

}  // namespace rv
