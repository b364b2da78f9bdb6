// Sharing from the game: Share on the pause panel and the tablet, and the saved pictures'
// buttons on the settings panel, all calling the share component.
#include "game/core/ray_cast_sript.h"
#include "game/share/test.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui/promo_share_ui.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

using namespace style;

namespace {

// A round Share button in a card's top left corner (the close button takes the right).
void shareButton(Engine& engine, const Ref<Object>& cardObject, game::Test& share) {
    if (!cardObject) return;
    roundButton(engine, "ShareButton", *cardObject, {0.f, 1.f}, {20, -20}, {110, 110}, "UI/Share", &share,
                "ShareScreenshotWithText");
}

}  // namespace

void buildShareButtons(Engine& engine, game::rayCastSript& c) {
    Object& holder = engine.createObject("Share");
    auto& share = holder.addComponent<game::Test>();
    share.hideWhileCapturing = {c.panelState().pauseScreenPanel, c.panelState().tabScreeenPanel,
                                c.panelState().settingsPanel, c.panelState().BackgroundOverlay};

    shareButton(engine, c.panelState().pauseScreenPanel, share);
    shareButton(engine, c.panelState().tabScreeenPanel, share);

    // Settings: the card grows at the bottom by one row for the two picture buttons.
    if (Object* settings = ensureRef(c.panelState().settingsPanel, "settingsPanel"))
        if (auto* rt = settings->getComponent<RectTransform>()) {
            constexpr float extra = metric::buttonHeight + 40.f;
            rt->setSizeDelta(rt->sizeDelta() + glm::vec2(0, extra));
            rt->setAnchoredPosition(rt->anchoredPosition() - glm::vec2(0, 20.f));
            // Wide enough for the longer name at the size of the shorter: the pair reads as one row.
            const glm::vec2 size{580, metric::buttonHeight - 20.f};
            Button& save = button(engine, "SavePictureButton", *settings, {0.5f, 0.f}, {-310, 90}, size,
                                  game::tx("share.save_picture"), &share, "Screenshot", {}, ButtonKind::Primary);
            Button& clear =
                button(engine, "DeletePicturesButton", *settings, {0.5f, 0.f}, {310, 90}, size,
                       game::tx("share.delete_pictures"), &share, "Clear_SavedScreenShots", {}, ButtonKind::Danger);
            // At every text size the pair keeps one size.
            for (Button* b : {&save, &clear})
                if (Text* t = b->object().getComponentInChildren<Text>(true)) t->sizeGroup = "PictureButtons";
        }
}

}  // namespace rv::scenes
