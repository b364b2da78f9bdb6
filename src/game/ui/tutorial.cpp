// The first-play tutorial: the intro panel, starting the own house, the three steps (look,
// walk, task list) and the end of the tutorial, which shows the whole HUD.
#include <array>
#include <string>
#include <string_view>

#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/core/tool_bar_layout.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/top_bar_layout.h"
#include "game/ui/tutorial_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/core/ensure.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

// The HUD and the menus are built in pieces; a missing piece must not stop the tutorial's
// bookkeeping half way, so showing and hiding skip what is not there.

void setChildText(Object& label, int index, std::string_view text) {
    if (Object* c = label.child(index))
        if (Text* t = c->getComponentInChildren<Text>(true)) t->text = std::string(text);
}

// The room the player starts in, for each house of the series.
struct StartRoom {
    std::string_view house, room, size;
};
constexpr std::array<StartRoom, 4> kStartRooms{{
    {"House 1", "Jrs Bedroom", "20m"},
    {"House 2", "Living Area", "20m"},
    {"House 3", "Drawing Room", "23m"},
    {"House 4", "Hall", "30m"},
}};

// A child the panel's layout promises; a missing one is an error the engine logs.
Object& childAt(Object& parent, int index) {
    Object* c = parent.child(index);
    if (!c) throw NullReferenceError(parent.name() + " has no child " + std::to_string(index));
    return *c;
}

}  // namespace

void rayCastSript::Tutorial() {
    if (tutorialState().isTutorialLoaded || engine().get<PrefsStore>().getInt(pref::kTutorial) != 0) {
        play();
        TutorialSkipped();
    } else {
        tutorialState().isTutorialLoaded = true;
        // The intro animates a visible panel; the menu's start button need not open it first.
        setActive(tutorialState().tutorialPanel, true);
        startRoutine(Tutorial_BG());
    }
    ClickSound();
}

Routine rayCastSript::Tutorial_BG() {
    Ref<Object> backdrop = childAt(*tutorialState().tutorialPanel, tutorial_layout::kBackdrop);
    Ref<Image> image = backdrop->getComponent<Image>();
    // The backdrop keeps touches from reaching the menu behind it.
    image->raycastTarget = true;
    float alpha = 0.f;
    while (alpha <= 1.f) {
        image->color = {1.f, 1.f, 1.f, alpha};
        alpha += engine().time().deltaTime();
        co_await wait::endOfFrame();
    }
    image->color = glm::vec4(1.f);  // the steps stop just short of opaque
    co_await wait::endOfFrame();

    Object& bg = *backdrop;
    tween::moveTo(childAt(bg, tutorial_layout::kMascot),
                  tween::args("position", childAt(bg, tutorial_layout::kMascotPlace).transform().position(), "time",
                              0.6f, "easetype", "linear"));
    Ref<Object> card = childAt(bg, tutorial_layout::kMessage);
    tween::moveTo(*card, tween::args("position", childAt(bg, tutorial_layout::kMessagePlace).transform().position(),
                                     "time", 0.6f, "easetype", "spring", "delay", 0.4f));
    co_await wait::seconds(1.f);

    // The choices come with the card as it settles, while its text fades in: a card without
    // them reads as stuck.
    tween::scaleTo(childAt(*card, tutorial_layout::kMessageChoices),
                   tween::args("scale", glm::vec3(1.f), "time", 0.5f, "easetype", "spring"));
    Ref<Text> caption = childAt(*card, tutorial_layout::kMessageText).getComponent<Text>();
    alpha = 0.f;
    while (alpha <= 1.f) {
        caption->color = {1.f, 1.f, 1.f, alpha};
        alpha += engine().time().deltaTime();
        co_await wait::endOfFrame();
    }
    caption->color = glm::vec4(1.f);
}

void rayCastSript::play() {
    // A job taken and not finished is where play goes on; the own house otherwise.
    const int job = jobInProgress();
    Object& house = *mailState().houses.at(static_cast<size_t>(job + 1));
    if (auto* walker = object().getComponentInParent<FirstPersonController>()) {
        walker->setEnabled(false);
        walker->transform().setPosition(lookState().OrgPosChar);
        walker->transform().setEulerAngles(lookState().fps_Rot);
    }
    setActive(panelState().MainMenu, false);
    setActive(tutorialState().tutorialPanel, false);

    // The house's task objects build their keys from HouseName and OpenedEmail while Init
    // copies the house; this is that visit, whatever house was played before.
    mailState().HouseName = house.name();
    mailState().OpenedEmail = job;
    mailState().readEmail = -1;
    setActive(panelState().LoadingScreen, true);
    startHouseLoader(Ref<Object>(house));
    setActive(shopState().dailyReward, false);
}

