// The awards: an app on the tablet's home screen opens a screen listing every award with its
// trophy, what it asks, a progress bar and the count; a toast slides down from the top when
// one is earned.
#include "game/core/ray_cast_sript.h"
#include "game/feel/achievements.h"
#include "game/mail/tablet_layout.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/feel/feel_ui.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes {

using namespace style;

namespace {

// Both the anchor of centred parts and, through its equal halves, the middle of the parent
// whatever the canvas size.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kDevice{1440, 860};
// The row width also sets the viewport's width in buildScreen, and the offsets in buildRow are
// worked out for it, so change them together.
constexpr float kRowWidth = 1240.f, kRowHeight = 124.f;
// Over every panel and the wiping view: an award earned anywhere shows.
constexpr int kToastOrder = 40;
// The apps of the tablet's home screen, three across its dock.
constexpr float kAppSpacing = 290.f, kAppY = 60.f;

// Builds one award's plate and hands back pointers to the parts that change later: trophy, bar and
// count. The title and text are fixed here, so no pointer to them is kept.
game::Achievements::Row buildRow(Engine& engine, Object& list, const game::AchievementInfo& a) {
    RectTransform& rt = panel(engine, std::string("Award") + a.id, list, {0, 1}, {0, 0}, {kRowWidth, kRowHeight});
    Image& plate = rt.object().addComponent<Image>();
    plate.sprite = sprite(engine, "UI/Row");
    // Only a sprite that loaded and has slice borders is drawn sliced; otherwise the image keeps
    // its default type.
    if (plate.sprite && plate.sprite->sliced()) plate.type = Image::Type::Sliced;
    // Lets the pointer through to the viewport's clear image, which takes the drags.
    plate.raycastTarget = false;
    auto& el = rt.object().addComponent<LayoutElement>();
    // Minimum and preferred height are equal, so the list's layout has no reason to squeeze a row
    // when there are many.
    el.preferredHeight = el.minHeight = kRowHeight;
    game::Achievements::Row row;
    row.trophy = &image(engine, "Trophy", rt.object(), {0.f, 0.5f}, {76, 0}, {96, 96}, "UI/TrophyDim");
    // Positions are centres: 150 is the left edge and 300 half the width, so the title runs from
    // 150 to 750, clear of the trophy, which ends at 76 + 48 = 124.
    label(engine, "Title", rt.object(), {0.f, 0.5f}, {150 + 300, 24}, {600, 52}, game::tx(a.title), font::body,
          color::text, TextAnchor::MiddleLeft, true);
    label(engine, "Text", rt.object(), {0.f, 0.5f}, {150 + 300, -26}, {600, 44}, game::tx(a.text), font::caption,
          color::textMuted, TextAnchor::MiddleLeft, false);
    // Measured from the right edge: the bar covers 440 to 60 units inside it, so in a 1240 row it
    // starts at 800, 50 past the title's box.
    row.bar = &progressBar(engine, "Progress", rt.object(), {1.f, 0.5f}, {-250, 18}, {380, 40});
    row.count = &label(engine, "Count", rt.object(), {1.f, 0.5f}, {-250, -30}, {380, 40}, "", font::caption,
                       color::primaryDark, TextAnchor::MiddleCenter, true);
    return row;
}

void buildScreen(Engine& engine, Object& canvas, game::rayCastSript& c, game::Achievements& shown) {
    Image& box = card(engine, "achievementsPanel", canvas, kCentre, {0, -20}, kDevice);
    // The extra 40 is the list's 20 of padding on either side, which leaves exactly one row width
    // between.
    RectTransform& port = panel(engine, "Viewport", box.object(), kCentre, {0, -40}, {kRowWidth + 40, 660});
    port.object().addComponent<RectMask>();
    Image& hit = port.object().addComponent<Image>();  // takes the drags that scroll the list
    hit.color = color::clear;
    RectTransform& list = scrollList(engine, "AwardList", port.object(), {20, 20, 10, 10}, 14);
    // Rows are added in the order of kAchievements, so a row's index is also its award's index.
    for (const game::AchievementInfo& a : game::kAchievements) shown.rows.push_back(buildRow(engine, list.object(), a));
    cardTitle(engine, box.object(), game::tx("awards.title"), 520);
    // The dock app sends the same handler name, so one handler serves both buttons; a rename has
    // to reach both strings.
    cornerButton(engine, "BackButton", box.object(), "UI/Back", &c, "openAchievements");
    shown.panel = &box.object();
    c.panelState().achievementsPanel = &box.object();
    box.object().setActive(false);
}

// The awards app beside the tablet's other two, the three spread evenly over the dock.
void buildApp(Engine& engine, game::rayCastSript& c) {
    Object* device = c.panelState().tabScreeenPanel.get();
    // Without a tablet panel only the app is left out; the screen and the toast are still built.
    if (!device) return;
    for (int slot : {game::tablet_layout::kMailApp, game::tablet_layout::kHomeApp}) {
        auto* rt = device->child(slot) ? device->child(slot)->getComponent<RectTransform>() : nullptr;
        if (rt) rt->setAnchoredPosition({slot == game::tablet_layout::kMailApp ? -kAppSpacing : 0.f, kAppY});
    }
    Button& b = roundButton(engine, "AwardsApp", *device, kCentre, {kAppSpacing, kAppY}, {210, 210}, "UI/Trophy", &c,
                            "openAchievements");
    label(engine, "Name", b.object(), {0.5f, 0.f}, {0, -44}, {320, 60}, game::tx("awards.app"), font::body,
          color::textOnDark, TextAnchor::MiddleCenter, true);
}

void buildToast(Engine& engine, game::Achievements& shown) {
    Object& canvas = ui::createCanvas(engine, "AwardToastCanvas", kToastOrder);
    Image& plate = card(engine, "AwardToast", canvas, {0.5f, 1.f}, {0, -110}, {760, 150}, CardKind::Dark);
    // The toast lies over everything, so it must not catch clicks meant for what is under it.
    plate.raycastTarget = false;
    image(engine, "Trophy", plate.object(), {0.f, 0.5f}, {86, 0}, {112, 112}, "UI/Trophy");
    label(engine, "Caption", plate.object(), {0.f, 0.5f}, {170 + 270, 28}, {540, 44}, game::tx("awards.earned_toast"),
          font::caption, color::accent, TextAnchor::MiddleLeft, true);
    shown.toastTitle = &label(engine, "Title", plate.object(), {0.f, 0.5f}, {170 + 270, -22}, {540, 60}, "",
                              font::heading, color::textOnDark, TextAnchor::MiddleLeft, true);
    shown.toast = &plate.object();
}

}  // namespace

// The component sits on an object of its own rather than on the panel, so hiding the panel does
// not switch it off. It must exist before buildScreen and buildToast, which store their widgets in
// it.
void buildAchievements(Engine& engine, Object& panelCanvas, game::rayCastSript& c) {
    Object& keeper = engine.createObject("Achievements");
    auto& shown = keeper.addComponent<game::Achievements>();
    shown.trophyOn = sprite(engine, "UI/Trophy");
    shown.trophyOff = sprite(engine, "UI/TrophyDim");
    buildApp(engine, c);
    buildScreen(engine, panelCanvas, c, shown);
    buildToast(engine, shown);
}

}  // namespace rv::scenes
