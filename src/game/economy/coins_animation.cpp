// A reward coin's flight: pop up to full size, then grow and fly to the coin counter, and pay
// one coin on arrival (a daily gift's coin was paid when the gift was opened).
#include "game/economy/coins_animation.h"

#include <string>

#include "game/core/ray_cast_sript.h"
#include "game/player/play_controller_link.h"
#include "game/player/rig_layout.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace rv::game {

// Keeps the target, which MoveTowardPos reads once the pop ends. The random 0.1 to 0.3 s spreads
// out coins launched in the same loop.
void CoinsAnimation::PopUpCoins(glm::vec3 pos) {
    DestPoint = pos;
    const float t1 = engine().random().range(0.1f, 0.3f);
    tween::scaleTo(object(), tween::args("scale", glm::vec3(1.f), "time", t1, "easetype", "spring", "oncomplete",
                                         opName<&CoinsAnimation::MoveTowardPos>()));
}

// Both tweens share t2, so the coin reaches three times its size just as it arrives. The longest
// pop and flight, 0.3 + 0.5 = 0.8 s, end well inside the 1.6 s after which DeavtiveRewardBox hides
// the box.
void CoinsAnimation::MoveTowardPos() {
    const float t2 = engine().random().range(0.2f, 0.5f);
    tween::scaleTo(object(), tween::args("scale", glm::vec3(3.f), "time", t2, "easetype", "linear"));
    tween::moveTo(object(), tween::args("position", DestPoint, "time", t2, "easetype", "linear", "oncomplete",
                                        opName<&CoinsAnimation::AddCoin>()));
}

void CoinsAnimation::AddCoin() {
    rayCastSript* controller = nullptr;
    if (Camera* cam = findMainCamera(engine()))
        if (Object* slot = cam->object().child(rig_layout::kControllerSlot))
            controller = slot->getComponent<rayCastSript>();
    // findController is asked only when the main camera's slot gives no controller.
    if (!controller) controller = findController(engine());
    if (controller && prepaid) controller->GiftCoinLanded();
    else if (controller) controller->AddReward();
    else engine().log().warning("reward coin landed with no play controller to pay it");
    // Cleared only after the kind of payment is chosen, because restoreBox brings the same coin
    // objects back for a later gift.
    prepaid = false;
    object().setActive(false);
}

void CoinsAnimation::describe(TypeBuilder<CoinsAnimation>& b) {
    b.op("MoveTowardPos", &CoinsAnimation::MoveTowardPos).op("AddCoin", &CoinsAnimation::AddCoin);
    b.field("DestPoint", &CoinsAnimation::DestPoint).field("prepaid", &CoinsAnimation::prepaid);
}

}  // namespace rv::game
