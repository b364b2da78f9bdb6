#pragma once
// What the play controller keeps of the coins and the shop: the balance texts, the reward box,
// the purchasing panel and the plaster bucket's price and prompts.
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace rv {
class Object;
class Text;
struct Sprite;
}  // namespace rv

namespace rv::game {

struct ShopState {
    Ref<Text> Cash, coinCash;
    Ref<Object> dailyReward, watchAdShop, purchasingPanel;
    // Coins of an opened daily gift still flying: paid already, shown as they land.
    int giftCoinsInFlight = 0;
    std::vector<std::shared_ptr<Sprite>> purchasingCategorySprites;  // 4 tab images
    std::vector<std::shared_ptr<Sprite>> toolsSelection;             // 0 selected, 1 not
    int bucketPrice = 30;
    Ref<Object> BucketPurchaseConfirmation;
    Ref<Object> plasterBucket;
    Ref<Object> paintCoinsPopup;
    int selectedPurchasingCategory = 0;
};

}  // namespace rv::game
