/*
 * Registers the controller's coin and shop members with the type builder under text names. Other
 * code reaches operations by such names: GetReward's tween asks for "CoinsAnimation", which in
 * turn invokes "DeavtiveRewardBox". The names therefore have to match their callers letter for
 * letter, odd spellings included.
 */
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"

namespace rv::game {

// The coins, the rewards, the shop and the plaster bucket: fields by name, operations by name.
void rayCastSript::describeShop(TypeBuilder<rayCastSript>& b) {
    // The data sits in ShopState, not in the controller itself, so a field is given as the
    // accessor that returns the state plus the member inside it.
    b.field("Cash", &rayCastSript::shopState, &ShopState::Cash);
    b.field("coinCash", &rayCastSript::shopState, &ShopState::coinCash);
    b.field("dailyReward", &rayCastSript::shopState, &ShopState::dailyReward);
    b.field("watchAdShop", &rayCastSript::shopState, &ShopState::watchAdShop);
    b.field("purchasingPanel", &rayCastSript::shopState, &ShopState::purchasingPanel);
    b.field("purchasingCategorySprites", &rayCastSript::shopState, &ShopState::purchasingCategorySprites);
    b.field("toolsSelection", &rayCastSript::shopState, &ShopState::toolsSelection);
    b.field("bucketPrice", &rayCastSript::shopState, &ShopState::bucketPrice);
    b.field("BucketPurchaseConfirmation", &rayCastSript::shopState, &ShopState::BucketPurchaseConfirmation);
    b.field("plasterBucket", &rayCastSript::shopState, &ShopState::plasterBucket);
    b.field("paintCoinsPopup", &rayCastSript::shopState, &ShopState::paintCoinsPopup);
    b.field("selectedPurchasingCategory", &rayCastSript::shopState, &ShopState::selectedPurchasingCategory);
    b.op("AddReward", &rayCastSript::AddReward);
    b.op("GetReward", &rayCastSript::GetReward);
    b.op("CoinsAnimation", &rayCastSript::CoinsAnimation);
    b.op("DeavtiveRewardBox", &rayCastSript::DeavtiveRewardBox);
    b.op("rewardedAdsReward", &rayCastSript::rewardedAdsReward);
    b.op("CoinsAnimationOnWatchAd", &rayCastSript::CoinsAnimationOnWatchAd);
    b.op("ActivateProducts", &rayCastSript::ActivateProducts);
    b.op("Shop", &rayCastSript::Shop);
    b.op("SelectedPurchaseable", &rayCastSript::SelectedPurchaseable);
    // AppAmount is overloaded, a getter without arguments and an adder taking an int, so this
    // compiles only if the signature op accepts settles which one is meant.
    b.op("AppAmount", &rayCastSript::AppAmount);
    b.op("AdsReward", &rayCastSript::AdsReward);
    b.op("SelectedCatagory", &rayCastSript::SelectedCatagory);
    b.op("UnlockItem", &rayCastSript::UnlockItem);
}

}  // namespace rv::game
