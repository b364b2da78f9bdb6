// The loading screen shown while a house is put together.
#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/loading_layout.h"
#include "game/ui/panel_state.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

// LoadingScreen: the house picture, the loading bar (a Scrollbar whose handle is the fill, with
// the percentage inside), the logo, a tip.
void buildLoadingScreen(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& screen = fill(engine, "LoadingScreen", canvas);
    Image& picture = screen.object().addComponent<Image>();  // takes every touch while loading
    picture.color = {0.55f, 0.80f, 0.95f, 1.f};
    Image& house = image(engine, "Picture", screen.object(), {0.5f, 0.5f}, {0, 0}, {1920, 1080}, "UI/Loading",
                         glm::vec4(1.f), true);
    house.rectTransform()->stretchToParent();
    atSlot(house.object(), game::loading_layout::kPicture);

    // The bar: a container with the scroll bar, the percentage on a pill above, the track
    // under it with the fill (the scroll bar's handle) inside.
    RectTransform& bar = panel(engine, "loader", screen.object(), {0.5f, 0.f}, {0, 150}, {900, 170});
    atSlot(bar.object(), game::loading_layout::kBar);
    Image& pill = card(engine, "PercentPlate", bar.object(), {0.5f, 1.f}, {0, -36}, {260, 72}, CardKind::Dark);
    pill.raycastTarget = false;
    label(engine, "Percent", pill.object(), {0.5f, 0.5f}, {0, 3}, {220, 56}, game::txf("common.percent", 0), font::body,
          color::textOnDark, TextAnchor::MiddleCenter, true);
    RectTransform& trackRect = panel(engine, "Track", bar.object(), {0.5f, 0.f}, {0, 42}, {900, 84});
    Image& track = trackRect.object().addComponent<Image>();
    track.sprite = style::sprite(engine, "UI/ProgressBg");
    if (track.sprite && track.sprite->sliced()) track.type = Image::Type::Sliced;
    track.raycastTarget = false;
    RectTransform& handle = fill(engine, "Fill", trackRect.object());
    Image& fillImage = handle.object().addComponent<Image>();
    fillImage.sprite = style::sprite(engine, "UI/ProgressFill");
    if (fillImage.sprite && fillImage.sprite->sliced()) fillImage.type = Image::Type::Sliced;
    fillImage.raycastTarget = false;
    auto& progress = bar.object().addComponent<Scrollbar>();
    progress.handleRect = &handle;
    progress.transition = Selectable::Transition::None;
    progress.setInteractable(false);
    progress.setValueWithoutNotify(0.f);
    progress.setSize(0.f);

    Image& logo = image(engine, "Logo", screen.object(), {0.5f, 1.f}, {0, -190}, {640, 320}, "UI/Logo");
    (void)logo;
    Image& tipPlate = card(engine, "Tip", screen.object(), {0.5f, 0.f}, {0, 370}, {1100, 90}, CardKind::Dark);
    tipPlate.color = {1, 1, 1, 0.9f};
    label(engine, "Text", tipPlate.object(), {0.5f, 0.5f}, {0, 4}, {1040, 64}, game::tx("loading.tip"), font::caption,
          color::textOnDark, TextAnchor::MiddleCenter, true);

    c.panelState().LoadingScreen = &screen.object();
    screen.object().setActive(false);
}

}  // namespace rv::scenes::hud
