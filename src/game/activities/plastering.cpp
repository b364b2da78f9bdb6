// Plastering damaged walls: the trowel is loaded at a bucket (it flies there, dips and comes
// back with a blob on it), then applied to a wall (a swing in front of the view, a stroke up
// and down, back to rest) and the damage is gone. Buckets are bought for coins.
#include <algorithm>

#include "game/activities/activity_state.h"
#include "game/activities/activity_steps.h"
#include "game/activities/bucket_place.h"
#include "game/core/camera_sound.h"
#include "game/core/look_state.h"
#include "game/core/scene_refs.h"
#include "game/core/tags.h"
#include "game/core/tool_bar_layout.h"
#include "game/economy/shop_state.h"
#include "game/feel/achievements.h"
#include "game/mail/mail_state.h"
#include "game/share/design_events.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/device_wording.h"
#include "platform/core/ensure.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

// How long the note on setting a bought bucket down stays.
constexpr float kBucketHintTime = 5.f;

constexpr float kFlightTime = 1.f;   // to the bucket, and back
constexpr float kBucketDip = 0.05f;  // above the bucket's origin
constexpr float kSwingTime = 0.25f;  // in front of the view, and back to rest
constexpr float kSwingReach = 0.1f;  // in front of the controller
constexpr float kStrokeTime = 0.5f;  // each way
constexpr float kStrokeUp = 0.25f;   // about the trowel's own height
constexpr float kStrokeDown = 0.5f;
constexpr float kBucketAhead = 0.3f;  // a new bucket appears this far in front of the eyes
constexpr float kPopupTime = 1.f;

// The pick sound on the camera's audio source, when sound is on in the store.
void playPick(rayCastSript& c) { playCameraSound(c, "Sounds/Pick"); }
}  // namespace

void rayCastSript::Func_getPlaster(Ref<Object> _detected) {
    const bool trowel = activity::held(lookState().p_trowler);
    if (lookState().p_trowler_OnTool || !trowel) {
        if (trowel) {
            activity::setPrompt(*this, tx("prompt.no_more_plaster"));
            return;
        }
        OnOffHintImg(true, tool_bar_layout::kHintTrowel);
        activity::setPrompt(*this, tx("prompt.choose_trowel_bucket"));
        return;
    }
    OnOffHintImg(false, tool_bar_layout::kHintHands);
    activity::setPrompt(*this, tx("prompt.get_plaster"));
    if (!lookState().click || activity::uiHasSelection(engine())) return;
    lookState().click = false;

    Object& t = *lookState().p_trowler;
    const glm::vec3 dip = _detected->transform().position() + glm::vec3(0.f, kBucketDip, 0.f);
    tween::moveTo(t, tween::args("position", dip, "easetype", "linear", "time", kFlightTime, "oncomplete",
                                 opName<&rayCastSript::MoveBack>(), "oncompletetarget", object()));
    tween::rotateTo(t, tween::args("x", 90.f, "easeType", "linear", "time", kFlightTime));
    // Loaded from the tap on; the blob shows once the trowel is at the bucket.
    lookState().p_trowler_OnTool = true;
    activityState().trowelMove_ = 1;
}

void rayCastSript::MoveBack() {
    activityState().trowelMove_ = 0;
    setActive(lookState().plaster_onTrowler, true);
    Object& t = *lookState().p_trowler;
    tween::moveTo(
        t, tween::args("position", lookState().PlstPos, "islocal", true, "easetype", "linear", "time", kFlightTime));
    tween::rotateTo(
        t, tween::args("rotation", lookState().PlstRot, "islocal", true, "easeType", "linear", "time", kFlightTime));
}

void rayCastSript::Func_applyPlaster(Ref<Object> wall) {
    if (!activity::held(lookState().p_trowler)) {
        OnOffHintImg(true, tool_bar_layout::kHintTrowel);
        activity::setPrompt(*this, tx("prompt.choose_trowel_wall"));
        return;
    }
    OnOffHintImg(false, tool_bar_layout::kHintHands);
    activity::setPrompt(*this, lookState().p_trowler_OnTool ? tx("prompt.apply_plaster") : tx("prompt.need_plaster"));
    // A selected UI element does not hold this one back.
    if (!lookState().click || !lookState().p_trowler_OnTool) return;
    lookState().click = false;
    taskState().canShowGreetings = true;
    activityState().trowelMove_ = 2;
    activityState().trowelWall_ = wall;

    Object& t = *lookState().p_trowler;
    const glm::vec3 front = transform().position() + kSwingReach * transform().forward();
    tween::moveTo(t, tween::args("position", front, "time", kSwingTime, "easetype", "linear"));
    tween::rotateTo(t, tween::args("x", 0.f, "y", 0.f, "z", 90.f, "islocal", true, "easeType", "linear", "time",
                                   kSwingTime, "oncomplete", opName<&rayCastSript::MoveUp>(), "oncompleteparams", wall,
                                   "oncompletetarget", object()));
}

