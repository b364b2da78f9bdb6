#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_layout.h"
#include "game/economy/shop_state.h"
#include "game/text/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_cue.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/menu_lock_shade.h"
#include "scenes/ui/menu_text_mirror.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::menus {

namespace {

using namespace style;

constexpr glm::vec2 kMiddle{0.5f, 0.5f}, kTop{0.5f, 1.f}, kBottom{0.5f, 0.f};
constexpr glm::vec2 kPanelSize{1600, 960};
constexpr glm::vec2 kPageSize{1520, 640};
constexpr glm::vec2 kLooksPageSize{1340, 640};        // room for the scroll arrows at its sides
constexpr float kPageY = -280.f - kPageSize.y / 2.f;  // page centre from the panel's top
constexpr glm::vec2 kCell{280, 304};

// The looks of the three tools, four each; the first of each is free.
constexpr const char* kToolPictures[3] = {"Tools/Hands", "Tools/Mop", "Tools/Trowel"};
constexpr const char* kToolNames[3] = {"shop.hands", "shop.mop", "shop.trowel"};
constexpr int kPrices[4] = {0, 100, 200, 300};

// Header: the title ribbon, the balance and the close button, on the panel's card.
void buildHeader(Engine& engine, Object& shop, game::rayCastSript& c) {
    Image& bg = card(engine, "Background", shop, kMiddle, {0, 0}, {0, 0});
    bg.rectTransform()->stretchToParent();
    Object& b = bg.object();
    cardTitle(engine, b, game::tx("shop.title"));
    Text& balance = coinPill(engine, "Balance", b, {0.f, 1.f}, {60 + 150, -100}, {300, 100});
    if (c.shopState().coinCash) balance.object().addComponent<MenuTextMirror>().source = c.shopState().coinCash;
    cornerButton(engine, "ShopClose", b, "UI/Close", &c, "Shop");
    atSlot(bg.object(), game::shop_layout::kHeader);
}

// Tab bar: children 0 and 1 are the tab images, each a button choosing its page.
void buildTabs(Engine& engine, Object& shop, game::rayCastSript& c) {
    RectTransform& bar = panel(engine, "Tabs", shop, kTop, {0, -215}, {kPageSize.x, 100});
    atSlot(bar.object(), game::shop_layout::kTabs);
    const char* names[2] = {game::tx("shop.free_coins").c_str(), game::tx("shop.tool_looks").c_str()};
    for (int i = 0; i < 2; ++i) {
        Image& tab = image(engine, std::string("Tab") + std::to_string(i), bar.object(), kMiddle,
                           {(i == 0 ? -1.f : 1.f) * 200.f, 0}, {390, 96}, i == 0 ? "UI/TabSelected" : "UI/Tab",
                           glm::vec4(1.f), true);
        tab.raycastTarget = true;
        pressable(tab).onClick().addListener(&c, "SelectedCatagory", i);
        label(engine, "Text", tab.object(), kMiddle, {0, 0}, {340, 70}, names[i], font::button, color::text,
              TextAnchor::MiddleCenter, true);
    }
}

// A card of the coins page: picture, heading, a line, and an optional button. A card without
// a button gives its line the room down to its foot, for the larger text sizes.
Object& offerCard(Engine& engine, Object& page, float x, const char* picture, const char* heading, const char* line,
                  bool withButton = false) {
    Image& cardImage = card(engine, std::string(heading), page, kMiddle, {x, 0}, {460, 600}, CardKind::Dark);
    Object& o = cardImage.object();
    image(engine, "Picture", o, kTop, {0, -140}, {190, 190}, picture);
    label(engine, "Heading", o, kTop, {0, -294}, {420, 80}, heading, font::heading, color::accent,
          TextAnchor::MiddleCenter, true);
    const float lineHeight = withButton ? 100.f : 220.f;
    Text& t = label(engine, "Line", o, kTop, {0, -340 - lineHeight / 2}, {380, lineHeight}, line, font::caption,
                    color::textOnDark, TextAnchor::UpperCenter);
    t.bestFit = false;
    return o;
}

// Page 0: the ways to earn coins, with the watch-a-video offer.
void buildCoinsPage(Engine& engine, Object& shop, game::rayCastSript& c) {
    RectTransform& page = panel(engine, "Page0", shop, kTop, {0, kPageY}, kPageSize);
    atSlot(page.object(), game::shop_layout::kCoinsPage);
    Object& video = offerCard(engine, page.object(), -500, "UI/Video", game::tx("shop.video_coins").c_str(),
                              game::tx("shop.video_line").c_str(), true);
    button(engine, "WatchButton", video, kBottom, {0, 90}, {360, 120}, game::tx("shop.watch"), &c, "rewardedAdsReward",
           {}, ButtonKind::Accent);
    offerCard(engine, page.object(), 0, "UI/Gift", game::tx("shop.gift").c_str(), game::tx("shop.gift_line").c_str());
    offerCard(engine, page.object(), 500, "UI/Coin", game::tx("shop.job_coins").c_str(),
              game::tx("shop.job_line").c_str());
}

// One item: the lock cover with the price, the picture, the selection marker.
void buildItem(Engine& engine, Object& grid, game::rayCastSript& c, int item) {
    const int tool = item / 4, look = item % 4;
    Image& cardImage =
        image(engine, "Item" + std::to_string(item), grid, kMiddle, {0, 0}, kCell, "UI/Panel", glm::vec4(1.f), true);
    cardImage.raycastTarget = true;
    Object& o = cardImage.object();
    pressable(cardImage).onClick().addListener(&c, "SelectedPurchaseable");

    const bool free = kPrices[look] == 0;
    Image& cover = image(engine, "Lock", o, kBottom, {0, 56}, {230, 80}, "UI/ButtonYellow", glm::vec4(1.f), true);
    label(engine, "Price", cover.object(), kMiddle, {10, 4}, {120, 60}, std::to_string(kPrices[look]), font::body,
          color::text, TextAnchor::MiddleCenter, true);
    image(engine, "LockIcon", cover.object(), {0.f, 0.5f}, {36, 4}, {58, 58}, "UI/Lock");
    image(engine, "CoinIcon", cover.object(), {1.f, 0.5f}, {-34, 4}, {52, 52}, "UI/Coin");
    cover.object().setActive(!free);
    atSlot(cover.object(), game::shop_layout::kItemLock);

    Image& picture = image(engine, "Picture", o, kMiddle, {0, 16}, {178, 178},
                           std::string(kToolPictures[tool]) + std::to_string(look));
    picture.object().addComponent<MenuLockShade>().cover = &cover.object();
    atSlot(picture.object(), game::shop_layout::kItemPicture);

    Image& mark = image(engine, "Marker", o, {1.f, 1.f}, {-40, -40}, {64, 64}, free ? "UI/Check" : "UI/ToggleBg");
    mark.object().setActive(free);
    atSlot(mark.object(), game::shop_layout::kItemMarker);

    label(engine, "Name", o, {0.f, 1.f}, {24 + 80, -38}, {160, 44}, game::tx(kToolNames[tool]), font::caption,
          color::textMuted, TextAnchor::MiddleLeft, true);
}

// The looks page: the twelve looks in a horizontal scroll view holding the grid, two rows, each
// tool's four looks in two columns side by side.
void buildLooksPage(Engine& engine, Object& shop, game::rayCastSript& c) {
    RectTransform& page = panel(engine, "Page1", shop, kTop, {0, kPageY}, kLooksPageSize, false);
    atSlot(page.object(), game::shop_layout::kLooksPage);
    Image& hit = page.object().addComponent<Image>();
    hit.color = color::clear;  // drags anywhere on the page scroll it
    page.object().addComponent<RectMask>();

    RectTransform& grid = ui::createRect(engine, "Grid", page.object(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    atSlot(grid.object(), game::shop_layout::kItemGrid);
    grid.setPivot({0.f, 0.5f});
    auto& layout = grid.object().addComponent<GridLayoutGroup>();
    layout.cellSize = kCell;
    layout.spacing = {24, 24};
    layout.padding = {12, 12, 4, 4};
    layout.startAxis = GridLayoutGroup::Axis::Vertical;
    layout.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    layout.constraintCount = 2;
    layout.childAlignment = TextAnchor::MiddleLeft;
    grid.object().addComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 12; ++i) buildItem(engine, grid.object(), c, i);

    auto& scroll = page.object().addComponent<ScrollRect>();
    scroll.content = &grid;
    scroll.vertical = false;

    page.object().addComponent<ScrollCue>().scroll = &scroll;
}

// Arrows beside the looks page say there are more looks that way; a tap scrolls there. They
// are children of the shop after the toast (the page clips what it holds), and the page's cue
// shows them only while the page is up.
void buildLooksArrows(Engine& engine, Object& shop, game::rayCastSript&) {
    Object* page = shop.findChild("Page1");
    auto* cue = page ? page->getComponent<ScrollCue>() : nullptr;
    if (!cue) return;
    const float pageY = kPageY + kPanelSize.y / 2.f;  // from the panel's middle
    for (bool right : {false, true}) {
        const float x = (kLooksPageSize.x / 2.f + 62.f) * (right ? 1.f : -1.f);
        Button& arrow = roundButton(engine, right ? "MoreRight" : "MoreLeft", shop, kMiddle, {x, pageY}, {104, 104},
                                    "UI/Back", cue, right ? "ScrollToEnd" : "ScrollToStart");
        if (right)
            if (Object* icon = arrow.object().child(0)) icon->transform().setLocalScale({-1, 1, 1});
        arrow.object().setActive(false);
        (right ? cue->after : cue->before) = &arrow.object();
    }
}

// The toast over the pages, coral like every warning, with its text.
Object& buildToast(Engine& engine, Object& parent, const char* name = "Toast", float up = 84.f) {
    Image& toast = image(engine, name, parent, kBottom, {0, up}, {820, 112}, buttonSprite(ButtonKind::Danger),
                         glm::vec4(1.f), true);
    toast.object().setActive(false);
    Text& t = label(engine, "Text", toast.object(), kMiddle, {0, 2}, {760, 80}, game::tx("shop.not_enough"), font::body,
                    color::textOnDark, TextAnchor::MiddleCenter, true);
    atSlot(t.object(), game::shop_layout::kToastText);
    return toast.object();
}

// A note for the player (where a picture went): dark like the prompt, not coral like a warning,
// at the top of the screen where it covers no button of the panels it may show over.
Object& buildNotice(Engine& engine, Object& canvas) {
    Image& note = card(engine, "NoticeToast", canvas, kTop, {0, -52}, {1100, 88}, CardKind::Dark);
    note.raycastTarget = false;
    note.color = {1, 1, 1, 0.94f};
    label(engine, "Text", note.object(), kMiddle, {0, 2}, {1050, 76}, "", font::caption, color::textOnDark,
          TextAnchor::MiddleCenter, true);
    note.object().setActive(false);
    return note.object();
}

}  // namespace

void buildShop(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& shop = panel(engine, "purchasingPanel", canvas, kMiddle, {0, 0}, kPanelSize, false);
    buildHeader(engine, shop.object(), c);
    buildTabs(engine, shop.object(), c);
    buildCoinsPage(engine, shop.object(), c);
    buildLooksPage(engine, shop.object(), c);
    atSlot(buildToast(engine, shop.object()), game::shop_layout::kToast);
    buildLooksArrows(engine, shop.object(), c);
    // The same toast for a message while the shop is closed (a reward video asked for from the
    // main menu), at the bottom of the screen.
    buildToast(engine, canvas, "ScreenToast", 330.f);  // above the menu's lower bar
    buildNotice(engine, canvas);

    c.shopState().purchasingPanel = &shop.object();
    c.shopState().purchasingCategorySprites = {sprite(engine, "UI/TabSelected"), sprite(engine, "UI/Tab"),
                                               sprite(engine, "UI/TabSelected"), sprite(engine, "UI/Tab")};
    c.shopState().toolsSelection = {sprite(engine, "UI/Check"), sprite(engine, "UI/ToggleBg")};
}

}  // namespace rv::scenes::menus
