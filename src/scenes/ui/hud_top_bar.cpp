// The top of the play HUD: on the left the task list under its progress bar with the pause
// button, in the middle the room label, on the right the coins, the tablet and the exit.
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "game/tasks/task_list_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/top_bar_layout.h"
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
#include "scenes/layout_slot.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/top_bar_fit.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kTopLeft{0.f, 1.f};
constexpr glm::vec2 kTopRight{1.f, 1.f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kBarY = -metric::margin - 60.f;  // centre line of the top row
constexpr float kBarWidth = 680.f;               // the top row, left of the room label
constexpr float kListWidth = 820.f;              // the list below it may reach further

// One row of the task list: a Row plate, the label and the count.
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
                       game::tx("tasks.row_placeholder"), font::caption, color::text, TextAnchor::MiddleLeft, true);
    name.wrap = false;
    atSlot(name.object(), game::task_list_layout::kRowLabel);
    Text& count =
        label(engine, "Count", rt.object(), {1.f, 0.5f}, {-kCheck - 65.f, 3}, {130, 64},
              game::txf("common.count", 0, 0), font::caption, color::primaryDark, TextAnchor::MiddleRight, true);
    count.wrap = false;
    atSlot(count.object(), game::task_list_layout::kRowCount);
    rt.object().setActive(false);
    return rt.object();
}

// scrollView: the progress bar (tap: show or hide the list), the list's viewport, the pause
// button.
void buildTaskList(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& view = panel(engine, "scrollView", canvas, kTopLeft,
                                {metric::margin + kListWidth / 2.f, -metric::margin - 290.f}, {kListWidth, 580});

    // The bar: a dark plate with a groove of its own for the progress: the fill in that groove,
    // the list icon, the title, the finished mark and the "done / total" count.
    RectTransform& bar = panel(engine, "TaskProgress", view.object(), kTopLeft, {144 + (kBarWidth - 144) / 2.f, -60},
                               {kBarWidth - 144, 96});
    atSlot(bar.object(), game::task_list_layout::kProgressBar);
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
    atSlot(fillRect.object(), game::task_list_layout::kBarFill);
    image(engine, "ListIcon", bar.object(), {0.f, 0.5f}, {58, 2}, {76, 76}, "UI/TaskList");
    // The bar grows as a whole with the text size (TopBarFit): its texts keep their size in it.
    label(engine, "Title", bar.object(), {0.f, 0.5f}, {106 + 75, 2}, {150, 64}, game::tx("tasks.title"), font::body,
          color::textOnDark, TextAnchor::MiddleLeft, true)
        .scalable = false;
    Image& done = image(engine, "Finished", bar.object(), {0.f, 0.5f}, {412, 2}, {64, 64}, "UI/Check");
    done.object().setActive(false);
    atSlot(done.object(), game::task_list_layout::kBarFinished);
    Text& count =
        label(engine, "Count", bar.object(), {1.f, 0.5f}, {-58, 2}, {100, 60}, game::txf("common.count", 0, 0),
              font::caption, color::textOnDark, TextAnchor::MiddleCenter, true);
    count.wrap = false;
    count.scalable = false;
    atSlot(count.object(), game::task_list_layout::kBarCount);
    Button& toggle = bar.object().addComponent<Button>();
    toggle.targetGraphic = &track;
    track.minHitSize = glm::vec2(0.f, metric::touch);
    toggle.onClick().addListener(&c, "btn_taskList");

    // The list: a masked, scrolling viewport with the rows stacked from the top.
    RectTransform& port =
        panel(engine, "TaskViewPort", view.object(), kTopLeft, {kListWidth / 2.f, -128 - 220}, {kListWidth, 440});
    Image& portBg = port.object().addComponent<Image>();
    portBg.sprite = style::sprite(engine, "UI/PanelDark");
    if (portBg.sprite && portBg.sprite->sliced()) portBg.type = Image::Type::Sliced;
    portBg.color = {1, 1, 1, 0.9f};
    port.object().addComponent<RectMask>();
    atSlot(port.object(), game::task_list_layout::kViewport);
    RectTransform& content = scrollList(engine, "content", port.object(), {14, 14, 16, 16}, 10);
    Object& row = buildRowTemplate(engine, port.object());
    port.object().setActive(false);

    roundButton(engine, "PauseButton", view.object(), kTopLeft, {60, -60}, {120, 120}, "UI/Pause", &c,
                "pauseResumeButton");

    c.taskState().scrollView = &view.object();
    c.panelState().TaskViewPort = &port.object();
    c.taskState().content = &content.object();
    c.taskState().prefabText = &row;
    c.taskState().OnTasksComplete = style::sprite(engine, "UI/RowDone");
    view.object().setActive(false);
}

