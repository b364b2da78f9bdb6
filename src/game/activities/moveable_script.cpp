/*
 * Runs a furniture move from the first look to the placing, with one component in two roles that
 * is_clone tells apart. On a piece, setDetected leaves a flag that the next fixedUpdate turns into
 * a prompt or, on a tap, into pickUp, which swaps the piece for a copy. On the copy, fixedUpdate
 * slides it and hands the tap to placeOrRefuse. Whether the spot is free is kept nowhere but in
 * the copy's material colour: the contact handlers here and DoorScript paint it, and placeOrRefuse
 * reads it back.
 */
#include "game/activities/moveable_script.h"
#include "game/feel/achievements.h"

#include <algorithm>
#include <limits>

#include "game/activities/activity_steps.h"
#include "game/activities/carry_motion.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/core/tags.h"
#include "game/core/tool_bar_layout.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

constexpr float kSlideSpeed = 2.f;
constexpr float kOccupiedNotice = 0.5f;
// The layer MyCollisions looks at (mask value 256: "Objects").
constexpr int kObjectsMask = 256;

void hidePrompt(rayCastSript& c) {
    if (Text* t = ensureRef(c.lookState().text, "text")) {
        if (Object* panel = t->object().parent()) panel->setActive(false);
        t->text.clear();
    }
}

// The walker's own capsule is not the player's volume: the capsule is what a solid piece
// stops, and the pair would end and start again each time the piece switches.
bool isPlayerVolume(const Collider& other) {
    return other.object().compareTag(tags::kPlayer) && !dynamic_cast<const CharacterController*>(&other);
}

bool makesSolid(const Collider& other) { return isPlayerVolume(other) || other.object().compareTag(tags::kBucket); }

void freezePlayerBody(const Collider& other, RigidbodyConstraints c) {
    if (auto* rb = other.object().getComponentInParent<Rigidbody>()) rb->setConstraints(c);
}

}  // namespace

rayCastSript* moveableScript::controller() {
    // Searches again as long as the reference is empty, so a piece that started before the
    // controller could be found still gets it later.
    if (!rayCaster) rayCaster = findController(engine());
    return rayCaster.get();
}

bool moveableScript::showsSignal(const Material* m, const glm::vec4& signal) {
    return m && glm::vec3(m->color) == glm::vec3(signal);
}

void moveableScript::tint(Object& o, const glm::vec4& colour) {
    MeshRenderer* r = o.getComponent<MeshRenderer>();
    if (!r) r = o.getComponentInChildren<MeshRenderer>(true);
    if (!r) return;
    // The signal's own alpha is dropped: kFree arrives on the material as (0, 1, 0, 0.55), which
    // is why showsSignal compares three components and not four.
    const glm::vec4 shown(glm::vec3(colour), kCopyAlpha);
    if (auto m = r->material()) m->color = shown;
    for (MeshRenderer* part : o.getComponentsInChildren<MeshRenderer>(true))
        for (const std::shared_ptr<Material>& m : part->materials())
            if (m) {
                m->color = shown;
                m->renderMode = RenderMode::Transparent;
            }
}

moveableScript* moveableScript::copyBehind(const Collider& other) {
    auto* m = other.object().getComponent<moveableScript>();
    return m && m->IsClone() ? m : nullptr;
}

void moveableScript::ToggleTrigger(Object& o, bool trigger) {
    for (BoxCollider* box : o.getComponents<BoxCollider>()) box->setTrigger(trigger);
}

// Makes the piece immovable: frozen on all axes, with huge drag. A copy is instantiated from a
// piece in this state, so start has to undo the static flag, the drag, the mass and the
// constraints before MoveClone can move it.
void moveableScript::settleAtRest(Object& piece) {
    ToggleTrigger(piece, true);
    piece.setStatic(true);
    if (auto* rb = piece.getComponent<Rigidbody>()) {
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        rb->setInterpolation(RigidbodyInterpolation::Interpolate);
        rb->setDrag(std::numeric_limits<float>::max());
        rb->setMass(100.f);
        rb->setConstraints(RigidbodyConstraints::FreezeAll);
    }
}

void moveableScript::start() {
    rayCaster = findController(engine());
    camTransform = mainCameraObject(engine());
    if (!is_clone) {
        settleAtRest(object());
        return;
    }
    blockers_.clear();
    if (auto* rb = object().getComponent<Rigidbody>()) {
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        rb->setInterpolation(RigidbodyInterpolation::Interpolate);
    }
    MeshRenderer* r = object().getComponent<MeshRenderer>();
    if (!r) r = object().getComponentInChildren<MeshRenderer>(true);
    if (r) material = r->material();
    // Green is only the starting colour, set without testing the spot; if the copy already
    // overlaps a trigger, the stay handlers turn it red.
    if (material) tint(object(), kFree);
    object().setStatic(false);
    if (auto* rb = object().getComponent<Rigidbody>()) {
        rb->setDrag(0.f);
        rb->setMass(1.f);
        rb->setConstraints(RigidbodyConstraints::None);
        rb->setConstraints(RigidbodyConstraints::FreezePositionY);
        // This last value is the one that stays: contacts can neither lift, drop nor tip the copy.
        // The turn buttons still work because Rotation writes the angles straight to the
        // transform.
        rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    }
}

