#include "game/activities/bucket_script.h"

#include "game/activities/bucket_keep.h"
#include "game/activities/bucket_place.h"
#include "game/activities/carry_motion.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/core/tags.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

constexpr float kSlideSpeed = 2.5f;
constexpr float kFlatNormal = 0.7f;  // a contact this close to straight up is something lying flat

}  // namespace

void BucketScript::start() {
    rayCaster = findController(engine());
    camTransform = mainCameraObject(engine());
}

void BucketScript::onEnable() {
    if (auto* rb = object().getComponent<Rigidbody>()) {
        rb->setConstraints(RigidbodyConstraints::FreezeRotation);
        rb->setUseGravity(true);
    }
}

void BucketScript::onCollisionEnter(const Collision& c) {
    if (SetDown || !c.object) return;
    // The floor, or a patch of dirt lying on it: the patch's thin collider is all the bucket
    // touches when it lands on one.
    bool landed = c.object->compareTag(tags::kFloor);
    if (!landed && c.object->compareTag(tags::kMould))
        for (const ContactPoint& p : c.contacts) landed = landed || p.normal.y > kFlatNormal;
    if (landed) Detected = true;
}

void BucketScript::update() {
    rayCastSript* c = rayCaster.get();
    if (!c || SetDown) return;
    // A panel, the menu or the loading screen took the play screen (they all hide the look field).
    const bool inPlay = isActive(c->panelState().touchFieldPanel);
    if (!inPlay) fallInterrupted_ = true;
    if (!Detected) return;
    // Set down at once where it landed when the player was called away while it fell: back in
    // play, the player finds it standing, not a view that waits for a tap.
    if (!inPlay || fallInterrupted_) {
        setDown(inPlay);
        return;
    }
    setActive(c->lookState().toolsPanel, false);
    rayCastSript::is_Casting = false;
    Move();
    if (c->lookState().click) {
        c->lookState().click = false;
        setDown(true);
    }
}

void BucketScript::setDown(bool inPlay) {
    rayCastSript* c = rayCaster ? rayCaster.get() : findController(engine());
    Detected = false;
    SetDown = true;
    if (auto* rb = object().getComponent<Rigidbody>()) rb->setVelocity({0.f, rb->velocity().y, 0.f});
    if (!c) return;
    // Never left standing in a doorway.
    if (Object* body = c->object().parent() ? c->object().parent()->parent() : nullptr)
        moveOutOfDoorways(engine(), object(), body->transform().position());
    keepBuckets(*c);
    if (!inPlay) return;
    rayCastSript::is_Casting = true;
    setActive(c->lookState().toolsPanel, true);
    setActive(c->panelState().instructionPanel, false);
}

void BucketScript::Move() {
    Object* cam = camTransform.get();
    auto* rb = object().getComponent<Rigidbody>();
    // Replaces the whole velocity with a level one, so with no drag the bucket is stopped.
    if (cam && rb) rb->setVelocity(dragVelocity(cam->transform(), kSlideSpeed));
}

BucketScript* placingBucket(rayCastSript& c) {
    if (Object* house = c.mailState().currHouse.get())
        for (BucketScript* b : house->getComponentsInChildren<BucketScript>(false))
            if (b->Detected) return b;
    return nullptr;
}

void BucketScript::describe(TypeBuilder<BucketScript>& b) {
    b.field("Detected", &BucketScript::Detected);
    b.field("SetDown", &BucketScript::SetDown);
}

}  // namespace rv::game
