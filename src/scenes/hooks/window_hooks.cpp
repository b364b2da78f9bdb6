// The wiping view of a dirty window. Two screen canvases under the window, shown by the
// window activity when the player taps the window with the hands:
//   [0] "WipeView"  the window pane filling the screen: the view outside, the dirt layer over
//                   it (the scratch surface), the window bars, the fill bar and the percentage
//   [1] "Cleaner"   the sponge the player drags over the dirt, with its drag hint
// The sponge rests in the middle of the screen, on the dirt, where a first-time player looks.
#include <algorithm>

#include "game/activities/house_layout.h"
#include "game/activities/scratch_card_manager.h"
#include "game/activities/window_cleaner_script.h"
#include "game/activities/window_scratch_card.h"
#include "game/ui/device_wording.h"
#include "platform/physics/colliders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/build/build_context.h"
#include "scenes/feel/feel_ui.h"
#include "scenes/hooks/house_hooks.h"
#include "scenes/hooks/wipe_view_close_button.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

namespace {

// Over the menus, under the modal panels (pause stays reachable while wiping).
constexpr int kWipeViewOrder = 15;
constexpr glm::vec2 kPaneRoom{1500.f, 820.f};  // the largest pane on the reference layout
constexpr float kFrame = 34.f;
constexpr glm::vec2 kSponge{190.f, 148.f};
constexpr int kMaskCells = 256;  // along the pane's longer side
constexpr glm::vec4 kTrim{0.96f, 0.95f, 0.92f, 1.f};
constexpr glm::vec4 kWall{0.83f, 0.79f, 0.71f, 1.f};

void makeCanvas(Object& o, int order) {
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortingOrder = order;
    o.addComponent<CanvasScaler>();
}

Image& plainImage(Object& o, glm::vec4 colour, bool hits = false) {
    Image& img = o.addComponent<Image>();
    img.color = colour;
    img.raycastTarget = hits;
    return img;
}

// The pane's size on screen: the window's proportions, as large as the view allows.
glm::vec2 paneSize(glm::vec2 pane) {
    if (pane.x <= 0 || pane.y <= 0) return kPaneRoom;
    const float scale = std::min(kPaneRoom.x / pane.x, kPaneRoom.y / pane.y);
    return pane * scale;
}

// What the glass shows once it is clean: sky, and the garden's grass low down.
void cleanView(Engine& engine, Object& pane) {
    RectTransform& sky = style::fill(engine, "CleanView", pane);
    Image& skyImage = sky.object().addComponent<Image>();
    skyImage.sprite = style::sprite(engine, "Textures/Sky");
    skyImage.raycastTarget = false;
    RectTransform& grass = ui::createRect(engine, "Garden", pane, {0, 0}, {1, 0.28f}, {0, 0}, {0, 0});
    Image& grassImage = grass.object().addComponent<Image>();
    grassImage.sprite = style::sprite(engine, "Textures/Grass");
    grassImage.raycastTarget = false;
}

// The bars of the window model: a mullion on wide windows, a transom on tall ones. The dirt
// they hide counts as wiped: a player cannot see it, so cannot be asked to wipe it.
void windowBars(Engine& engine, Object& pane, glm::vec2 paneMetres, glm::vec2 onScreen, game::WindowScratchCard& card) {
    const float bar = 0.04f * onScreen.x / std::max(paneMetres.x, 0.01f);
    const float w = paneMetres.x + 2 * build::kWindowFrame, h = paneMetres.y + 2 * build::kWindowFrame;
    const glm::vec2 cells{static_cast<float>(card.mask().width()), static_cast<float>(card.mask().height())};
    if (w >= 1.0f) {
        plainImage(ui::createRect(engine, "Mullion", pane, {0.5f, 0}, {0.5f, 1}, {0, 0}, {bar, 0}).object(), kTrim);
        card.eraseInMask({cells.x / 2, 0}, {cells.x / 2, cells.y}, bar / 2 * cells.x / onScreen.x);
    }
    if (h >= 1.25f) {
        const float fromTop = (0.32f - build::kWindowFrame) / paneMetres.y;
        plainImage(
            ui::createRect(engine, "Transom", pane, {0, 1 - fromTop}, {1, 1 - fromTop}, {0, 0}, {0, bar}).object(),
            kTrim);
        const float y = (1 - fromTop) * cells.y;
        card.eraseInMask({0, y}, {cells.x, y}, bar / 2 * cells.y / onScreen.y);
    }
}

game::WindowScratchCard& dirtLayer(Engine& engine, Object& pane, glm::vec2 onScreen, float brushUnits) {
    RectTransform& rt = style::fill(engine, "Dirt", pane);
    auto& card = rt.object().addComponent<game::WindowScratchCard>();
    card.dirt = style::sprite(engine, "Textures/WindowDirt");
    const bool wide = onScreen.x >= onScreen.y;
    const int longSide = kMaskCells;
    const int shortSide =
        std::max(8, static_cast<int>(kMaskCells * (wide ? onScreen.y / onScreen.x : onScreen.x / onScreen.y)));
    card.setMaskResolution(wide ? longSide : shortSide, wide ? shortSide : longSide);
    // The brush covers the sponge's face across its width, so a wipe with the face's edge along
    // the pane's edge leaves nothing there.
    card.brushRadius = brushUnits * static_cast<float>(card.mask().width()) / onScreen.x;
    // Nothing wipes until the player takes the sponge.
    card.setInputEnabled(false);
    return card;
}

Object& sponge(Engine& engine, Object& canvas) {
    RectTransform& rt = ui::createBox(engine, "Sponge", canvas, {0.5f, 0.5f}, {0, 0}, kSponge);
    Image& body = rt.object().addComponent<Image>();
    body.sprite = style::sprite(engine, "Tools/Sponge");
    body.preserveAspect = true;
    if (!body.sprite) body.color = style::color::accent;
    Object& hint =
        style::image(engine, "DragHint", rt.object(), {0.5f, 0.5f}, {70, -120}, {260, 260}, "Tutorial/Drag").object();
    hint.setActive(false);
    atSlot(hint, game::house_layout::kSpongeDragHint);
    return rt.object();
}

}  // namespace

