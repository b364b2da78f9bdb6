#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/rate_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::menus {

using namespace style;

// The rate prompt: the dim layer holds the card, whose star row holds the five stars.
// The panel is never hidden, only shrunk to nothing, and so are the stars until they pop in.
void buildRatePanel(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& dim = overlay(engine, "ratePanel", canvas);
    Object& panel = dim.object();
    panel.transform().setLocalScale(glm::vec3(0.f));

    Image& cardImage = card(engine, "Card", panel, {0.5f, 0.5f}, {0, 0}, {980, 660});
    Object& cardObj = cardImage.object();
    atSlot(cardObj, game::rate_layout::kCard);

    RectTransform& stars = style::panel(engine, "Stars", cardObj, {0.5f, 1.f}, {0, -170}, {760, 150});
    atSlot(stars.object(), game::rate_layout::kStars);
    for (int i = 0; i < 5; ++i) {
        const float lift = (i == 2) ? 16.f : (i == 1 || i == 3) ? 6.f : 0.f;  // a gentle arc
        Image& star = image(engine, "Star" + std::to_string(i), stars.object(), {0.5f, 0.5f},
                            {(static_cast<float>(i) - 2.f) * 150.f, lift}, {140, 140}, "UI/Star");
        star.object().transform().setLocalScale(glm::vec3(0.f));
    }

    label(engine, "Title", cardObj, {0.5f, 1.f}, {0, -305}, {880, 80}, game::tx("rate.title"), font::heading,
          color::text, TextAnchor::MiddleCenter, true);
    label(engine, "Line", cardObj, {0.5f, 1.f}, {0, -390}, {820, 90}, game::tx("rate.line"), font::caption,
          color::textMuted);
    button(engine, "RateButton", cardObj, {0.5f, 0.f}, {-200, 110}, {360, 130}, game::tx("rate.rate_now"), &c,
           "YesGoingForRate", {}, ButtonKind::Accent);
    button(engine, "LaterButton", cardObj, {0.5f, 0.f}, {200, 110}, {360, 130}, game::tx("rate.not_now"), &c,
           "RateNotNow", {}, ButtonKind::Neutral);
    cardTitle(engine, cardObj, game::tx("rate.heading"));
    cornerButton(engine, "RateClose", cardObj, "UI/Close", &c, "HideRatePanel");

    c.tutorialState().ratePanel = &panel;
    // It pops in by itself when the own house has loaded.
    panel.addComponent<PressGuard>();
}

}  // namespace rv::scenes::menus
