// A reward coin's flight: pop up to full size, then grow and fly to the coin counter, and pay
// one coin on arrival. The daily-reward glue keeps the package's prizes in their own key.
#include "game/economy/coins_animation.h"

#include <string>

#include "game/core/ray_cast_sript.h"
#include "game/player/play_controller_link.h"
#include "game/player/rig_layout.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"

namespace rv::game {

// The target is stored in DestPoint first because the next stage, MoveTowardPos, is started by
// name when the tween ends and takes no argument. The random time lets coins launched together
// drift apart.
void CoinsAnimation::PopUpCoins(glm::vec3 pos) {
    DestPoint = pos;
    const float t1 = engine().random().range(0.1f, 0.3f);
    tween::scaleTo(object(), tween::args("scale", glm::vec3(1.f), "time", t1, "easetype", "spring", "oncomplete",
                                         "MoveTowardPos"));
}

// Both tweens share t2, so the coin reaches triple size just as it reaches DestPoint. The callback
// sits on the move alone; on both tweens it would pay the coin twice.
void CoinsAnimation::MoveTowardPos() {
    const float t2 = engine().random().range(0.2f, 0.5f);
    tween::scaleTo(object(), tween::args("scale", glm::vec3(3.f), "time", t2, "easetype", "linear"));
    tween::moveTo(object(),
                  tween::args("position", DestPoint, "time", t2, "easetype", "linear", "oncomplete", "AddCoin"));
}

// Looks for the controller in the main camera's slot, then falls back to findController. With
// neither, the coin goes unpaid but is still hidden, and launchCoins skips it while it is
// inactive.
void CoinsAnimation::AddCoin() {
    rayCastSript* controller = nullptr;
    if (Camera* cam = findMainCamera(engine()))
        if (Object* slot = cam->object().child(rig_layout::kControllerSlot))
            controller = slot->getComponent<rayCastSript>();
    if (!controller) controller = findController(engine());
    if (controller) controller->AddReward();
    else engine().log().warning("reward coin landed with no play controller to pay it");
    object().setActive(false);
}

// The tweens above ask for these two operations by text, so a rename has to change both places.
void CoinsAnimation::describe(TypeBuilder<CoinsAnimation>& b) {
    b.op("MoveTowardPos", &CoinsAnimation::MoveTowardPos).op("AddCoin", &CoinsAnimation::AddCoin);
    b.field("DestPoint", &CoinsAnimation::DestPoint);
}

void IntegrationDailyRewards::onEnable() {
    Services* services = engine().find<Services>();
    if (!services) return;
    Ref<IntegrationDailyRewards> self(this);
    subscription_ = services->dailyReward().subscribePrizeClaimed([self](int day) {
        if (self) self->OnClaimPrizeDailyRewards(day);
    });
}

// A zero handle means not subscribed, which makes a second call do nothing.
void IntegrationDailyRewards::onDisable() {
    if (!subscription_) return;
    if (Services* services = engine().find<Services>()) services->dailyReward().unsubscribePrizeClaimed(subscription_);
    subscription_ = 0;
}

// The prize is added to its own key, so the balance under "Amount" does not change here.
void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const DailyPrize prize = engine().get<Services>().dailyReward().rewardOf(day);
    engine().log().info(prize.unit);
    engine().log().info(std::to_string(prize.amount));
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt("MY_REWARD_KEY", prefs.getInt("MY_REWARD_KEY", 0) + prize.amount);
    prefs.save();
}

void IntegrationDailyRewards::describe(TypeBuilder<IntegrationDailyRewards>& b) {
    b.op("OnClaimPrizeDailyRewards", &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

}  // namespace rv::game
