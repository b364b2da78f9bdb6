#include "game/core/ray_cast_sript.h"
#include "game/economy/integration_daily_rewards.h"
#include "game/economy/reward_layout.h"
#include "game/economy/shop_state.h"
#include "game/text/texts.h"
#include "game/ui/main_manu.h"
#include "game/ui/main_menu_layout.h"
#include "game/ui/panel_state.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/menu_refit.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::menus {

namespace {

using namespace style;

constexpr glm::vec2 kTop{0.5f, 1.f}, kBottom{0.5f, 0.f}, kMiddle{0.5f, 0.5f};

// One round button of the lower bar with its caption under it.
void barButton(Engine& engine, Object& bar, const char* name, float x, const char* icon, const char* caption,
               Component* target, const char* operation) {
    roundButton(engine, name, bar, kMiddle, {x, 22}, {132, 132}, icon, target, operation);
    label(engine, std::string(name) + "Caption", bar, kMiddle, {x, -78}, {180, 44}, caption, font::caption,
          color::textOnDark, TextAnchor::MiddleCenter, true);
}

// A square card button of the right-hand column.
Image& sideCard(Engine& engine, Object& parent, const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    Image& cardImage = card(engine, name, parent, anchor, pos, size);
    pressable(cardImage);
    return cardImage;
}

// The title: the logo slides down from above the screen.
Object& buildTitle(Engine& engine, Object& menu, game::MainManu& mm) {
    RectTransform& area = fill(engine, "TitleArea", menu);
    const glm::vec2 place{0, -240};
    Image& logo = image(engine, "Title", area.object(), kTop, place, {820, 410}, "UI/Logo");
    Object& on = marker(engine, "TitleOnScreen", area.object(), kTop, place);
    Object& off = marker(engine, "TitleOffScreen", area.object(), kTop, {0, 320});
    mm.title = {&logo.object(), &on, &off};
    return area.object();
}

// The lower bar: Shop, Settings, Play, Like us, Exit on a dark plate that rises from below.
Object& buildLowerBar(Engine& engine, Object& menu, game::rayCastSript& c, game::MainManu& mm) {
    RectTransform& area = fill(engine, "LowerBarArea", menu);
    const glm::vec2 place{0, 40 + 115};
    Image& bar = card(engine, "LowerBar", area.object(), kBottom, place, {1400, 230}, CardKind::Dark);
    bar.color = {1, 1, 1, 0.94f};

    barButton(engine, bar.object(), "MenuShopButton", -560, "UI/Shop", game::tx("menu.shop").c_str(), &c, "Shop");
    barButton(engine, bar.object(), "MenuSettingsButton", -370, "UI/Settings", game::tx("menu.settings").c_str(), &c,
              "settingsBtn");
    barButton(engine, bar.object(), "MenuLikeUsButton", 370, "UI/Star", game::tx("menu.like_us").c_str(), &mm,
              "LikeUs");
#ifndef __EMSCRIPTEN__
    // A page is left by closing its tab: there is no Exit in a browser.
    barButton(engine, bar.object(), "MenuExitButton", 560, "UI/Back", game::tx("menu.exit").c_str(), &c, "Exit");
#endif

    Button& playButton = button(engine, "PlayButton", bar.object(), kMiddle, {0, 8}, {460, 170}, game::tx("menu.play"),
                                &c, "Tutorial", {}, ButtonKind::Accent);
    if (Text* t = playButton.object().getComponentInChildren<Text>(true)) {
        t->fontSize = t->maxSize = 76;
        t->minSize = 40;
    }

    Object& on = marker(engine, "LowerBarOnScreen", area.object(), kBottom, place);
    Object& off = marker(engine, "LowerBarOffScreen", area.object(), kBottom, {0, -260});
    mm.lowerBar = {&bar.object(), &on, &off};
    return area.object();
}

// The daily gift: a box that jumps open and throws its coins to the balance, and in its place
// once today's gift is taken, a card that asks the player back tomorrow. The box panel holds
// its caption, the jumping gift with its target, the coins and the streak day it pays.
Object& buildRewardBox(Engine& engine, Object& column, game::rayCastSript& c) {
    RectTransform& group = fill(engine, "RewardBox", column);
    Image& box = sideCard(engine, group.object(), "RewardBoxPanel", kTop, {0, -125}, {250, 250});
    atSlot(box.object(), game::reward_layout::kBox);
    box.object().getComponent<Button>()->onClick().addListener(&c, "GetReward");
    label(engine, "Caption", box.object(), kBottom, {0, 42}, {220, 48}, game::tx("menu.daily_gift"), font::caption,
          color::text, TextAnchor::MiddleCenter, true);
    RectTransform& lid = fill(engine, "Gift", box.object());
    atSlot(lid.object(), game::reward_layout::kBoxGift);
    atSlot(image(engine, "GiftPicture", lid.object(), kMiddle, {0, 26}, {150, 150}, "UI/Gift").object(),
           game::reward_layout::kGiftPicture);
    atSlot(marker(engine, "GiftOpenPlace", lid.object(), kMiddle, {0, 96}), game::reward_layout::kGiftOpenPlace);
    RectTransform& coins = fill(engine, "Coins", box.object());
    atSlot(coins.object(), game::reward_layout::kBoxCoins);
    rewardCoins(engine, coins.object(), 10, 40.f, 46.f);
    atSlot(label(engine, "StreakDay", box.object(), kTop, {0, -24}, {200, 40}, game::tx("menu.day_one"), font::caption,
                 color::primaryDark, TextAnchor::MiddleCenter, true)
               .object(),
           game::reward_layout::kBoxDay);
    image(engine, "NewBadge", box.object(), {1.f, 1.f}, {-12, -12}, {60, 60}, "UI/Badge");

    Image& taken = card(engine, "GiftTakenCard", group.object(), kTop, {0, -125}, {250, 250});
    atSlot(taken.object(), game::reward_layout::kGiftTaken);
    atSlot(label(engine, "Line", taken.object(), kBottom, {0, 52}, {230, 70}, game::tx("gift.come_back"), font::caption,
                 color::text, TextAnchor::MiddleCenter, true)
               .object(),
           game::reward_layout::kTakenLine);
    atSlot(label(engine, "Streak", taken.object(), kTop, {0, -30}, {230, 40}, "", font::caption, color::textMuted,
                 TextAnchor::MiddleCenter, false)
               .object(),
           game::reward_layout::kTakenStreak);
    image(engine, "GiftPicture", taken.object(), kMiddle, {0, 20}, {110, 110}, "UI/Gift", {1, 1, 1, 0.45f});
    taken.object().setActive(false);

    // The gift keeps its own day; it decides which of the two shows each time the menu does.
    group.object().addComponent<game::IntegrationDailyRewards>();
    c.shopState().dailyReward = &group.object();
    return group.object();
}

// The watch-ad button; it holds the coins that fly after a watched video.
Object& buildWatchAd(Engine& engine, Object& column, game::rayCastSript& c) {
    Image& cardImage = sideCard(engine, column, "WatchAd", kBottom, {0, 125}, {250, 250});
    cardImage.object().getComponent<Button>()->onClick().addListener(&c, "rewardedAdsReward");
    RectTransform& coins = fill(engine, "Coins", cardImage.object());
    atSlot(coins.object(), game::reward_layout::kWatchAdCoins);
    rewardCoins(engine, coins.object(), 8, 40.f, 60.f);
    image(engine, "VideoPicture", cardImage.object(), kMiddle, {0, 40}, {120, 120}, "UI/Video");
    label(engine, "Reward", cardImage.object(), kMiddle, {0, -38}, {220, 52}, game::tx("menu.free_coins_amount"),
          font::body, color::primaryDark, TextAnchor::MiddleCenter, true);
    label(engine, "Caption", cardImage.object(), kBottom, {0, 38}, {220, 44}, game::tx("menu.free_coins"),
          font::caption, color::text, TextAnchor::MiddleCenter, true);
    c.shopState().watchAdShop = &cardImage.object();
    return cardImage.object();
}

}  // namespace

