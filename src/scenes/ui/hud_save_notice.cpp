#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/save_notice.h"
#include "platform/core/ensure.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/play_ui.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

namespace {
// Over the menus, the panels and the shop, under the house ads and the letterbox.
constexpr int kSaveNoticeOrder = 900;
}  // namespace

void buildSaveNotice(Engine& engine, game::rayCastSript& c) {
    using namespace style;
    Object& canvas = ui::createCanvas(engine, "SaveCanvas", kSaveNoticeOrder);
    auto& notice = engine.createObject("SaveNotices").addComponent<game::SaveNotice>();
    notice.object().setParent(&canvas, false);

    // The lasting line: a dark plate at the foot of the screen, between the joystick and the
    // tool button in play and under the main menu's PLAY; it takes no touches.
    Image& plate = card(engine, "SaveNotice", canvas, {0.5f, 0.f}, {0, 30}, {920, 56}, CardKind::Dark, false);
    plate.raycastTarget = false;
    label(engine, "Text", plate.object(), {0.5f, 0.5f}, {0, 0}, {880, 50}, "", font::caption, color::textOnDark);
    notice.line = &plate.object();

    Image& dim = overlay(engine, "SaveCard", canvas, false);
    Image& box = card(engine, "Card", dim.object(), {0.5f, 0.5f}, {0, 0}, {1100, 560});
    cardTitle(engine, box.object(), game::tx("save.title"));
    notice.cardText = &label(engine, "SaveCardText", box.object(), {0.5f, 0.5f}, {0, 40}, {960, 260}, "", font::body);
    notice.okButton = &button(engine, "SaveCardOk", box.object(), {0.5f, 0.f}, {0, 110}, {360, 130},
                              game::tx("common.ok"), &notice, "CloseSaveCard")
                           .object();
    notice.yesButton = &button(engine, "SaveCardYes", box.object(), {0.5f, 0.f}, {-200, 110}, {360, 130},
                               game::tx("common.yes"), &notice, "ConfirmImport", {}, ButtonKind::Danger)
                            .object();
    notice.noButton = &button(engine, "SaveCardNo", box.object(), {0.5f, 0.f}, {200, 110}, {360, 130},
                              game::tx("common.no"), &notice, "CancelImport", {}, ButtonKind::Neutral)
                           .object();
    notice.yesButton->setActive(false);
    notice.noButton->setActive(false);
    notice.card = &dim.object();

    // The settings panel's two progress buttons, in the look column under its last row (the
    // switches' column ends with the text size, the picture buttons take the bottom row).
    if (Object* settings = ensureRef(c.panelState().settingsPanel, "settingsPanel")) {
        const glm::vec2 size{340, 78};
        Button& out = button(engine, "ExportProgressButton", *settings, {0.5f, 1.f}, {380 - 178, -807}, size,
                             game::tx("save.export"), &notice, "ExportProgress");
        Button& in = button(engine, "ImportProgressButton", *settings, {0.5f, 1.f}, {380 + 178, -807}, size,
                            game::tx("save.import"), &notice, "ImportProgress");
        for (Button* b : {&out, &in})
            if (Text* t = b->object().getComponentInChildren<Text>(true)) t->sizeGroup = "ProgressButtons";
    }
}

}  // namespace rv::scenes