void moveableScript::fixedUpdate() {
    rayCastSript* c = controller();
    if (is_clone) {
        if (oneFingerDown(engine())) MoveClone();
        if (!c) return;
        // The copy just goes on sliding while the hands are held and there is no tap. A tap, or
        // the hands no longer being held, leads on to placeOrRefuse.
        if (!c->lookState().click && activity::held(c->lookState().hands)) {
            MyCollisions();
            return;
        }
        c->lookState().click = false;
        placeOrRefuse(*c);
        MyCollisions();
        return;
    }
    if (!detected) return;
    if (c) {
        if (!activity::held(c->lookState().hands)) {
            c->OnOffHintImg(true, tool_bar_layout::kHintHands);
            activity::setPrompt(*c, tx("prompt.choose_hands_move"));
        } else {
            c->OnOffHintImg(false, tool_bar_layout::kHintHands);
            activity::setPrompt(*c, tx("prompt.move"));
            if (c->lookState().click && !activity::uiHasSelection(engine())) pickUp(*c);
        }
    }
    // Cleared after each step that used it, so the prompt and the pick-up need a fresh report from
    // the look ray every time.
    detected = false;
}

void moveableScript::pickUp(rayCastSript& c) {
    // The tap is used up here; left set, the copy's own fixedUpdate would take it as the tap that
    // places the copy.
    c.lookState().click = false;
    // Stays false for the whole move; placeOrRefuse and RevertObject set it to true again when the
    // move ends.
    rayCastSript::is_Casting = false;
    hidePrompt(c);

    Object& piece = object();
    piece.setActive(false);
    // The piece is inactive now, so its copy starts inactive and can learn what it is first.
    Object& copy = engine().instantiate(piece, piece.parent(), false);
    cloneObj = copy;
    if (auto* m = copy.getComponent<moveableScript>()) {
        // Has to be set before the copy is activated: start reads it, and without it the copy
        // would be settled as a piece at rest and never slide.
        m->is_clone = true;
        m->originalObj = piece;
    }
    copy.setActive(true);
    // The copy is solid while the pieces around it are triggers, so an overlap arrives as a
    // trigger contact on both sides and can be coloured.
    ToggleTrigger(copy, false);

    setActive(c.lookState().toolsPanel, false);
    setActive(c.panelState().instructionPanel, true);
    // The turn and revert buttons reach the move through these two: Rotation turns cloneobject,
    // and RevertObject destroys it and shows originalObject again.
    GlobalValues::cloneobject = copy;
    GlobalValues::originalObject = piece;
    c.RaycasterPoint();
}

void moveableScript::placeOrRefuse(rayCastSript& c) {
    if (!material) return;
    if (showsSignal(material.get(), kFree)) {
        engine().log().traceError("Action Called");
        Object* piece = originalObj.get();
        if (piece) {
            // The piece is still inactive here, so it takes over the copy's place and angles
            // before it is seen again. If it no longer exists, the copy is still removed and the
            // tool bar comes back.
            piece->transform().setPosition(transform().position());
            piece->transform().setEulerAngles(transform().eulerAngles());
        }
        rayCastSript::is_Casting = true;
        if (piece) piece->setActive(true);
        engine().destroy(object());
        setActive(c.lookState().toolsPanel, true);
        setActive(c.panelState().instructionPanel, false);
        if (piece) ToggleTrigger(*piece, true);
        achievements::count(engine(), AchievementStat::Moved);
    } else if (showsSignal(material.get(), kOccupied)) {
        activity::setPrompt(c, tx("prompt.occupied"));
        startRoutine(FadeOut());
    }
}

void moveableScript::MoveClone() {
    auto* rb = object().getComponent<Rigidbody>();
    if (!rb) return;
    if (isObjCollided) {
        rb->setVelocity(glm::vec3(0.f));
        return;
    }
    if (Object* cam = ensureRef(camTransform, "camTransform"))
        rb->setVelocity(dragVelocity(cam->transform(), kSlideSpeed));
}