void attachWindowView(Engine& engine, Object& window, const house::WorkItem&) {
    Object* view = window.findChild(kWipeViewName);
    Object* cleanerRoot = window.findChild(kCleanerName);
    if (!view || !cleanerRoot) return;
    const auto* box = window.getComponent<BoxCollider>();
    const glm::vec2 paneMetres = box ? glm::vec2(box->size()) : glm::vec2(1.f);
    const glm::vec2 onScreen = paneSize(paneMetres);

    makeCanvas(*view, kWipeViewOrder);
    // The wall around the window; it takes the presses that miss the sponge, so nothing
    // behind the view reacts.
    plainImage(style::fill(engine, "Backdrop", *view).object(), kWall, true);
    RectTransform& frame =
        ui::createBox(engine, "Frame", *view, {0.5f, 0.5f}, {0, 0}, onScreen + glm::vec2(2 * kFrame));
    plainImage(frame.object(), kTrim);
    Object& pane = ui::createBox(engine, "Pane", *view, {0.5f, 0.5f}, {0, 0}, onScreen).object();
    cleanView(engine, pane);
    game::WindowScratchCard& card = dirtLayer(engine, pane, onScreen, kSponge.x * 0.5f);
    windowBars(engine, pane, paneMetres, onScreen, card);
    attachWipeTrail(engine, pane, card, onScreen);

    Image& fill = style::progressBar(engine, "Progress", *view, {0.5f, 1.f}, {-60, -48}, {720, 52}, 0.f);
    Text& goal = style::label(engine, "Goal", *view, {0.5f, 0.f}, {0, 60}, {1200, 64}, "Drag the sponge over the dirt",
                              style::font::body, style::color::text, TextAnchor::MiddleCenter, true);
    game::DeviceWording::attach(goal.object(), "Hold A and steer the sponge with the left stick",
                                "Hold Space and steer the sponge with W A S D");
    Text& percent = style::label(engine, "ProgTxt", *view, {0.5f, 1.f}, {390, -48}, {160, 60}, "0%",
                                 style::font::heading, style::color::text, TextAnchor::MiddleLeft, true);
    addWipeViewCloseButton(engine, *view);

    makeCanvas(*cleanerRoot, kWipeViewOrder + 1);
    Object& widget = sponge(engine, *cleanerRoot);
    auto& cleaner = widget.addComponent<game::WindowCleanerScript>();
    cleaner.card = &card;
    card.cleaner = &widget;

    auto& manager = window.addComponent<game::ScratchCardManager>();
    manager.card = &card;
    manager.fillBar = &fill;
    manager.ProgTxt = &percent;
    card.onProgress().addValueListener(&manager, "OnProgress");
}

}  // namespace rv::scenes