void rayCastSript::FirstTutorialCompleted() {
    if (tutorialState().isFirstTutorialShown) return;
    setChildActive(tutorialState().skip_Tutorial, tutorial_layout::kLookHint, false);
    setChildActive(tutorialState().skip_Tutorial, tutorial_layout::kJoystickHint, true);
    setActive(panelState().joyStickPanel, true);
    tutorialState().isFirstTutorialShown = true;
}

void rayCastSript::SecondTutorialCompleted() {
    if (tutorialState().isJoystickTutorialDone) return;
    // No walking until the task list ends the tutorial.
    setActive(panelState().joyStickPanel, false);
    setChildActive(tutorialState().skip_Tutorial, tutorial_layout::kJoystickHint, false);
    // The task card explains the list this step points at.
    setChildActive(tutorialState().skip_Tutorial, tutorial_layout::kTaskViewHint, true);
    setActive(taskState().scrollView, true);
    setActive(tutorialState().taskPointer, true);
    if (Object* pointer = ensureRef(tutorialState().taskPointer, "taskPointer"))
        tween::moveTo(*pointer, tween::args("y", pointer->transform().position().y - 50.f, "time", 0.5f, "easetype",
                                            "linear", "looptype", "pingPong"));
    tutorialState().isJoystickTutorialDone = true;
}

void rayCastSript::TutorialSkipped() {
    engine().get<PrefsStore>().setInt(pref::kTutorial, 1);

    setActive(panelState().joyStickPanel, true);
    setActive(lookState().toolsPanel, true);
    if (Text* cash = ensureRef(shopState().Cash, "Cash"))
        if (Object* counter = cash->object().parent()) counter->setActive(true);
    setActive(panelState().touchFieldPanel, true);
    setActive(panelState().tabButton, true);
    setActive(taskState().scrollView, true);
    setActive(panelState().exitButton, true);
    setActive(lookState().actionCall_textPanel, panelState().actionIndicator);
    is_Casting = true;

    setActive(tutorialState().skip_Tutorial, false);
    tutorialState().isFirstTutorialShown = true;
    if (Object* pointer = ensureRef(tutorialState().taskPointer, "taskPointer")) {
        pointer->setActive(false);
        if (auto* image = pointer->getComponent<Image>()) image->setEnabled(false);
    }
    tutorialState().isTutorialCompleted = true;
    tutorialState().isJoystickTutorialDone = true;

    // Hands in hand, the picker folded to the hands button.
    for (int i = 0; i < tool_bar_layout::kHeldToolCount; ++i)
        if (Object* tool = object().child(i)) tool->setActive(i == tool_bar_layout::kHeldHands);
    if (Object* bar = ensureRef(lookState().toolsPanel, "toolsPanel")) {
        for (int i = 0; i < bar->childCount(); ++i) bar->child(i)->setActive(false);
        if (Object* handButton = bar->child(tool_bar_layout::kHandsButton)) handButton->setActive(true);
    }
    lookState()._p1 = false;

    setActive(shopState().BucketPurchaseConfirmation, false);

    if (Object* label = ensureRef(panelState().roomName, "roomName")) {
        // A restart ends the tutorial before the first frame has named the house; the game
        // then starts in the own house.
        std::string house = mailState().HouseName;
        if (house.empty() && !mailState().houses.empty() && mailState().houses.front())
            house = mailState().houses.front()->name();
        for (const StartRoom& r : kStartRooms)
            if (house == r.house) {
                setChildText(*label, top_bar_layout::kRoomName, roomText(std::string(r.room)));
                setChildText(*label, top_bar_layout::kRoomSize, r.size);
            }
        label->setActive(true);
    }
}

void rayCastSript::DontShowAgain() {
    EventSystem* events = engine().find<EventSystem>();
    Object* pressed = events ? events->selectedObject() : nullptr;
    Object* box = pressed ? pressed->child(tutorial_layout::kTickBox) : nullptr;
    Object* tick = box ? box->child(tutorial_layout::kTick) : nullptr;
    if (!tick) {
        engine().log().warning("DontShowAgain: no tick box was pressed");
        return;
    }
    tick->setActive(!tick->activeSelf());
    engine().get<PrefsStore>().setInt(pref::kTutorial, tick->activeSelf() ? 1 : 0);
}

void rayCastSript::Tutorials() { setActive(tutorialState().skip_Tutorial, true); }

void rayCastSript::TaskViewTutorial() {
    setChildActive(tutorialState().skip_Tutorial, tutorial_layout::kTaskViewHint, false);
}

}  // namespace rv::game
