/*
 * Casts one ray along the controller's forward axis per call and turns what it hits into a prompt,
 * a glow and, by the object's tag, a call to the matching activity. update() runs DetectObjects()
 * while casting is on; the click, the prompt and the object being watched live in LookState
 * between calls, and a cleaning is broken off when the view leaves its object. The other methods
 * are small operations on the hint pictures, the walker's position, door names and the prompt
 * setting.
 */
#include "game/core/ray_cast_sript.h"

#include <algorithm>

#include "game/activities/activity_state.h"
#include "game/activities/look_detected.h"
#include "game/core/animator.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/tags.h"
#include "game/core/tool_bar_layout.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

constexpr float kMopBackTime = 0.25f;

// Furniture hears of the look ray through its listener, so the look ray does not depend on the
// furniture code.
void markFurnitureDetected(Object& piece) {
    for (int i = 0; i < piece.componentCount(); ++i)
        if (LookDetectedListener* l = asLookDetectedListener(piece.component(i))) {
            l->setDetected();
            return;
        }
}

}  // namespace

bool rayCastSript::actionIndication() const { return panelState().actionIndicator; }
bool rayCastSript::clicked() const { return lookState().click; }
void rayCastSript::setClicked(bool on) { lookState().click = on; }
void rayCastSript::setClick(bool on) { lookState().click = on; }

void rayCastSript::DetectObjects() {
    PhysicsWorld* physics = engine().find<PhysicsWorld>();
    if (!physics) return;
    const Transform& eye = transform();
    const auto hit =
        physics->raycast(eye.position(), eye.forward(), lookState().RayCastingDistance, lookState().layerMask);
    // What a tap would act on glows: the object seen, while its prompt shows.
    struct Glow {
        rayCastSript& c;
        Object* seen;
        // Runs at every exit below, once the handlers have shown or hidden the prompt, so the glow
        // follows this call's prompt and not the last one's.
        ~Glow() {
            const Text* t = c.lookState().text.get();
            const Object* panel = t ? t->object().parent() : nullptr;
            showLookTarget(c.engine(), panel && panel->activeInHierarchy() ? seen : nullptr);
        }
    } glow{*this, hit ? hit->object : nullptr};

    // The click goes with the prompt, so a tap made here does not wait for the next object that
    // comes into view.
    auto clearPrompt = [this] {
        lookState().click = false;
        if (Text* t = ensureRef(lookState().text, "text")) {
            if (Object* panel = t->object().parent()) panel->setActive(false);
            t->text.clear();
        }
    };

    if (hit && hit->object) {
        Object& seen = *hit->object;
        // Filled only while empty: after A was seen, a look at B leaves A here unless a handler
        // changes it, so the check below can tell them apart.
        if (!lookState().prevDetecet) lookState().prevDetecet = seen;
        const std::string& tag = seen.tag();
        if (tag == tags::kTrashBag) ThrowTrash(seen);
        else if (tag == tags::kDirtWindow) CleanWindowDirt(seen);
        else if (tag == tags::kMould) CleanDirt(seen);
        else if (tag == tags::kDoor) OpenDoor(seen);
        else if (tag == tags::kMoveable) markFurnitureDetected(seen);
        else if (tag == tags::kBucket) Func_getPlaster(seen);
        else if (tag == tags::kDryWall) Func_applyPlaster(seen);
        else {
            clearPrompt();
            OnOffHintImg(false, tool_bar_layout::kHintHands);
        }
        // The view moved on to something else while a cleaning ran: break it off.
        if (!lookState().IsCleaning || lookState().prevDetecet == &seen) return;
        // Emptied so that the next call takes up the object then in view.
        lookState().prevDetecet = nullptr;
    } else {
        clearPrompt();
        lookState().prevDetecet = nullptr;
        if (!lookState().IsCleaning) return;
    }

    lookState().IsCleaning = false;
    // The sway has to end before the tween below starts, or both would move the mop.
    if (Object* m = ensureRef(lookState().mop, "mop"))
        if (auto* scrub = m->getComponent<Animator>()) scrub->setEnabled(false);
    // Every routine of the controller but the house loader: a loading house must come up.
    stopAllRoutinesBut(mailState().houseLoader_);
    // That call also ended the cleaning routine, so its handle must not linger for leaveHouse() to
    // stop.
    activityState().cleaningRoutine_ = 0;
    if (Object* m = ensureRef(lookState().mop, "mop"))
        tween::moveTo(*m, tween::args("position", lookState().MopPos, "time", kMopBackTime, "islocal", true, "easetype",
                                      "linear"));
}

void showLookTarget(Engine& engine, Object* target) {
    if (auto* world = RenderWorld::of(engine)) world->setHighlight(target);
}

// An index with no child of that number hides every picture; with active false the pictures keep
// their state under the hidden holder.
void rayCastSript::OnOffHintImg(bool active, int index) {
    Object* holder = lookState().ImgForHint.get();
    if (!holder) return;
    holder->setActive(active);
    if (!active) return;
    for (int i = 0; i < holder->childCount(); ++i) holder->child(i)->setActive(i == index);
}

void rayCastSript::RaycasterPoint() {
    if (Object* body = playerBody()) lookState().FPS_Pos = body->transform().position();
}

// Puts back the position that RaycasterPoint() stored, or the origin if nothing has set it; the
// heading is not touched.
void rayCastSript::ResetPlayerPosition() {
    if (Object* body = playerBody()) body->transform().setPosition(lookState().FPS_Pos);
}

// The door's name carries its state: "Door0_0" becomes "Door1_1", while a name ending in another
// character is left as it is.
void rayCastSript::ToggleName(Ref<Object> door) {
    Object& d = *door;
    std::string name = d.name();
    if (!name.empty() && (name.back() == '0' || name.back() == '1')) {
        // Every state digit in the name flips with the last one.
        const char from = name.back();
        std::replace(name.begin(), name.end(), from, from == '0' ? '1' : '0');
        d.setName(name);
    }
    // The swing is over: the leaf is solid again.
    if (auto* box = d.getComponent<BoxCollider>()) box->setTrigger(false);
}

void rayCastSript::ActionIndicator_Toggle() {
    panelState().actionIndicator = !panelState().actionIndicator;
    if (Object* panel = ensureRef(lookState().actionCall_textPanel, "actionCall_textPanel"))
        panel->setActive(panelState().actionIndicator);
    // LoadSettings() reads 1 as on, so the choice lasts into the next start.
    if (PrefsStore* prefs = engine().find<PrefsStore>())
        prefs->setInt(pref::kActionIndicator, panelState().actionIndicator ? 1 : 0);
    ClickSound();
}

Text* rayCastSript::indicatorText() const { return lookState().text.get(); }

void rayCastSript::setIndicatorText(const Text& from) {
    if (Text* t = ensureRef(lookState().text, "text")) t->text = from.text;
}

}  // namespace rv::game