// Only writes the overlaps to the log; neither the copy's colour nor the placing depends on what
// it finds.
void moveableScript::MyCollisions() {
    auto* world = engine().find<PhysicsWorld>();
    auto* own = object().getComponent<BoxCollider>();
    if (!world || !own) return;
    const Bounds b = own->bounds();
    const std::vector<Collider*> hits =
        world->overlapBox(transform().position(), b.size(), glm::quat(1, 0, 0, 0), kObjectsMask);
    for (size_t i = 0; i < hits.size(); ++i) {
        if (&hits[i]->object() == &object()) continue;
        engine().log().traceError("Hit : " + hits[i]->object().name() + std::to_string(i));
    }
}

Routine moveableScript::FadeOut() {
    co_await wait::seconds(kOccupiedNotice);
    if (rayCastSript* c = controller()) hidePrompt(*c);
}

void moveableScript::onTriggerEnter(Collider& other) {
    if (is_clone) {
        if (isPlayerVolume(other)) tint(object(), kOccupied);
        return;
    }
    if (other.object().compareTag(object().tag()) && copyBehind(other)) tint(other.object(), kOccupied);
    else if (makesSolid(other)) touchBegins(other);
}

void moveableScript::onTriggerStay(Collider& other) {
    if (is_clone) {
        // Any trigger volume counts here, not just the player's. This also corrects a green
        // painted too early: a copy over two pieces turns green as it leaves one, and the next
        // stay with the other makes it red again.
        if (other.isTrigger()) tint(object(), kOccupied);
        return;
    }
    if (other.object().compareTag(object().tag()) && copyBehind(other)) tint(other.object(), kOccupied);
    else if (makesSolid(other)) touchBegins(other);
}

void moveableScript::onTriggerExit(Collider& other) {
    if (is_clone) {
        if (isPlayerVolume(other)) tint(object(), kFree);
        return;
    }
    if (other.object().compareTag(object().tag()) && copyBehind(other)) tint(other.object(), kFree);
    else if (makesSolid(other)) touchEnds(other);
}

// Taking the speed from both bodies at each contact event keeps a bump from sending either of them
// sliding. The other side may have no rigid body, hence the test.
void moveableScript::stopBoth(const Collision& c) {
    if (auto* rb = object().getComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0.f));
    if (c.rigidbody) c.rigidbody->setVelocity(glm::vec3(0.f));
}

void moveableScript::onCollisionEnter(const Collision& c) {
    stopBoth(c);
    if (!is_clone && c.collider && makesSolid(*c.collider)) touchBegins(*c.collider);
}

void moveableScript::onCollisionStay(const Collision& c) { stopBoth(c); }

void moveableScript::onCollisionExit(const Collision& c) {
    stopBoth(c);
    if (c.object && c.object->compareTag(tags::kPlayer)) isObjCollided = false;
    if (!is_clone && c.collider && makesSolid(*c.collider)) touchEnds(*c.collider);
}

// A piece switched to solid ends its trigger contact with a bucket and starts a solid one in
// the same step; counting both kinds keeps the piece solid through that switch.
void moveableScript::touchBegins(const Collider& other) {
    // The stay handler calls this again and again for the same collider, so it is added only once;
    // a single touchEnds then removes it completely.
    const bool known =
        std::any_of(blockers_.begin(), blockers_.end(), [&](const Ref<Collider>& r) { return r.get() == &other; });
    if (!known) blockers_.emplace_back(const_cast<Collider&>(other));
    if (isPlayerVolume(other)) freezePlayerBody(other, RigidbodyConstraints::FreezePositionY);
    ToggleTrigger(object(), false);
}

void moveableScript::touchEnds(const Collider& other) {
    // References to destroyed colliders are dropped as well, since no exit may ever come for them
    // and they would keep the piece solid.
    std::erase_if(blockers_, [&](const Ref<Collider>& r) { return !r || r.get() == &other; });
    if (isPlayerVolume(other)) freezePlayerBody(other, RigidbodyConstraints::None);
    // With the player and a bucket both touching, the list holds two: the player leaving frees the
    // player's body but the piece stays solid, and only when the bucket leaves too does it become
    // a trigger again.
    if (blockers_.empty()) ToggleTrigger(object(), true);
}

// pickUp hides the piece while things may still touch it. Forgetting them here means an old
// contact cannot hold the piece solid once it is shown again; those still touching are added anew
// by the enter and stay handlers.
void moveableScript::onDisable() { blockers_.clear(); }

void moveableScript::describe(TypeBuilder<moveableScript>& b) {
    b.op("setDetected", &moveableScript::setDetected);
    b.field("detected", &moveableScript::detected);
    b.field("isObjCollided", &moveableScript::isObjCollided);
    b.field("IsClone", std::function<FieldValue(const moveableScript&)>(
                           [](const moveableScript& m) { return FieldValue(m.IsClone()); }));
    b.field("cloneObj", &moveableScript::cloneObj);
    b.field("originalObj", &moveableScript::originalObj);
}

}  // namespace rv::game
