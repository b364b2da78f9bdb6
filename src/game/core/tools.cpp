#include "game/core/ray_cast_sript.h"

#include "game/core/camera_sound.h"
#include "game/core/look_state.h"
#include "game/core/scene_refs.h"
#include "game/economy/shop_state.h"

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
    lookState().click = false;
}

void rayCastSript::setHandActive() { toolButton(lookState().hands, lookState().hand_btn); }
void rayCastSript::setMopActive() { toolButton(lookState().mop, lookState().mop_btn); }
void rayCastSript::setTrowlerActive() { toolButton(lookState().p_trowler, lookState().trowler_btn); }

bool rayCastSript::isHandActive() const { return held(lookState().hands); }
bool rayCastSript::isMopActive() const { return held(lookState().mop); }
bool rayCastSript::isTrowlerActive() const { return held(lookState().p_trowler); }

void rayCastSript::set_itTrue(Ref<Object> obj, Ref<Object> _btn) {
    if (lookState()._p1) {
        // Second tap: take the tool and fold the picker to its button.
        setActive(lookState().hands, false);
        setActive(lookState().mop, false);
        setActive(lookState().p_trowler, false);
        setActive(obj, true);
        deactivateOthers(_btn);
    } else {
        // First tap: unfold. The trowel is put away meanwhile; hands or mop stay in view.
        setActive(lookState().hand_btn, true);
        setActive(lookState().mop_btn, true);
        setActive(lookState().trowler_btn, true);
        setActive(lookState().p_trowler, false);
        setActive(shopState().BucketPurchaseConfirmation, false);
    }
    lookState()._p1 = !lookState()._p1;
    setActive(lookState().Bucket_btn, isTrowlerActive());
}

void rayCastSript::deactivateOthers(Ref<Object> _btn) {
    setActive(lookState().hand_btn, false);
    setActive(lookState().mop_btn, false);
    setActive(lookState().trowler_btn, false);
    setActive(_btn, true);
}

}  // namespace rv::game
