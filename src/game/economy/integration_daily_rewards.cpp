/*
 * Puts one gift a day on offer and switches the menu between the box and the taken card. plan
 * works the answer out anew from the stored day and streak and the local clock; refresh draws it,
 * and update redraws when it changes. TakeDailyGift records and claims the gift and raises
 * opening_, which holds back refresh, update and a second take until giftShown lowers it.
 * rememberHomes must run before the lid and coins move, since restoreBox puts them back from those
 * places.
 */
#include "game/economy/integration_daily_rewards.h"

#include <string>

#include "game/core/pref_keys.h"
#include "game/economy/reward_layout.h"
#include "game/text/texts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

Text* textOf(Object* o) { return o ? o->getComponentInChildren<Text>(true) : nullptr; }

std::string streakLine(int streak) { return streak == 1 ? tx("gift.streak_one") : txf("gift.streak", streak); }

}  // namespace

void IntegrationDailyRewards::onEnable() {
    if (Services* services = engine().find<Services>()) {
        // The callback checks its reference before use, so a notification that comes after this
        // component is gone does nothing.
        Ref<IntegrationDailyRewards> self(this);
        subscription_ = services->dailyReward().subscribePrizeClaimed([self](int day) {
            if (self) self->OnClaimPrizeDailyRewards(day);
        });
    }
    refresh();
}

void IntegrationDailyRewards::onDisable() {
    // 0 stands for no subscription, so a second disable finds nothing to remove.
    if (!subscription_) return;
    if (Services* services = engine().find<Services>()) services->dailyReward().unsubscribePrizeClaimed(subscription_);
    subscription_ = 0;
}

void IntegrationDailyRewards::update() {
    const double now = engine().time().realtimeSinceStartup();
    if (now < nextLook_ || opening_) return;
    // Looks at most once a second, as plan reads the store and the clock each time.
    nextLook_ = now + 1.0;
    if (plan().due != shownDue_) refresh();
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const DailyPrize prize = engine().get<Services>().dailyReward().rewardOf(day);
    engine().log().info(prize.unit);
    engine().log().info(std::to_string(prize.amount));
    PrefsStore& prefs = engine().get<PrefsStore>();
    // This total is kept apart from the coin balance, which GetReward pays from TakeDailyGift's
    // return value.
    prefs.setInt(pref::kRewardTotal, prefs.getInt(pref::kRewardTotal, 0) + prize.amount);
    prefs.save();
}

DailyGiftPlan IntegrationDailyRewards::plan() const {
    const PrefsStore& prefs = engine().get<PrefsStore>();
    const int today = dailyGiftDay(engine().get<Services>().localTime().now());
    return planDailyGift(prefs.getInt(pref::kDailyGiftDay, 0), prefs.getInt(pref::kDailyGiftStreak, 0), today);
}

int IntegrationDailyRewards::TakeDailyGift() {
    if (opening_) return 0;
    const DailyGiftPlan p = plan();
    if (!p.due) return 0;
    Services& services = engine().get<Services>();
    PrefsStore& prefs = engine().get<PrefsStore>();
    rememberHomes();
    opening_ = true;
    // From here on plan finds a gap of 0 for the rest of the day, so no second gift is due. Both
    // values are set before claim so that its save includes them.
    prefs.setInt(pref::kDailyGiftDay, dailyGiftDay(services.localTime().now()));
    prefs.setInt(pref::kDailyGiftStreak, p.streak);
    const DailyPrize prize = services.dailyReward().rewardOf(p.streak);
    engine().log().info("daily gift: day " + std::to_string(p.streak) + " of the streak, " +
                        std::to_string(prize.amount) + " " + prize.unit);
    // The package's own notification adds the prize to its running total and saves.
    services.dailyReward().claim(p.streak);
    return prize.amount;
}

void IntegrationDailyRewards::giftShown() {
    // Must come first, as refresh returns at once while opening_ is set.
    opening_ = false;
    refresh();
}

void IntegrationDailyRewards::rememberHomes() {
    // Runs once: after an opening the pieces lie elsewhere, and reading them again would store
    // those places as homes.
    if (homesKnown_) return;
    Object* box = object().child(reward_layout::kBox);
    Object* gift = box ? box->child(reward_layout::kBoxGift) : nullptr;
    if (Object* lid = gift ? gift->child(reward_layout::kGiftPicture) : nullptr)
        lidHome_ = lid->transform().localPosition();
    coinHomes_.clear();
    if (Object* coins = box ? box->child(reward_layout::kBoxCoins) : nullptr)
        for (int i = 0; i < coins->childCount(); ++i)
            coinHomes_.push_back(coins->child(i)->transform().localPosition());
    homesKnown_ = true;
}

// A box opened on an earlier day comes back closed, with its coins in their ring again.
void IntegrationDailyRewards::restoreBox() {
    // Until a gift has been taken here nothing has moved, and lidHome_ still holds its zero
    // default.
    if (!homesKnown_) return;
    Object* box = object().child(reward_layout::kBox);
    Object* gift = box ? box->child(reward_layout::kBoxGift) : nullptr;
    if (Object* lid = gift ? gift->child(reward_layout::kGiftPicture) : nullptr)
        lid->transform().setLocalPosition(lidHome_);
    Object* coins = box ? box->child(reward_layout::kBoxCoins) : nullptr;
    for (int i = 0; coins && i < coins->childCount() && i < static_cast<int>(coinHomes_.size()); ++i) {
        Object* coin = coins->child(i);
        coin->transform().setLocalPosition(coinHomes_[static_cast<size_t>(i)]);
        // Scale 0 hides the coin until PopUpCoins grows it; being active again lets launchCoins
        // pick it up.
        coin->transform().setLocalScale(glm::vec3(0.f));
        coin->setActive(true);
    }
}

void IntegrationDailyRewards::refresh() {
    if (opening_) return;
    Object* box = object().child(reward_layout::kBox);
    Object* taken = object().child(reward_layout::kGiftTaken);
    const DailyGiftPlan p = plan();
    shownDue_ = p.due;
    if (box) {
        // Done while the box is still hidden, so the pieces are back in place when setActive shows
        // it.
        if (p.due && !box->activeSelf()) restoreBox();
        if (Text* day = textOf(box->child(reward_layout::kBoxDay))) day->text = txf("gift.day", p.streak);
        box->setActive(p.due);
    }
    if (taken) {
        taken->setActive(!p.due);
        if (Text* line = textOf(taken->child(reward_layout::kTakenLine))) line->text = tx("gift.come_back");
        if (Text* streak = textOf(taken->child(reward_layout::kTakenStreak)))
            streak->text = p.streak > 0 ? streakLine(p.streak) : "";
    }
}

void IntegrationDailyRewards::describe(TypeBuilder<IntegrationDailyRewards>& b) {
    b.op("OnClaimPrizeDailyRewards", &IntegrationDailyRewards::OnClaimPrizeDailyRewards)
        .op("refresh", &IntegrationDailyRewards::refresh);
}

}  // namespace rv::game
