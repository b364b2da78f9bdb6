// The top of the play HUD: on the left the task list under its progress bar with the pause
// button, in the middle the room label, on the right the coins, the tablet and the exit.
#include "game/core/ray_cast_sript.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kTopLeft{0.f, 1.f};
constexpr glm::vec2 kTopRight{1.f, 1.f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kBarY = -metric::margin - 60.f;  // centre line of the top row
constexpr float kBarWidth = 680.f;   // the top row, left of the room label
constexpr float kListWidth = 820.f;  // the list below it may reach further

// One row of the task list: a Row plate, the label (child 0) and the count (child 1).
Object& buildRowTemplate(Engine& engine, Object& parent) {
    RectTransform& rt = panel(engine, "prefabText", parent, kTopLeft, {0, 0}, {kListWidth - 28.f, 84.f});
    Image& plate = rt.object().addComponent<Image>();
    plate.sprite = style::sprite(engine, "UI/Row");
    if (plate.sprite && plate.sprite->sliced()) plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    auto& el = rt.object().addComponent<LayoutElement>();
    el.preferredHeight = 84.f;
    el.minHeight = 84.f;
    // One line each: long room names shrink rather than wrap. The count keeps clear of the
    // check a finished row shows at its right end.
    constexpr float kCheck = 86.f;
    const float labelWidth = kListWidth - 28.f - 56.f - 150.f - (kCheck - 28.f);
    Text& name = label(engine, "Label", rt.object(), {0.f, 0.5f}, {28.f + labelWidth / 2.f, 3}, {labelWidth, 64},
                       "Room - Task", font::caption, color::text, TextAnchor::MiddleLeft, true);
    name.wrap = false;
    Text& count = label(engine, "Count", rt.object(), {1.f, 0.5f}, {-kCheck - 65.f, 3}, {130, 64}, "0 / 0",
                        font::caption, color::primaryDark, TextAnchor::MiddleRight, true);
    count.wrap = false;
    rt.object().setActive(false);
    return rt.object();
}

// scrollView: [0] the progress bar (tap: show or hide the list), [1] the list's viewport,
// [2] the pause button.
void buildTaskList(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& view = panel(engine, "scrollView", canvas, kTopLeft,
                                {metric::margin + kListWidth / 2.f, -metric::margin - 290.f}, {kListWidth, 580});

    // The bar: a dark plate with a groove of its own for the progress. Child 0 the fill in
    // that groove, 1 the list icon, 2 the title, 3 the finished mark, 4 the "done / total" count.
    RectTransform& bar = panel(engine, "TaskProgress", view.object(), kTopLeft, {144 + (kBarWidth - 144) / 2.f, -60},
                               {kBarWidth - 144, 96});
    Image& track = bar.object().addComponent<Image>();
    track.sprite = style::sprite(engine, "UI/TaskBar");
    RectTransform& fillRect = fill(engine, "Fill", bar.object());
    // The groove of UI/TaskBar: x 262 to 422, y 28 to 68 of its 536 x 96.
    fillRect.setOffsetMin({268, 34});
    fillRect.setOffsetMax({-(536 - 416), -(96 - 62)});
    Image& fillImage = fillRect.object().addComponent<Image>();
    fillImage.sprite = style::sprite(engine, "UI/ProgressFill");
    fillImage.type = Image::Type::Filled;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.setFillAmount(0.f);
    fillImage.raycastTarget = false;
    image(engine, "ListIcon", bar.object(), {0.f, 0.5f}, {58, 2}, {76, 76}, "UI/TaskList");
    label(engine, "Title", bar.object(), {0.f, 0.5f}, {106 + 75, 2}, {150, 64}, "TASKS", font::body,
          color::textOnDark, TextAnchor::MiddleLeft, true);
    Image& done = image(engine, "Finished", bar.object(), {0.f, 0.5f}, {412, 2}, {64, 64}, "UI/Check");
    done.object().setActive(false);
    Text& count = label(engine, "Count", bar.object(), {1.f, 0.5f}, {-58, 2}, {100, 60}, "0 / 0", font::caption,
                        color::textOnDark, TextAnchor::MiddleCenter, true);
    count.wrap = false;
    Button& toggle = bar.object().addComponent<Button>();
    toggle.targetGraphic = &track;
    toggle.onClick().addListener(&c, "btn_taskList");

    // The list: a masked, scrolling viewport with the rows stacked from the top.
    RectTransform& port = panel(engine, "TaskViewPort", view.object(), kTopLeft, {kListWidth / 2.f, -128 - 220},
                                {kListWidth, 440});
    Image& portBg = port.object().addComponent<Image>();
    portBg.sprite = style::sprite(engine, "UI/PanelDark");
    if (portBg.sprite && portBg.sprite->sliced()) portBg.type = Image::Type::Sliced;
    portBg.color = {1, 1, 1, 0.9f};
    port.object().addComponent<RectMask>();
    RectTransform& content = ui::createRect(engine, "content", port.object(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content.setPivot({0.5f, 1.f});
    content.setAnchoredPosition({0, 0});
    auto& list = content.object().addComponent<VerticalLayoutGroup>();
    list.padding = {14, 14, 16, 16};
    list.spacing = 10;
    list.childControlHeight = true;
    list.childForceExpandHeight = false;
    auto& fit = content.object().addComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = port.object().addComponent<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    Object& row = buildRowTemplate(engine, port.object());
    port.object().setActive(false);

    roundButton(engine, "PauseButton", view.object(), kTopLeft, {60, -60}, {120, 120}, "UI/Pause", &c,
                "pauseResumeButton");

    c.scrollView = &view.object();
    c.TaskViewPort = &port.object();
    c.content = &content.object();
    c.prefabText = &row;
    c.OnTasksComplete = style::sprite(engine, "UI/RowDone");
    view.object().setActive(false);
}

// roomName: child 0 the room's name, child 1 its size.
void buildRoomLabel(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& plate = card(engine, "roomName", canvas, {0.5f, 1.f}, {0, kBarY}, {440, 116}, CardKind::Dark);
    plate.color = {1, 1, 1, 0.9f};
    plate.raycastTarget = false;
    label(engine, "Name", plate.object(), {0.5f, 0.5f}, {0, 18}, {400, 56}, "My House", 44, color::textOnDark,
          TextAnchor::MiddleCenter, true);
    label(engine, "Size", plate.object(), {0.5f, 0.5f}, {0, -28}, {400, 40}, "", font::caption, color::accent,
          TextAnchor::MiddleCenter, true);
    c.roomName = &plate.object();
    plate.object().setActive(false);
}

// The coin counter: a dark pill with the coin at its left and the balance (Cash).
void buildCoinCounter(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& pill = card(engine, "CoinCounter", canvas, kTopRight, {-324 - 140, kBarY}, {280, 96}, CardKind::Dark);
    pill.color = {1, 1, 1, 0.9f};
    pill.raycastTarget = false;
    image(engine, "CoinIcon", pill.object(), {0.f, 0.5f}, {8, 4}, {112, 112}, "UI/Coin");
    Text& cash = label(engine, "Cash", pill.object(), kCentre, {40, 3}, {170, 70}, "0", 48, color::accent,
                       TextAnchor::MiddleCenter, true);
    cash.wrap = false;
    c.Cash = &cash;
    pill.object().setActive(false);
}

// The tablet button: child 0 its icon, child 1 the new-mail marker, then the new-mail
// pointer: topPanel[1] marks the place under the button, topPanel[0] is pinned there every
// frame and holds the group (its child 0) with the pointer (1) and its bounce point (2).
void buildTabletButton(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Button& tab = roundButton(engine, "tabButton", canvas, kTopRight, {-240, kBarY}, {120, 120}, "UI/Tablet", &c,
                              "tabBtn");
    Image& marker = image(engine, "NewMailMarker", tab.object(), {1.f, 1.f}, {-14, -14}, {48, 48}, "UI/Badge");
    marker.object().setActive(false);

    RectTransform& place = panel(engine, "MailPointerPlace", tab.object(), {0.5f, 0.f}, {0, -80}, {10, 10});
    RectTransform& pin = panel(engine, "MailPointerPin", tab.object(), {0.5f, 0.f}, {0, -80}, {10, 10});
    RectTransform& group = panel(engine, "NewMail", pin.object(), kCentre, {0, 0}, {10, 10});
    panel(engine, "Origin", group.object(), kCentre, {0, 0}, {10, 10});
    Image& arrow = image(engine, "Pointer", group.object(), kCentre, {0, -24}, {96, 96}, "UI/PointerArrow");
    arrow.object().transform().setLocalEulerAngles({0, 0, 180});  // the arrow art points down
    arrow.object().setActive(false);
    panel(engine, "BouncePoint", group.object(), kCentre, {0, 12}, {10, 10});
    c.topPanel = {&pin.object(), &place.object()};
    c.tabButton = &tab.object();
    tab.object().setActive(false);
}

void buildExitButton(Engine& engine, Object& canvas, game::rayCastSript& c) {
    // A door, not a cross: it leaves the game (after the question), it does not close a panel.
    Button& exit = roundButton(engine, "exitButton", canvas, kTopRight, {-96, kBarY}, {120, 120}, "UI/ExitDoor", &c,
                               "Exit");
    if (auto* bg = exit.object().getComponent<Image>()) {
        bg->sprite = style::sprite(engine, "UI/ButtonRed");
        if (bg->sprite && bg->sprite->sliced()) bg->type = Image::Type::Sliced;
        bg->preserveAspect = false;
    }
    c.exitButton = &exit.object();
    exit.object().setActive(false);
}

}  // namespace

void buildTopBar(Engine& engine, Object& canvas, game::rayCastSript& c) {
    buildTaskList(engine, canvas, c);
    buildRoomLabel(engine, canvas, c);
    buildCoinCounter(engine, canvas, c);
    buildTabletButton(engine, canvas, c);
    buildExitButton(engine, canvas, c);
}

}  // namespace rv::scenes::hud
