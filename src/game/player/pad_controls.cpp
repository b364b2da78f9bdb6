#include "game/player/pad_controls.h"

#include <algorithm>

#include <glm/common.hpp>

#include "game/activities/activity_state.h"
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
#include "platform/ui/ui_system.h"

namespace rv::game {
namespace {

bool shows(const Ref<Object>& o) { return o && o->activeInHierarchy(); }

void setShown(const Ref<Object>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

void PadControls::describe(TypeBuilder<PadControls>& b) { b.field("promptBadge", &PadControls::promptBadge); }

void PadControls::update() {
    rayCastSript* c = findController(engine());
    Input* in = engine().find<Input>();
    if (!c || !in) return;
    if (!walker_) walker_ = engine().findObjectOfType<FirstPersonController>();

    const bool moving = GlobalValues::cloneobject.get() != nullptr;
    const bool wiping = c->activityState().wipedWindow_.get() != nullptr;
    const bool playing = rayCastSript::is_Casting && shows(c->panelState().touchFieldPanel);
    // The pad's own play (and the sponge) has the buttons; every other screen is a menu.
    if (auto* nav = engine().find<FocusNavigator>()) nav->setEnabled(!playing && !moving && !wiping);

    if (FirstPersonController* w = walker_.get()) {
        const bool looks = playing || moving;
        w->m_MouseLook.padLook =
            looks ? glm::vec2(in->padAxis(PadAxis::RightX), -in->padAxis(PadAxis::RightY)) : glm::vec2(0.f);
    }
    if (playing) playView(*c);
    if (moving) furnitureMove(*c);
    else if (turning_ != 0) {
        turning_ = 0;
        c->RotateCompleted();
    }
    if (wiping) sponge();
    else if (wiping_) letGoOfSponge();
    wiping_ = wiping;

    const bool badge = in->lastDevice() == InputDevice::Pad && shows(c->lookState().actionCall_textPanel);
    setShown(promptBadge, badge);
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

void PadControls::playView(rayCastSript& c) {
    const Input& in = *engine().find<Input>();
    if (in.padButtonDown(PadButton::A)) tap(c);
    if (in.padButtonDown(PadButton::Y) && shows(c.panelState().tabButton)) c.tabBtn();
    if (in.padButtonDown(PadButton::Back)) c.btn_taskList();
    if (in.padButtonDown(PadButton::RightShoulder) && shows(c.lookState().Bucket_btn)) c.getBucket();
    // Turning the view with the stick is the tutorial's look, as a drag on the look field is.
    if (in.padAxis(PadAxis::RightX) != 0.f || in.padAxis(PadAxis::RightY) != 0.f) c.FirstTutorialCompleted();
    if (in.padButtonDown(PadButton::X) && shows(c.lookState().toolsPanel)) {
        // The next tool, taken through the picker as two taps would take it.
        const bool hands = c.isHandActive(), mop = c.isMopActive();
        for (int tapCount = c.lookState()._p1 ? 1 : 2; tapCount > 0; --tapCount) {
            if (hands) c.setMopActive();
            else if (mop) c.setTrowlerActive();
            else c.setHandActive();
        }
    }
}

void PadControls::furnitureMove(rayCastSript& c) {
    const Input& in = *engine().find<Input>();
    if (in.padButtonDown(PadButton::A)) tap(c);
    const int want = in.padButton(PadButton::RightShoulder) ? 1 : in.padButton(PadButton::LeftShoulder) ? -1 : 0;
    if (want == turning_) return;
    if (turning_ != 0) c.RotateCompleted();
    turning_ = want;
    if (want != 0) c.RotateRight(want > 0);
}

void PadControls::sponge() {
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
    const glm::vec2 stick(in.padAxis(PadAxis::LeftX), -in.padAxis(PadAxis::LeftY));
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
    const bool down = in.padButton(PadButton::A);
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
