#include "game/core/ray_cast_sript.h"
#include "game/tasks/task_list_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/device_wording.h"
#include "game/ui/tutorial_anim.h"
#include "game/ui/tutorial_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/menu_refit.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::menus {

namespace {

using namespace style;

constexpr glm::vec2 kMiddle{0.5f, 0.5f}, kBottom{0.5f, 0.f}, kTop{0.5f, 1.f};

// The mascot: a round teal helper with blinking eyes, a smile and a mop.
Object& buildMascot(Engine& engine, Object& parent) {
    RectTransform& mascot = panel(engine, "Mascot", parent, {0.f, 0.5f}, {-420, -10}, {520, 600});
    image(engine, "Body", mascot.object(), kMiddle, {-20, -40}, {420, 420}, "UI/Round");
    image(engine, "Mop", mascot.object(), kMiddle, {150, -150}, {300, 300}, "Tools/Mop0");

    // EyeBlinking: the open eyes and the closed ones.
    RectTransform& face = panel(engine, "Face", mascot.object(), kMiddle, {-20, 0}, {300, 160});
    face.object().addComponent<game::EyeBlinking>();
    RectTransform& open = fill(engine, "EyesOpen", face.object());
    RectTransform& closed = fill(engine, "EyesClosed", face.object(), false);
    atSlot(open.object(), game::tutorial_layout::kEyesOpen);
    atSlot(closed.object(), game::tutorial_layout::kEyesClosed);
    for (float x : {-72.f, 72.f}) {
        image(engine, "Eye", open.object(), kMiddle, {x, 0}, {150, 150}, "UI/EyeOpen");
        image(engine, "Eye", closed.object(), kMiddle, {x, 0}, {150, 150}, "UI/EyeClosed");
    }
    label(engine, "Smile", mascot.object(), kMiddle, {-20, -130}, {200, 120}, "\u25E1", 120, color::outline);
    return mascot.object();
}

// The do-not-show-again tick: a Button holding the box that holds the tick.
void buildTick(Engine& engine, Object& parent, game::rayCastSript& c) {
    RectTransform& row = panel(engine, "DontShowAgain", parent, kMiddle, {0, -130}, {560, 84});
    Image& hit = row.object().addComponent<Image>();
    hit.color = color::clear;  // the whole row is the tap target
    hit.minHitSize = glm::vec2(metric::touch);
    Button& b = row.object().addComponent<Button>();
    b.transition = Selectable::Transition::None;
    b.onClick().addListener(&c, "DontShowAgain");
    label(engine, "Label", row.object(), {0.f, 0.5f}, {100 + 220, 0}, {440, 64}, game::tx("tutorial.dont_show"),
          font::caption, color::textOnDark, TextAnchor::MiddleLeft);
    Image& box = image(engine, "Box", row.object(), {0.f, 0.5f}, {44, 0}, {72, 72}, "UI/ToggleBg");
    atSlot(box.object(), game::tutorial_layout::kTickBox);
    Image& tick = image(engine, "Tick", box.object(), kMiddle, {4, 6}, {70, 70}, "UI/Check");
    tick.object().setActive(false);
    atSlot(tick.object(), game::tutorial_layout::kTick);
}

// The intro panel: the backdrop fades in; under it the mascot slides to its marker and the
// message card to its own; the card's text fades in and its choices pop up. Until then everything is see-through and
// off screen, so the panel can stay up over the menu.
Object& buildIntro(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& panelRect = fill(engine, "tutorialPanel", canvas);
    Image& backdrop =
        image(engine, "Backdrop", panelRect.object(), kMiddle, {0, 0}, {0, 0}, "UI/MenuBg", {1, 1, 1, 0}, true);
    backdrop.rectTransform()->stretchToParent();
    backdrop.raycastTarget = false;
    Object& bd = backdrop.object();
    atSlot(bd, game::tutorial_layout::kBackdrop);

    atSlot(marker(engine, "MascotPlace", bd, kMiddle, {-560, -30}), game::tutorial_layout::kMascotPlace);
    atSlot(buildMascot(engine, bd), game::tutorial_layout::kMascot);
    atSlot(marker(engine, "MessagePlace", bd, kMiddle, {250, 0}), game::tutorial_layout::kMessagePlace);

    Image& cardImage = card(engine, "Message", bd, {1.f, 0.5f}, {720, 0}, {1120, 700}, CardKind::Dark);
    Object& msg = cardImage.object();
    atSlot(msg, game::tutorial_layout::kMessage);
    // Between the heading and the buttons, clear of both at every text size.
    Text& body = label(engine, "Text", msg, kTop, {0, -270}, {980, 210}, game::tx("tutorial.welcome_text"), font::body,
                       {1, 1, 1, 0});
    body.alignment = TextAnchor::UpperCenter;
    atSlot(body.object(), game::tutorial_layout::kMessageText);
    label(engine, "Heading", msg, kTop, {0, -95}, {980, 90}, game::tx("tutorial.welcome"), font::heading, color::accent,
          TextAnchor::MiddleCenter, true);

    RectTransform& choices = panel(engine, "Choices", msg, kBottom, {0, 190}, {1000, 320});
    choices.object().transform().setLocalScale(glm::vec3(0.f));
    atSlot(choices.object(), game::tutorial_layout::kMessageChoices);
    // They pop up after PLAY, where a second tap on PLAY would land.
    choices.object().addComponent<PressGuard>();
    button(engine, "StartTutorial", choices.object(), kMiddle, {-245, 60}, {460, 130}, game::tx("tutorial.show_me"), &c,
           "play", {}, ButtonKind::Accent);
    // Skipping starts the game straight away, with the whole HUD.
    Button& skip = button(engine, "SkipTutorial", choices.object(), kMiddle, {245, 60}, {460, 130},
                          game::tx("tutorial.skip"), &c, "play", {}, ButtonKind::Neutral);
    skip.onClick().addListener(&c, "TutorialSkipped");
    buildTick(engine, choices.object(), c);

    // A window resized while the mascot and the card slide in sends them to their new places.
    auto& refit = panelRect.object().addComponent<EntranceRefit>();
    refit.movers = {bd.child(game::tutorial_layout::kMascot), &msg};
    refit.places = {bd.child(game::tutorial_layout::kMascotPlace), bd.child(game::tutorial_layout::kMessagePlace)};

    c.tutorialState().tutorialPanel = &panelRect.object();
    return panelRect.object();
}

// A hint plate: a dark, see-through pill with one line; touches go through to the look field.
Text& hintPlate(Engine& engine, Object& parent, const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                const char* line) {
    Image& plate = card(engine, name, parent, anchor, pos, size, CardKind::Dark);
    plate.color = {1, 1, 1, 0.92f};
    plate.raycastTarget = false;
    return label(engine, "Text", plate.object(), kMiddle, {0, 2}, size - glm::vec2(60, 24), line, font::body,
                 color::textOnDark, TextAnchor::MiddleCenter, true);
}

// The overlay during the tutorial: the skip button, the look hint, the joystick hint, the
// task-view hint. The hints keep clear of the HUD and of the crosshair: the step's line
// sits at the bottom middle under the prompt, the skip button under the tablet and exit
// buttons, the task card under it.
Object& buildOverlay(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& overlayRect = fill(engine, "skip_Tutorial", canvas, false);
    Object& o = overlayRect.object();
    const glm::vec2 topRight{1.f, 1.f}, bottomLeft{0.f, 0.f};
    const glm::vec2 stepLine{0, 200}, stepLineSize{900, 110};

    atSlot(button(engine, "SkipButton", o, topRight, {-226, -241}, {380, 110}, game::tx("tutorial.skip_tutorial"), &c,
                  "TutorialSkipped", {}, ButtonKind::Neutral)
               .object(),
           game::tutorial_layout::kSkipButton);

    RectTransform& look = fill(engine, "LookHint", o);
    atSlot(look.object(), game::tutorial_layout::kLookHint);
    Image& gesture = image(engine, "Gesture", look.object(), kMiddle, {-500, 90}, {220, 220}, "Tutorial/Swipe");
    auto& anim = gesture.object().addComponent<game::TutorialAnim>();
    for (const char* s : {"Tutorial/Swipe", "Tutorial/Drag"})
        if (auto sp = sprite(engine, s)) anim.gestureSprites.push_back(sp);
    Text& lookLine = hintPlate(engine, look.object(), "LookText", kBottom, stepLine, stepLineSize,
                               game::tx("tutorial.look").c_str());
    game::DeviceWording::attach(lookLine.object(), "Move the right stick to look around",
                                "Press Q or E to look around");

    RectTransform& walk = fill(engine, "JoystickHint", o, false);
    atSlot(walk.object(), game::tutorial_layout::kJoystickHint);
    image(engine, "Gesture", walk.object(), bottomLeft, {260, 560}, {220, 220}, "Tutorial/Joystick");
    Text& walkLine = hintPlate(engine, walk.object(), "WalkText", kBottom, stepLine, stepLineSize,
                               game::tx("tutorial.walk").c_str());
    game::DeviceWording::attach(walkLine.object(), "Push the left stick to walk", "Press W A S D to walk");

    Image& task = card(engine, "TaskHint", o, topRight, {-metric::margin - 430, -410}, {860, 180}, CardKind::Light);
    atSlot(task.object(), game::tutorial_layout::kTaskViewHint);
    label(engine, "Text", task.object(), {0.f, 0.5f}, {30 + 290, 0}, {580, 140}, game::tx("tutorial.task_list"),
          font::caption, color::text, TextAnchor::MiddleLeft, true);
    button(engine, "GotIt", task.object(), {1.f, 0.5f}, {-140, 0}, {220, 110}, game::tx("tutorial.got_it"), &c,
           "TaskViewTutorial");
    // One instruction at a time: the card belongs to the task-list step.
    task.object().setActive(false);

    c.tutorialState().skip_Tutorial = &o;
    return o;
}

// Where a rect sits, as an anchor fraction of its canvas and an offset from that anchor
// point, when it and its parents up to the canvas are placed by point anchors.
bool placeOnCanvas(const Object* o, glm::vec2& anchor, glm::vec2& offset) {
    auto* rt = o ? o->getComponent<RectTransform>() : nullptr;
    if (!rt || rt->anchorMin() != rt->anchorMax()) return false;
    const glm::vec2 own = rt->anchoredPosition() + (glm::vec2(0.5f) - rt->pivot()) * rt->sizeDelta();
    const Object* parent = o->parent();
    if (!parent) return false;
    if (auto* cv = parent->getComponent<Canvas>(); cv && cv->isRootCanvas()) {
        anchor = rt->anchorMin();
        offset = own;
        return true;
    }
    auto* prt = parent->getComponent<RectTransform>();
    if (!prt || !placeOnCanvas(parent, anchor, offset)) return false;
    offset += (rt->anchorMin() - glm::vec2(0.5f)) * prt->sizeDelta() + own;
    return true;
}

// The pointer bobs under the task list's bar, pointing up.
Object& buildTaskPointer(Engine& engine, Object& canvas, game::rayCastSript& c) {
    glm::vec2 anchor{0.f, 1.f}, at{450, -96};
    float barHalf = 48.f;
    const Object* bar =
        c.taskState().scrollView ? c.taskState().scrollView->child(game::task_list_layout::kProgressBar) : nullptr;
    if (placeOnCanvas(bar, anchor, at)) barHalf = bar->getComponent<RectTransform>()->sizeDelta().y / 2.f;
    Image& pointer =
        image(engine, "taskPointer", canvas, anchor, at - glm::vec2(0, barHalf + 80), {120, 120}, "UI/PointerArrow");
    pointer.object().transform().setLocalEulerAngles({0, 0, 180});
    // Its line bobs along under it; turned back upright inside the turned arrow.
    Text& line = hintPlate(engine, pointer.object(), "TapText", kMiddle, {0, 140}, {480, 100},
                           game::tx("tutorial.tap_list").c_str());
    game::DeviceWording::attach(line.object(), "Press Back for the task list", "Press L for the task list");
    line.object().parent()->transform().setLocalEulerAngles({0, 0, 180});
    pointer.object().setActive(false);
    c.tutorialState().taskPointer = &pointer.object();
    return pointer.object();
}

}  // namespace

void buildTutorial(Engine& engine, Object& canvas, game::rayCastSript& c) {
    buildOverlay(engine, canvas, c);
    buildTaskPointer(engine, canvas, c);
    buildIntro(engine, canvas, c);
}

}  // namespace rv::scenes::menus
