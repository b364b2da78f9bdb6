#include "scenes/ui/play_ui.h"

#include "platform/ui/ui_build.h"
#include "scenes/ui/menu_build.h"

namespace rv::scenes {

void buildPlayMenus(Engine& engine, const game::PlayerRig&, const game::PlayParts& controller) {
    // The main menu, the tutorial's overlay, pointer and intro, and the rate prompt, in
    // drawing order.
    Object& menuCanvas = ui::createCanvas(engine, "MenuCanvas", menus::kMenuOrder);
    menus::buildMainMenu(engine, menuCanvas, controller);
    menus::buildTutorial(engine, menuCanvas, controller);
    menus::buildRatePanel(engine, menuCanvas, controller);

    Object& shopCanvas = ui::createCanvas(engine, "ShopCanvas", menus::kShopOrder);
    menus::buildShop(engine, shopCanvas, controller);
}

}  // namespace rv::scenes
