#include "game/core/ray_cast_sript.h"

#include "game/core/camera_sound.h"
#include "game/core/scene_refs.h"

#include "platform/scene/engine.h"

namespace rv::game {

namespace {

bool held(const Ref<Object>& tool) {
    const Object* t = tool.get();
    return t && t->activeInHierarchy();
}

}  // namespace

void rayCastSript::toolButton(Ref<Object> tool, Ref<Object> button) {
    // The pick sound follows the stored setting, not the field.
    playCameraSound(*this, "Sounds/Pick");
    Heptic();
    set_itTrue(tool, button);
    // A tap that waited for the old tool is not carried over to the new one.
    click = false;
}

void rayCastSript::setHandActive() { toolButton(hands, hand_btn); }
void rayCastSript::setMopActive() { toolButton(mop, mop_btn); }
void rayCastSript::setTrowlerActive() { toolButton(p_trowler, trowler_btn); }

bool rayCastSript::isHandActive() const { return held(hands); }
bool rayCastSript::isMopActive() const { return held(mop); }
bool rayCastSript::isTrowlerActive() const { return held(p_trowler); }

void rayCastSript::set_itTrue(Ref<Object> obj, Ref<Object> _btn) {
    if (_p1) {
        // Second tap: take the tool and fold the picker to its button.
        setActive(hands, false);
        setActive(mop, false);
        setActive(p_trowler, false);
        setActive(obj, true);
        deactivateOthers(_btn);
    } else {
        // First tap: unfold. The trowel is put away meanwhile; hands or mop stay in view.
        setActive(hand_btn, true);
        setActive(mop_btn, true);
        setActive(trowler_btn, true);
        setActive(p_trowler, false);
        setActive(BucketPurchaseConfirmation, false);
    }
    _p1 = !_p1;
    setActive(Bucket_btn, isTrowlerActive());
}

void rayCastSript::deactivateOthers(Ref<Object> _btn) {
    setActive(hand_btn, false);
    setActive(mop_btn, false);
    setActive(trowler_btn, false);
    setActive(_btn, true);
}

}  // namespace rv::game