void buildMainMenu(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& menu = fill(engine, "MainMenu", canvas);
    auto& mm = menu.object().addComponent<game::MainManu>();

    // The backdrop stays while a panel is open over the menu; the rest hides with the panels.
    Image& backdrop =
        image(engine, "Backdrop", menu.object(), kMiddle, {0, 0}, {0, 0}, "UI/MenuBg", glm::vec4(1.f), true);
    atSlot(backdrop.object(), game::main_menu_layout::kBackdrop);
    backdrop.rectTransform()->stretchToParent();
    backdrop.raycastTarget = true;  // nothing under the menu reacts to presses
    // A light veil keeps the busy room behind the title and the buttons.
    Image& veil = image(engine, "Veil", backdrop.object(), kMiddle, {0, 0}, {0, 0}, "", {0.07f, 0.10f, 0.17f, 0.16f});
    veil.rectTransform()->stretchToParent();

    buildTitle(engine, menu.object(), mm);
    buildLowerBar(engine, menu.object(), c, mm);
    auto& refit = menu.object().addComponent<EntranceRefit>();
    refit.movers = {mm.title.at(0), mm.lowerBar.at(0)};
    refit.places = {mm.title.at(1), mm.lowerBar.at(1)};

    // The balance is pinned every frame to its place in the corner. Reward coins fly to its coin.
    const glm::vec2 corner{metric::margin + 150, -metric::margin - 52};
    Text& amount = coinPill(engine, "CoinDisplay", menu.object(), {0.f, 1.f}, corner, {300, 104});
    atSlot(*amount.object().parent(), game::main_menu_layout::kBalance);
    atSlot(marker(engine, "CoinDisplayPlace", menu.object(), {0.f, 1.f}, corner),
           game::main_menu_layout::kBalancePlace);
    c.shopState().coinCash = &amount;

    RectTransform& column =
        panel(engine, "SideColumn", menu.object(), {1.f, 0.5f}, {-metric::margin - 135, 40}, {270, 560});
    mm.dailyReward = {&buildRewardBox(engine, column.object(), c)};
    buildWatchAd(engine, column.object(), c);
    c.panelState().MainMenu = &menu.object();
}

}  // namespace rv::scenes::menus
