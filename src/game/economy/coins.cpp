// The coin wallet: one balance in the store under "Amount", changed only by adding to it,
// and the two ways reward coins are launched (the reward box and a watched rewarded ad).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "game/core/camera_sound.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/coins_animation.h"
#include "game/economy/integration_daily_rewards.h"
#include "game/economy/reward_layout.h"
#include "game/economy/shop_state.h"
#include "game/text/texts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// The icon on the coin counter (coinCash's parent) the reward coins fly to.
Object* coinTarget(const rayCastSript& c) {
    Object* holder = c.shopState().coinCash ? c.shopState().coinCash->object().parent() : nullptr;
    return holder ? holder->child(reward_layout::kCounterCoin) : nullptr;
}

// Launches every coin under `group`, in child order, towards the coin target. A coin that has
// already landed is inactive and would only park a tween that never runs, so it is left out.
// At most `prepaidCoins` of them fly as coins already paid; the rest stay in the box.
void launchCoins(rayCastSript& c, Object* group, int prepaidCoins = -1) {
    Object* target = coinTarget(c);
    if (!group || !target) return;
    const glm::vec3 dest = target->transform().position();
    for (int i = 0; i < group->childCount(); ++i) {
        Object* coin = group->child(i);
        if (!coin->activeSelf()) continue;
        auto* anim = coin->getComponent<game::CoinsAnimation>();
        if (!anim) continue;
        if (prepaidCoins >= 0) {
            if (prepaidCoins == 0) continue;
            --prepaidCoins;
            anim->prepaid = true;
        }
        anim->PopUpCoins(dest);
    }
}

Object* rewardBox(const rayCastSript& c) {
    return c.shopState().dailyReward ? c.shopState().dailyReward->child(reward_layout::kBox) : nullptr;
}

IntegrationDailyRewards* dailyGift(const rayCastSript& c) {
    return c.shopState().dailyReward ? c.shopState().dailyReward->getComponent<IntegrationDailyRewards>() : nullptr;
}

int flyingCoins(Object* group) {
    int n = 0;
    for (int i = 0; group && i < group->childCount(); ++i)
        if (group->child(i)->activeSelf() && group->child(i)->getComponent<game::CoinsAnimation>()) ++n;
    return n;
}

}  // namespace

// A stored balance outside 0 to this (an edited or damaged store) is held to it.
constexpr int kMostCoins = 999999999;

int rayCastSript::AppAmount() const {
    return std::clamp(engine().get<PrefsStore>().getInt(pref::kAmount, 0), 0, kMostCoins);
}

void rayCastSript::AppAmount(int add) {
    PrefsStore& prefs = engine().get<PrefsStore>();
    // Adding, never assigning; the sum stays within 0 and the most a counter holds.
    const std::int64_t sum = static_cast<std::int64_t>(AppAmount()) + add;
    prefs.setInt(pref::kAmount, static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMostCoins)));
}

void rayCastSript::showBalance() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    if (prefs.hasKey(pref::kAmount) && prefs.getInt(pref::kAmount) != AppAmount()) {
        engine().log().warning("the stored coin balance " + std::to_string(prefs.getInt(pref::kAmount)) +
                               " was out of range; held to " + std::to_string(AppAmount()));
        prefs.setInt(pref::kAmount, AppAmount());
    }
    const std::string balance = std::to_string(AppAmount() - shopState().giftCoinsInFlight);
    if (shopState().Cash) shopState().Cash->text = balance;
    if (shopState().coinCash) shopState().coinCash->text = balance;
}

void rayCastSript::AddReward() {
    AppAmount(1);
    showBalance();
    playActionSound(*this, "Sounds/Coin");
}

void rayCastSript::GiftCoinLanded() {
    if (shopState().giftCoinsInFlight > 0) --shopState().giftCoinsInFlight;
    showBalance();
    playActionSound(*this, "Sounds/Coin");
}

// The daily gift: one a day. Its coins are paid and saved the moment it opens, so closing
// the game while they fly loses nothing; the counter then counts them in as they land.
void rayCastSript::GetReward() {
    Object* box = rewardBox(*this);
    Object* gift = box ? box->child(reward_layout::kBoxGift) : nullptr;
    Object* lid = gift ? gift->child(reward_layout::kGiftPicture) : nullptr;
    Object* mark = gift ? gift->child(reward_layout::kGiftOpenPlace) : nullptr;
    IntegrationDailyRewards* glue = dailyGift(*this);
    if (!lid || !mark || !glue) {
        engine().log().warning("reward box: no opening part, no mark to open it to or no daily gift");
        return;
    }
    if (glue->opening()) return;
    const int prize = glue->TakeDailyGift();
    if (prize <= 0) {
        engine().log().info("daily gift: already taken today");
        glue->refresh();
        return;
    }
    shopState().giftCoinsInFlight = std::min(prize, flyingCoins(box->child(reward_layout::kBoxCoins)));
    AppAmount(prize);
    showBalance();
    engine().get<PrefsStore>().save();
    tween::moveTo(
        *lid, tween::args("position", mark->transform().position(), "time", 0.5f, "easetype", "spring", "oncomplete",
                          opName<&rayCastSript::CoinsAnimation>(), "oncompletetarget", object()));
}

void rayCastSript::CoinsAnimation() {
    Object* box = rewardBox(*this);
    launchCoins(*this, box ? box->child(reward_layout::kBoxCoins) : nullptr, shopState().giftCoinsInFlight);
    invoke(opName<&rayCastSript::DeavtiveRewardBox>(), 1.6f);
}

void rayCastSript::DeavtiveRewardBox() {
    if (Object* box = rewardBox(*this)) box->setActive(false);
    // Coins stopped on the way (the menu closed under them) were paid all the same.
    shopState().giftCoinsInFlight = 0;
    showBalance();
    if (IntegrationDailyRewards* glue = dailyGift(*this)) glue->giftShown();
}

void rayCastSript::rewardedAdsReward() {
    Ads& ads = engine().get<Services>().ads();
    // The answer may come after this scene is gone (a restart); a weak reference skips it then.
    Ref<rayCastSript> self(this);
    auto done = [self](bool earned) {
        if (self) self->AdsReward(earned);
    };
    if (ads.isRewardedInterstitialReady()) {
        engine().log().info("rewarded interstitial ready: showing it");
        ads.showRewardedInterstitial(done);
    } else if (ads.isRewardedVideoReady()) {
        engine().log().info("rewarded video ready: showing it");
        ads.showRewardedVideo(done);
    } else {
        engine().log().info("no rewarded ad ready");
        showToast(tx("coins.no_ad"), 1.f);
    }
}

void rayCastSript::AdsReward(bool a) {
    if (!a) return;
    CoinsAnimationOnWatchAd();
    AppAmount(50);
    showBalance();
    playActionSound(*this, "Sounds/Coin");
}

void rayCastSript::CoinsAnimationOnWatchAd() {
    launchCoins(*this,
                shopState().watchAdShop ? shopState().watchAdShop->child(reward_layout::kWatchAdCoins) : nullptr);
}

}  // namespace rv::game