// roomName: the room's name and its size.
void buildRoomLabel(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& plate = card(engine, "roomName", canvas, {0.5f, 1.f}, {0, kBarY}, {440, 116}, CardKind::Dark);
    plate.color = {1, 1, 1, 0.9f};
    plate.raycastTarget = false;
    // The two lines take the plate's whole height, so they can grow with the text size.
    atSlot(label(engine, "Name", plate.object(), {0.5f, 0.5f}, {0, 20}, {400, 64}, game::tx("room.my_house"), 44,
                 color::textOnDark, TextAnchor::MiddleCenter, true)
               .object(),
           game::top_bar_layout::kRoomName);
    atSlot(label(engine, "Size", plate.object(), {0.5f, 0.5f}, {0, -33}, {400, 40}, "", font::caption, color::accent,
                 TextAnchor::MiddleCenter, true)
               .object(),
           game::top_bar_layout::kRoomSize);
    c.panelState().roomName = &plate.object();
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
    c.shopState().Cash = &cash;
    pill.object().setActive(false);
}

// The tablet button: its icon, the new-mail marker, then the new-mail pointer: topPanel[1]
// marks the place under the button, topPanel[0] is pinned there every frame and holds the
// group with the pointer and its bounce point.
void buildTabletButton(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Button& tab =
        roundButton(engine, "tabButton", canvas, kTopRight, {-240, kBarY}, {120, 120}, "UI/Tablet", &c, "tabBtn");
    Image& marker = image(engine, "NewMailMarker", tab.object(), {1.f, 1.f}, {-14, -14}, {48, 48}, "UI/Badge");
    marker.object().setActive(false);
    atSlot(marker.object(), game::top_bar_layout::kTabMailMarker);

    RectTransform& place = panel(engine, "MailPointerPlace", tab.object(), {0.5f, 0.f}, {0, -80}, {10, 10});
    RectTransform& pin = panel(engine, "MailPointerPin", tab.object(), {0.5f, 0.f}, {0, -80}, {10, 10});
    RectTransform& group = panel(engine, "NewMail", pin.object(), kCentre, {0, 0}, {10, 10});
    atSlot(group.object(), game::top_bar_layout::kPinGroup);
    panel(engine, "Origin", group.object(), kCentre, {0, 0}, {10, 10});
    Image& arrow = image(engine, "Pointer", group.object(), kCentre, {0, -24}, {96, 96}, "UI/PointerArrow");
    arrow.object().transform().setLocalEulerAngles({0, 0, 180});  // the arrow art points down
    arrow.object().setActive(false);
    atSlot(arrow.object(), game::top_bar_layout::kGroupPointer);
    atSlot(panel(engine, "BouncePoint", group.object(), kCentre, {0, 12}, {10, 10}).object(),
           game::top_bar_layout::kGroupBounce);
    c.panelState().topPanel.assign(2, nullptr);
    c.panelState().topPanel[game::top_bar_layout::kPinned] = &pin.object();
    c.panelState().topPanel[game::top_bar_layout::kPinPlace] = &place.object();
    c.panelState().tabButton = &tab.object();
    tab.object().setActive(false);
}

void buildExitButton(Engine& engine, Object& canvas, game::rayCastSript& c) {
    // A door, not a cross: it leaves the game (after the question), it does not close a panel.
    Button& exit =
        roundButton(engine, "exitButton", canvas, kTopRight, {-96, kBarY}, {120, 120}, "UI/ExitDoor", &c, "Exit");
    if (auto* bg = exit.object().getComponent<Image>()) {
        bg->sprite = style::sprite(engine, "UI/ButtonRed");
        if (bg->sprite && bg->sprite->sliced()) bg->type = Image::Type::Sliced;
        bg->preserveAspect = false;
    }
    c.panelState().exitButton = &exit.object();
    exit.object().setActive(false);
}

}  // namespace

void buildTopBar(Engine& engine, Object& canvas, game::rayCastSript& c) {
    buildTaskList(engine, canvas, c);
    buildRoomLabel(engine, canvas, c);
    buildCoinCounter(engine, canvas, c);
    buildTabletButton(engine, canvas, c);
    buildExitButton(engine, canvas, c);
    auto& fit = canvas.addComponent<TopBarFit>();
    if (Object* list = c.taskState().scrollView.get()) {
        fit.taskBar = list->child(game::task_list_layout::kProgressBar);
        fit.taskList = list->child(game::task_list_layout::kViewport);
    }
    fit.roomLabel = c.panelState().roomName;
    if (Text* cash = c.shopState().Cash.get()) fit.coinCounter = cash->object().parent();
}

}  // namespace rv::scenes::hud