// The stroke runs about the trowel's own height in the controller's space: the trowel hangs
// under the camera, so a world height would throw it far out of view.
void rayCastSript::MoveUp(Ref<Object> wall) {
    activityState().trowelMove_ = 3;
    activityState().trowelWall_ = nullptr;
    // The house was left during the swing (its wall is gone): the plaster stays on the trowel.
    if (!wall) {
        activityState().trowelMove_ = 0;
        MoveBack();
        return;
    }
    Object& t = *lookState().p_trowler;
    tween::moveTo(t, tween::args("y", t.transform().localPosition().y + kStrokeUp, "islocal", true, "time", kStrokeTime,
                                 "easetype", "linear", "oncomplete", opName<&rayCastSript::MoveDown>(),
                                 "oncompletetarget", object()));
    playActionSound(*this, "Sounds/Plaster");
    Plasted(wall);
}

void rayCastSript::MoveDown() {
    Object& t = *lookState().p_trowler;
    tween::moveTo(t, tween::args("y", t.transform().localPosition().y - kStrokeDown, "time", kStrokeTime, "islocal",
                                 true, "easetype", "linear", "oncomplete", opName<&rayCastSript::MoveToOrg>(),
                                 "oncompletetarget", object()));
}

void rayCastSript::MoveToOrg() {
    activityState().trowelMove_ = 0;
    lookState().p_trowler_OnTool = false;
    setActive(lookState().plaster_onTrowler, false);
    Object& t = *lookState().p_trowler;
    tween::moveTo(
        t, tween::args("position", lookState().PlstPos, "islocal", true, "easetype", "linear", "time", kSwingTime));
    tween::rotateTo(
        t, tween::args("rotation", lookState().PlstRot, "islocal", true, "easeType", "linear", "time", kSwingTime));
}

void rayCastSript::Plasted(Ref<Object> wall) {
    Object& w = *wall;
    w.setTag(tags::kUntagged);
    // The intact wall behind shows through; the object stays, collider and all.
    if (auto* r = w.getComponent<MeshRenderer>()) r->setEnabled(false);
    completeTask(TaskKind::Plaster, wall);
}

void rayCastSript::getBucket() {
    playPick(*this);
    Heptic();
    lookState().click = false;
    if (Object* q = ensureRef(shopState().BucketPurchaseConfirmation, "BucketPurchaseConfirmation"))
        q->setActive(!q->activeSelf());
}

void rayCastSript::BuyBucket() {
    if (AppAmount() < shopState().bucketPrice) {
        setActive(shopState().BucketPurchaseConfirmation, false);
        setActive(shopState().paintCoinsPopup, true);
        invoke(opName<&rayCastSript::HidePaintCoinsPopup>(), kPopupTime);
    } else if (Object* bucket = ensureRef(shopState().plasterBucket, "plasterBucket")) {
        sendDesignEvent(engine(), ":Purchassing:BuyBuckets");
        Object& copy = engine().instantiate(*bucket);
        AppAmount(-shopState().bucketPrice);
        showBalance();
        achievements::bucketBought(*this);

        copy.setActive(true);
        Object* camera = object().parent();
        const glm::vec3 eyes = camera ? camera->transform().position() : transform().position();
        copy.transform().setPosition(bucketDropPoint(engine(), copy, eyes, kBucketAhead * transform().forward()));
        if (Object* house = mailState().currHouse.get()) copy.setParent(house, true);
        setActive(shopState().BucketPurchaseConfirmation, false);
        if (Text* t = ensureRef(lookState().text, "text")) t->text.clear();
        // Nothing on the screen says what a bucket on the floor waits for.
        showNotice(DeviceWording::pick(engine(), tx("bucket.place_hint"),
                                       "Slide the bucket with the right stick, then press A to set it down",
                                       "Slide the bucket with R F Q E, then press Space to set it down"),
                   kBucketHintTime);
    } else {
        engine().log().warning("BuyBucket: no bucket template");
    }
    playPick(*this);
    Heptic();
}

void rayCastSript::HidePaintCoinsPopup() { setActive(shopState().paintCoinsPopup, false); }

void rayCastSript::RemoveTexture() {
    MeshRenderer* r = activityState().targetRenderer.get();
    if (!r) return;
    const auto m = r->material();
    Texture2D* tex = m ? m->mainTexture().get() : nullptr;
    if (!tex) return;
    std::fill(tex->pixels.begin(), tex->pixels.end(), std::uint8_t{0});
    tex->apply();
}

}  // namespace rv::game
