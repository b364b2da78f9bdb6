#include "game/core/ray_cast_sript.h"

#include <algorithm>

#include "game/core/animator.h"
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

// Furniture is found by its component's type name and told by name, so the look ray does not
// depend on the furniture code's header.
void markFurnitureDetected(Object& piece) {
    for (int i = 0; i < piece.componentCount(); ++i)
        if (Component* c = piece.component(i); c && c->typeName() == "moveableScript") {
            c->call("setDetected", true);
            return;
        }
}

}  // namespace

void rayCastSript::DetectObjects() {
    PhysicsWorld* physics = engine().find<PhysicsWorld>();
    if (!physics) return;
    const Transform& eye = transform();
    const auto hit = physics->raycast(eye.position(), eye.forward(), RayCastingDistance, layerMask);
    // What a tap would act on glows: the object seen, while its prompt shows.
    struct Glow {
        rayCastSript& c;
        Object* seen;
        ~Glow() {
            const Text* t = c.text.get();
            const Object* panel = t ? t->object().parent() : nullptr;
            showLookTarget(c.engine(), panel && panel->activeInHierarchy() ? seen : nullptr);
        }
    } glow{*this, hit ? hit->object : nullptr};

    auto clearPrompt = [this] {
        click = false;
        if (Text* t = text.get()) {
            if (Object* panel = t->object().parent()) panel->setActive(false);
            t->text.clear();
        }
    };

    if (hit && hit->object) {
        Object& seen = *hit->object;
        if (!prevDetecet) prevDetecet = seen;
        const std::string& tag = seen.tag();
        if (tag == "TRASH BAG") ThrowTrash(seen);
        else if (tag == "dirtWindow") CleanWindowDirt(seen);
        else if (tag == "mould") CleanDirt(seen);
        else if (tag == "Door") OpenDoor(seen);
        else if (tag == "moveableObj") markFurnitureDetected(seen);
        else if (tag == "Bucket") Func_getPlaster(seen);
        else if (tag == "DryWall") Func_applyPlaster(seen);
        else {
            clearPrompt();
            OnOffHintImg(false, 0);
        }
        // The view moved on to something else while a cleaning ran: break it off.
        if (!IsCleaning || prevDetecet == &seen) return;
        prevDetecet = nullptr;
    } else {
        clearPrompt();
        prevDetecet = nullptr;
        if (!IsCleaning) return;
    }

    IsCleaning = false;
    if (Object* m = mop.get())
        if (auto* scrub = m->getComponent<Animator>()) scrub->setEnabled(false);
    // Every routine of the controller but the house loader: a loading house must come up.
    stopAllRoutinesBut(houseLoader_);
    cleaningRoutine_ = 0;
    if (Object* m = mop.get())
        tween::moveTo(*m, tween::args("position", MopPos, "time", kMopBackTime, "islocal", true, "easetype", "linear"));
}

void showLookTarget(Engine& engine, Object* target) {
    if (auto* world = RenderWorld::of(engine)) world->setHighlight(target);
}

void rayCastSript::OnOffHintImg(bool active, int index) {
    Object* holder = ImgForHint.get();
    if (!holder) return;
    holder->setActive(active);
    if (!active) return;
    for (int i = 0; i < holder->childCount(); ++i) holder->child(i)->setActive(i == index);
}

void rayCastSript::RaycasterPoint() {
    if (Object* body = playerBody()) FPS_Pos = body->transform().position();
}

void rayCastSript::ResetPlayerPosition() {
    if (Object* body = playerBody()) body->transform().setPosition(FPS_Pos);
}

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
    actionIndicator = !actionIndicator;
    if (Object* panel = actionCall_textPanel.get()) panel->setActive(actionIndicator);
    if (PrefsStore* prefs = engine().find<PrefsStore>()) prefs->setInt("ActionIndicator", actionIndicator ? 1 : 0);
    ClickSound();
}

Text* rayCastSript::indicatorText() const { return text.get(); }

void rayCastSript::setIndicatorText(const Text& from) {
    if (Text* t = text.get()) t->text = from.text;
}

}  // namespace rv::game
