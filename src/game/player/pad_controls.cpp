#include "game/player/pad_controls.h"

#include <algorithm>

#include <glm/common.hpp>

#include "game/activities/activity_state.h"
#include "game/activities/bucket_script.h"
#include "game/activities/window_cleaner_script.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/player/first_person_controller.h"
#include "game/ui/panel_state.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace rv::game {
namespace {

bool shows(const Ref<Object>& o) { return o && o->activeInHierarchy(); }

// A bought bucket on the floor holds the view until a tap sets it down.
bool bucketWaiting(const Engine& engine) {
    for (const BucketScript* b : engine.findObjectsOfType<BucketScript>())
        if (b->Detected) return true;
    return false;
}

void setShown(const Ref<Object>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// Keys that stand in for the pad, so the game plays from the keyboard alone: Q and E turn, R
// and F look up and down (at most of the stick's speed), Space or Return act.
constexpr float kKeyLook = 0.8f;

float keyPair(const Input& in, Key neg, Key pos) {
    return (in.key(pos) ? kKeyLook : 0.f) - (in.key(neg) ? kKeyLook : 0.f);
}

}  // namespace

// A card over the play view (the rate prompt, a reward, an ad) makes it a menu: the pad and the
// keys move the focus over the card's buttons instead of looking about behind it.
bool PadControls::viewInReach(rayCastSript& c) const {
    const auto* events = engine().find<EventSystem>();
    const auto* ui = engine().find<UiSystem>();
    Object* field = c.panelState().touchFieldPanel.get();
    if (!events || !ui || !field) return true;
    for (Object* o = events->raycast(ui->screenSize() * 0.5f); o; o = o->parent())
        if (o == field) return true;
    return false;
}

PadControls::Intent PadControls::read(const Input& in) {
    Intent i;
    i.look = glm::vec2(in.padAxis(PadAxis::RightX), -in.padAxis(PadAxis::RightY)) +
             glm::vec2(keyPair(in, Key::Q, Key::E), keyPair(in, Key::F, Key::R));
    i.look = glm::clamp(i.look, glm::vec2(-1.f), glm::vec2(1.f));
    i.act = in.padButtonDown(PadButton::A) || in.keyDown(Key::Space) || in.keyDown(Key::Return);
    i.actHeld = in.padButton(PadButton::A) || in.key(Key::Space) || in.key(Key::Return);
    i.nextTool = in.padButtonDown(PadButton::X) || in.keyDown(Key::Tab);
    i.tablet = in.padButtonDown(PadButton::Y) || in.keyDown(Key::T);
    i.tasks = in.padButtonDown(PadButton::Back) || in.keyDown(Key::L);
    i.bucket = in.padButtonDown(PadButton::RightShoulder) || in.keyDown(Key::B);
    const bool right = in.padButton(PadButton::RightShoulder) || in.key(Key::C);
    const bool left = in.padButton(PadButton::LeftShoulder) || in.key(Key::Z);
    i.turn = right ? 1 : left ? -1 : 0;
    return i;
}

void PadControls::describe(TypeBuilder<PadControls>& b) {
    b.field("promptBadge", &PadControls::promptBadge);
    b.field("keyBadge", &PadControls::keyBadge);
}

void PadControls::update() {
    rayCastSript* c = findController(engine());
    Input* in = engine().find<Input>();
    if (!c || !in) return;
    if (!walker_) walker_ = engine().findObjectOfType<FirstPersonController>();

    const bool moving = GlobalValues::cloneobject.get() != nullptr;
    const bool wiping = c->activityState().wipedWindow_.get() != nullptr;
    const bool playing = rayCastSript::is_Casting && shows(c->panelState().touchFieldPanel) && viewInReach(*c);
    // A bought bucket on the floor waits to be slid into place and set down, as a moved piece does.
    const bool placing = !playing && !moving && bucketWaiting(engine());
    // The pad's own play (and the sponge) has the buttons; every other screen is a menu.
    if (auto* nav = engine().find<FocusNavigator>()) nav->setEnabled(!playing && !moving && !wiping && !placing);

    const Intent intent = read(*in);
    // The stick slides a moved piece or a waiting bucket as a look drag does.
    if (FirstPersonController* w = walker_.get())  // none outside play
        w->m_MouseLook.padLook = playing || moving || placing ? intent.look : glm::vec2(0.f);
    if (playing) playView(*c, intent);
    // A sets a bought bucket down where it stands, as a tap does.
    if (placing && intent.act) tap(*c);
    if (moving) furnitureMove(*c, intent);
    else if (turning_ != 0) {
        turning_ = 0;
        c->RotateCompleted();
    }
    if (wiping) sponge(intent);
    else if (wiping_) letGoOfSponge();
    wiping_ = wiping;

    showBadge(*c, *in);
}

// The button that acts beside the prompt's "Click to ...": A for the pad, Space for the keyboard;
// the line moves over to keep clear of it.
void PadControls::showBadge(rayCastSript& c, const Input& in) {
    const bool prompt = shows(c.lookState().actionCall_textPanel);
    const InputDevice device = in.lastDevice();
    setShown(promptBadge, prompt && device == InputDevice::Pad);
    setShown(keyBadge, prompt && device == InputDevice::Keyboard);
    Object* shown = prompt && device == InputDevice::Pad        ? promptBadge.get()
                    : prompt && device == InputDevice::Keyboard ? keyBadge.get()
                                                                : nullptr;
    if (shown == badgeShown_) return;
    badgeShown_ = shown;
    Text* line = c.lookState().text.get();
    auto* lineRect = line ? line->object().getComponent<RectTransform>() : nullptr;
    auto* pill = c.lookState().actionCall_textPanel ? c.lookState().actionCall_textPanel->getComponent<RectTransform>()
                                                    : nullptr;
    if (!lineRect || !pill) return;
    if (lineBox_.x == 0.f) {
        lineBox_ = lineRect->sizeDelta();
        linePos_ = lineRect->anchoredPosition();
    }
    float right = 0.f;  // the badge's right edge, from the pill's left edge
    if (shown)
        if (auto* rt = shown->getComponent<RectTransform>())
            right = rt->anchoredPosition().x + rt->sizeDelta().x * 0.5f;
    const float width = pill->sizeDelta().x, margin = (width - lineBox_.x) * 0.5f;
    const float left = std::max(margin, right + 10.f);
    lineRect->setSizeDelta({width - margin - left, lineBox_.y});
    lineRect->setAnchoredPosition({linePos_.x + (left - margin) * 0.5f, linePos_.y});
}

void PadControls::onDisable() {
    if (wiping_) letGoOfSponge();
    wiping_ = false;
    if (FirstPersonController* w = walker_.get()) w->m_MouseLook.padLook = glm::vec2(0.f);
}

void PadControls::tap(rayCastSript& c) {
    const auto* nav = engine().find<FocusNavigator>();
    if (nav && nav->pressedThisFrame()) return;  // that A pressed a button of a closing panel
    // As a tap on the look field would, the press lets go of any selected button first.
    if (auto* events = engine().find<EventSystem>()) events->setSelectedObject(nullptr);
    c.setClicked(true);
}

void PadControls::playView(rayCastSript& c, const Intent& i) {
    if (i.act) tap(c);
    if (i.tablet && shows(c.panelState().tabButton)) c.tabBtn();
    if (i.tasks) c.btn_taskList();
    if (i.bucket && shows(c.lookState().Bucket_btn)) c.getBucket();
    // Turning the view with the stick or the keys is the tutorial's look, as a drag is.
    if (i.look != glm::vec2(0.f)) c.FirstTutorialCompleted();
    if (i.nextTool && shows(c.lookState().toolsPanel)) {
        // The next tool, taken through the picker as two taps would take it.
        const bool hands = c.isHandActive(), mop = c.isMopActive();
        for (int tapCount = c.lookState()._p1 ? 1 : 2; tapCount > 0; --tapCount) {
            if (hands) c.setMopActive();
            else if (mop) c.setTrowlerActive();
            else c.setHandActive();
        }
    }
}

void PadControls::furnitureMove(rayCastSript& c, const Intent& i) {
    if (i.act) tap(c);
    const int want = i.turn;
    if (want == turning_) return;
    if (turning_ != 0) c.RotateCompleted();
    turning_ = want;
    if (want != 0) c.RotateRight(want > 0);
}

void PadControls::sponge(const Intent& i) {
    Input& in = *engine().find<Input>();
    const UiSystem* ui = engine().find<UiSystem>();
    const glm::vec2 screen = ui ? ui->screenSize() : glm::vec2(1280.f, 720.f);
    if (!wiping_) {
        // The sponge starts where it lies in the view.
        spongeAt_ = screen * 0.5f;
        spongeRect_ = nullptr;
        if (auto* cleaner = engine().findObjectOfType<WindowCleanerScript>())
            if (auto* rt = cleaner->object().getComponent<RectTransform>()) {
                spongeAt_ = spongeStart_ = rt->screenRect().center();
                spongeHome_ = rt->anchoredPosition();
                spongeRect_ = rt;
            }
    }
    // The left stick, the D-pad, W A S D or the arrows.
    const glm::vec2 stick(in.axis("Horizontal"), in.axis("Vertical"));
    auto push = [&](InputEvent e) {
        e.synthetic = true;
        in.push(e);
    };
    if (stick != glm::vec2(0.f)) {
        spongeAt_ += stick * (kSpongeSpeed * screen.y * engine().time().deltaTime());
        spongeAt_ = glm::clamp(spongeAt_, glm::vec2(0.f), screen - glm::vec2(1.f));
        push(InputEvent::mouseMove(spongeAt_));
        if (RectTransform* rt = spongeRect_.get()) {
            const glm::vec2 local = rt->rect().size, shown = rt->screenRect().size;
            if (shown.x > 0 && shown.y > 0)
                rt->setAnchoredPosition(spongeHome_ + (spongeAt_ - spongeStart_) * local / shown);
        }
    }
    const bool down = i.actHeld;
    if (down != spongeDown_) {
        push(down ? InputEvent::mouseDown(spongeAt_) : InputEvent::mouseUp(spongeAt_));
        spongeDown_ = down;
    }
}

void PadControls::letGoOfSponge() {
    if (RectTransform* rt = spongeRect_.get()) rt->setAnchoredPosition(spongeHome_);
    spongeRect_ = nullptr;
    if (!spongeDown_) return;
    spongeDown_ = false;
    if (Input* in = engine().find<Input>()) {
        InputEvent up = InputEvent::mouseUp(spongeAt_);
        up.synthetic = true;
        in->push(up);
    }
}

}  // namespace rv::game
