// The "More games" panel: six picture buttons of the maker's other games, each with the
// game's name under it, rotated by the carousel.
#include <string>

#include "game/ads/ad_state.h"
#include "game/ads/custom_ads.h"
#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/promo_share_ui.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

using namespace style;

namespace {

// Over the panels' dim layer, like the shop.
constexpr int kMoreGamesOrder = menus::kShopOrder + 1;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kTile = 260.f;

// A holder: the picture is the button; the name sits under it. Holders start with names
// that are no app index, so the first fill opens no store page.
Object& holder(Engine& engine, Object& parent, int i, glm::vec2 pos) {
    Image& picture = image(engine, std::to_string(-1 - i), parent, kCentre, pos, {kTile, kTile}, "");
    picture.raycastTarget = true;
    picture.preserveAspect = true;
    menus::pressable(picture);
    label(engine, "GameName", picture.object(), {0.5f, 0.f}, {0, -34}, {kTile + 80, 52}, "", font::caption, color::text,
          TextAnchor::MiddleCenter, true);
    return picture.object();
}

}  // namespace

void buildMoreGames(Engine& engine, game::rayCastSript& c) {
    Object& canvas = ui::createCanvas(engine, "MoreGamesCanvas", kMoreGamesOrder);
    Image& box = card(engine, "moreGamesPanel", canvas, kCentre, {0, -20}, {1420, 940});
    cardTitle(engine, box.object(), game::tx("more_games.title"), 600);
    label(engine, "Hint", box.object(), {0.5f, 1.f}, {0, -150}, {1200, 56}, game::tx("more_games.hint"), font::caption,
          color::textMuted, TextAnchor::MiddleCenter, false);
    auto& carousel = box.object().addComponent<game::CustomAds>();
    Ref<Object>* slots[] = {&carousel.Ad_Holder1, &carousel.Ad_Holder2, &carousel.Ad_Holder3,
                            &carousel.Ad_Holder4, &carousel.Ad_Holder5, &carousel.Ad_Holder6};
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 pos{(static_cast<float>(i % 3) - 1.f) * 420.f, i < 3 ? 150.f : -215.f};
        *slots[i] = &holder(engine, box.object(), i, pos);
    }
    cornerButton(engine, "CloseButton", box.object(), "UI/Close", &c, "MoreGames");
    c.adState().moreGamesPanel = &box.object();
    box.object().setActive(false);

    // The way in: a card at the main menu's left edge, across from the reward column.
    if (Object* menu = ensureRef(c.panelState().MainMenu, "MainMenu")) {
        Image& way = card(engine, "MoreGamesButton", *menu, {0.f, 0.5f}, {metric::margin + 135, 40}, {250, 250});
        menus::pressable(way).onClick().addListener(&c, "MoreGames");
        image(engine, "Picture", way.object(), kCentre, {0, 30}, {150, 150}, "Promos/7Ad");
        label(engine, "Caption", way.object(), {0.5f, 0.f}, {0, 38}, {220, 44}, game::tx("more_games.caption"),
              font::caption, color::text, TextAnchor::MiddleCenter, true);
    }
}

}  // namespace rv::scenes
