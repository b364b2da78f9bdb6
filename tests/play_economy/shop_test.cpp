// The shop on the real play scene: the twelve looks as the shop operations address them (lock
// cover with the price, picture, selection marker), and buying and choosing looks with taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

constexpr const char* kFirstLocks = "0,1,1,1,0,1,1,1,0,1,1,1";
constexpr int kSecondHandsLookPrice = 100;

// The main menu's shop opened with real taps, on its looks page once its sweep has settled.
const char* const kOpenLooks =
    "until count.name(\"Splash\") == 0 2\nframes 60\ntap @\"MenuShopButton\"\nwait 0.6\ntap @\"Tab1\"\nwait 1\n";

Object* shopItem(testing::PlaySession& s, int index) {
    Object* page = s.controller()->shopState().purchasingPanel->child(3);
    Object* grid = page ? page->child(0) : nullptr;
    return grid ? grid->child(index) : nullptr;
}

TEST(Shop, TwelveItemsEachWithLockCoverPriceAndMarker) {
    testing::PlaySession s;
    Object* page = s.controller()->shopState().purchasingPanel->child(3);
    Object* grid = page ? page->child(0) : nullptr;
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        Object* item = grid->child(i);
        ASSERT_GE(item->childCount(), 3);
        Object* cover = item->child(0);
        Text* price = cover->child(0) ? cover->child(0)->getComponent<Text>() : nullptr;
        ASSERT_NE(price, nullptr);
        const int value = std::stoi(price->text);
        // The first look of each tool is free; the others cost something.
        EXPECT_EQ(value == 0, i % 4 == 0);
        auto* picture = item->child(1)->getComponent<Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->sprite);
        EXPECT_NE(item->child(2)->getComponent<Image>(), nullptr);
    }
}

struct BuyCase {
    const char* what;
    int coins;
    bool bought;
};

// A tap on a locked look buys it when the balance covers its price; otherwise the shop's toast
// says so for a second and nothing changes.
TEST(Shop, ATapOnALockedLookBuysItOnlyWhenTheBalanceCoversThePrice) {
    const BuyCase cases[] = {
        {"exactly enough", kSecondHandsLookPrice, true},
        {"one coin short", kSecondHandsLookPrice - 1, false},
    };
    for (const BuyCase& k : cases) {
        SCOPED_TRACE(k.what);
        testing::PlaySession s;
        game::rayCastSript& c = *s.controller();
        ASSERT_EQ(s.run(kOpenLooks).status, 0) << s.lastOutput();
        s.prefs().setInt(game::pref::kAmount, k.coins);
        Object* item = shopItem(s, 1);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->child(0)->activeSelf()) << "the look starts locked";
        ASSERT_EQ(s.prefs().getString(game::pref::kLocks), kFirstLocks);
        ASSERT_EQ(s.run("tap @\"Item1\"\nframes 2\n").status, 0) << s.lastOutput();
        Object* toast = c.shopState().purchasingPanel->child(4);
        EXPECT_EQ(item->child(0)->activeSelf(), !k.bought);
        EXPECT_EQ(item->child(2)->activeSelf(), k.bought);
        EXPECT_EQ(c.AppAmount(), k.bought ? 0 : k.coins);
        EXPECT_EQ(s.prefs().getString(game::pref::kLocks), k.bought ? "0,0,1,1,0,1,1,1,0,1,1,1" : kFirstLocks);
        EXPECT_EQ(toast->activeSelf(), !k.bought);
        s.seconds(1.1f);
        EXPECT_FALSE(toast->activeSelf());
    }
}

// A bought look is chosen by the next tap: its tool shows it, the choice is stored, and the
// shop shows the look bought and chosen when the game starts again.
TEST(Shop, ABoughtLookIsChosenByTheNextTapAndBothLastToTheNextStart) {
    {
        testing::PlaySession s(1, {}, "-kept");
        ASSERT_EQ(s.run(kOpenLooks).status, 0) << s.lastOutput();
        s.prefs().setInt(game::pref::kAmount, kSecondHandsLookPrice);
        ASSERT_EQ(s.run("tap @\"Item1\"\nframes 2\ntap @\"Item1\"\nframes 2\n").status, 0) << s.lastOutput();
        EXPECT_EQ(s.prefs().getInt("0"), 1);
        Object* hands = s.controller()->object().child(0);
        ASSERT_NE(hands, nullptr);
        ASSERT_GE(hands->childCount(), 2);
        EXPECT_FALSE(hands->child(0)->activeSelf());
        EXPECT_TRUE(hands->child(1)->activeSelf());
        s.runtime().saveState();  // as leaving the game does
    }
    testing::PlaySession again(1, {}, "-kept");
    ASSERT_EQ(again.run("frames 2\n").status, 0) << again.lastOutput();
    game::rayCastSript& c = *again.controller();
    Object* item = shopItem(again, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->child(0)->activeSelf());
    EXPECT_TRUE(item->child(2)->activeSelf());
    EXPECT_EQ(c.AppAmount(), 0);
    ASSERT_EQ(c.shopState().toolsSelection.size(), 2u);
    auto marker = [&](int i) { return shopItem(again, i)->child(2)->getComponent<Image>()->sprite; };
    EXPECT_EQ(marker(1), c.shopState().toolsSelection[0]) << "the chosen look's marker";
    EXPECT_EQ(marker(0), c.shopState().toolsSelection[1]);
    Object* hands = c.object().child(0);
    ASSERT_NE(hands, nullptr);
    EXPECT_TRUE(hands->child(1)->activeSelf());
    EXPECT_FALSE(hands->child(0)->activeSelf());
    std::filesystem::remove_all(again.dataDir());
}

}  // namespace
}  // namespace rv
