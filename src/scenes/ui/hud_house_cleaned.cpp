// "House cleaned!": the card shown when the last job of a house is done: the title, the coins
// the house paid, then the coin, a line and the buttons: one to the new job
// e-mail, one to go on looking round the clean house.
#include "game/core/ray_cast_sript.h"
#include "game/mail/house_cleaned_layout.h"
#include "game/mail/mail_state.h"
#include "game/text/texts.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/text.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

void buildHouseCleaned(Engine& engine, Object& canvas, game::rayCastSript& c) {
    const glm::vec2 centre{0.5f, 0.5f}, bottom{0.5f, 0.f};
    Image& box = card(engine, "HouseCleanedPanel", canvas, centre, {0, 0}, {1400, 900});
    atSlot(*cardTitle(engine, box.object(), game::tx("house_cleaned.title")).object().parent(),
           game::house_cleaned_layout::kTitle);
    atSlot(label(engine, "Coins", box.object(), centre, {120, 270}, {420, 110}, game::txf("common.plus_coins", 0),
                 font::title, color::primaryDark, TextAnchor::MiddleLeft, true)
               .object(),
           game::house_cleaned_layout::kCoins);
    image(engine, "Coin", box.object(), centre, {-170, 270}, {120, 120}, "UI/Coin");
    atSlot(label(engine, "Text", box.object(), centre, {0, 130}, {1000, 130},
                 game::tx(game::house_cleaned_layout::kJobWaiting), font::body, color::text, TextAnchor::MiddleCenter,
                 false)
               .object(),
           game::house_cleaned_layout::kLine);
    atSlot(button(engine, "ReadJobButton", box.object(), bottom, {-200, 110}, {380, metric::buttonHeight},
                  game::tx("house_cleaned.read_job"), &c, "ReadNewJobEmail", {}, ButtonKind::Accent)
               .object(),
           game::house_cleaned_layout::kReadJob);
    atSlot(button(engine, "KeepLookingButton", box.object(), bottom, {game::house_cleaned_layout::kCloseBesideX, 110},
                  {300, metric::buttonHeight}, game::tx(game::house_cleaned_layout::kLater), &c, "HideHouseCleaned", {},
                  ButtonKind::Neutral)
               .object(),
           game::house_cleaned_layout::kClose);
    c.mailState().houseCleanedPanel = &box.object();
    // It comes up by itself after the last item, often under a second tap meant for the house.
    box.object().addComponent<PressGuard>();
    box.object().setActive(false);
}

}  // namespace rv::scenes::hud
