#include "game/activities/bucket_script.h"

#include "game/activities/bucket_place.h"
#include "game/activities/carry_motion.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/core/tags.h"
#include "game/ui/panel_state.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

constexpr float kSlideSpeed = 2.5f;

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
    if (c.object && c.object->compareTag(tags::kFloor)) Detected = true;
}

void BucketScript::update() {
    if (!Detected) return;
    rayCastSript* c = rayCaster.get();
    if (!c) return;
    setActive(c->lookState().toolsPanel, false);
    rayCastSript::is_Casting = false;
    Move();
    if (c->lookState().click) {
        // Never left standing in a doorway.
        if (Object* body = c->object().parent() ? c->object().parent()->parent() : nullptr)
            moveOutOfDoorways(engine(), object(), body->transform().position());
        rayCastSript::is_Casting = true;
        Detected = false;
        c->lookState().click = false;
        setActive(c->lookState().toolsPanel, true);
        setActive(c->panelState().instructionPanel, false);
    }
}

void BucketScript::Move() {
    Object* cam = camTransform.get();
    auto* rb = object().getComponent<Rigidbody>();
    if (cam && rb) rb->setVelocity(dragVelocity(cam->transform(), kSlideSpeed));
}

void BucketScript::describe(TypeBuilder<BucketScript>& b) { b.field("Detected", &BucketScript::Detected); }

}  // namespace rv::game
