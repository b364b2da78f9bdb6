#include "game/core/ray_cast_sript.h"

#include <cmath>
#include <string>

#include "game/core/global_values.h"
#include "game/core/scene_refs.h"
#include "game/player/first_person_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "platform/tween/tween.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace rv::game {

rayCastSript* findController(Engine& engine) { return engine.findObjectOfType<rayCastSript>(); }

namespace {

// The four settings in toggle order under the settings panel.
constexpr float kHouseCleanedDelay = 1.8f;  // seconds after the last task's e-mail
constexpr const char* kSettingKeys[4] = {"ActionIndicator", "Sound", "Music", "Vibrate"};

// The loading screen closes a little before its one-second bar would be full.
constexpr float kLoadingHold = 0.95f;

Toggle* settingToggle(const Ref<Object>& panel, int i) {
    Object* p = panel.get();
    Object* c = p ? p->child(i) : nullptr;
    return c ? c->getComponent<Toggle>() : nullptr;
}

}  // namespace

Object* rayCastSript::playerBody() const {
    Object* cam = object().parent();
    return cam ? cam->parent() : nullptr;
}

glm::vec3 rayCastSript::bodyPositionOnFloor(const glm::vec3& feet) const {
    Object* body = playerBody();
    const CharacterController* cc = body ? body->getComponent<CharacterController>() : nullptr;
    if (!cc) return feet;
    // The body's origin is the middle of the capsule; keep its skin clear of the floor.
    return feet + glm::vec3(0.f, cc->height() / 2.f + cc->skinWidth(), 0.f) - cc->center();
}

void rayCastSript::awake() {
    trashBagScript_parents.clear(), dirt_parents.clear(), dirt_window_parents.clear(), plaster_parents.clear();
    trashBagScript_task.clear(), dirt_task.clear(), dirt_window_task.clear(), plaster_task.clear();
    trashBagScript_tasksDone.clear(), dirt_tasksDone.clear(), dirt_window_tasksDone.clear(), plaster_tasksDone.clear();
    tasks.clear();
    parentid.clear();
    emails.clear();

    // The starting grant is paid once per store; a full restart wipes the marker with it.
    if (PrefsStore* prefs = engine().find<PrefsStore>(); prefs && prefs->getInt("setAmount", 0) == 0) {
        prefs->setInt("Amount", prefs->getInt("Amount", 0) + 20);
        prefs->setInt("setAmount", 1);
    }
}

void rayCastSript::start() {
    PrefsStore* prefs = engine().find<PrefsStore>();
    if (prefs && prefs->getInt("Tutorial", 0) == 2) TutorialSkipped();

    if (Object* body = playerBody()) {
        OrgPosChar = body->transform().position();
        fps_Rot = body->transform().eulerAngles();
    }
    IsCleaning = false;
    layerMask = Layers::mask({"Objects", "Bucket"});
    if (Object* m = mop.get()) MopPos = m->transform().localPosition();
    if (Object* t = p_trowler.get()) {
        PlstPos = t->transform().localPosition();
        PlstRot = t->transform().localEulerAngles();
    }
    _p1 = false;
    is_Casting = true;
    p_trowler_OnTool = false;
    emailGenerated = true;
    actionIndicator = true;
    Sound = true;
    Music = true;
    OpenedEmail = -1;
    prevDetecet = nullptr;
    currHouse = nullptr;
    prevScreen = nullptr;
    if (!houses.empty() && houses.front()) HouseName = houses.front()->name();

    LoadSettings();

    showBalance();
    if (Object* q = BucketPurchaseConfirmation.get())
        if (Text* t = q->getComponentInChildren<Text>(true))
            t->text = "Do you want to buy plaster bucket?\nCost: " + std::to_string(bucketPrice);
    if (AudioSource* music = MusicAudio.get()) music->setEnabled(Music);

    // A full restart lands straight in the own house, past the main menu.
    if (GlobalValues::isGameRestart) {
        play();
        GlobalValues::isGameRestart = false;
    }
    if (prefs && prefs->getInt("isMusicOn", 0) == 0) {
        prefs->setInt("Sound", 1);
        prefs->setInt("isMusicOn", 1);
    }
    if (Text* t = text.get()) {
        t->object().setActive(true);
        t->text.clear();
    }
    ActivateProducts();
}

void rayCastSript::LoadSettings() {
    PrefsStore* prefs = engine().find<PrefsStore>();
    for (int i = 0; i < 4; ++i) {
        Toggle* t = settingToggle(settingsPanel, i);
        // A setting never stored keeps the toggle as the scene has it.
        if (t && prefs && prefs->hasKey(kSettingKeys[i])) t->setIsOnWithoutNotify(prefs->getInt(kSettingKeys[i]) == 1);
    }
    // Vibration is read from the store when a button vibrates: a fresh install stores the
    // tick the player sees, so the setting shown is the one that acts.
    if (Toggle* t = settingToggle(settingsPanel, 3); t && prefs && !prefs->hasKey("Vibrate"))
        prefs->setInt("Vibrate", t->isOn() ? 1 : 0);
    ApplySettings();
    ApplyLookSettings();
}

void rayCastSript::ApplySettings() {
    bool* fields[4] = {&actionIndicator, &Sound, &Music, &Vibrate};
    for (int i = 0; i < 4; ++i)
        if (Toggle* t = settingToggle(settingsPanel, i)) *fields[i] = t->isOn();
}

void rayCastSript::update() {
    // The interstitial pacing runs in every screen, the main menu included.
    if (ads_timer > 0.f) {
        ads_timer -= engine().time().deltaTime();
    } else {
        ads_Interstational();
    }

    if (const Input* in = engine().find<Input>(); in && in->keyUp(Key::Escape)) EscapeResponse();

    // A finished house makes its follow-up e-mail once; GenrateEmail sets the flag. The last
    // house needs nothing extra here: GenrateEmail opens the restart panel itself when the
    // series is through.
    if (taskDone == totalTasks && !emailGenerated) {
        const size_t before = emails.size();
        GenrateEmail();
        // The room banner has its moment first.
        if (emails.size() > before) invoke("ShowHouseCleaned", kHouseCleanedDelay);
    }

    if (is_Casting)
        DetectObjects();
    else
        showLookTarget(engine(), nullptr);
    finishWipedWindow();
    // One instruction at a time: the action prompt stays hidden while the tutorial's overlay
    // shows its step.
    if (!isTutorialCompleted && skip_Tutorial && skip_Tutorial->activeInHierarchy() && actionCall_textPanel &&
        actionCall_textPanel->activeSelf())
        actionCall_textPanel->setActive(false);

    // Layout pinning: keep these UI pieces on their anchors' world positions.
    if (Object* menu = MainMenu.get()) {
        Object* pinned = menu->child(3);
        Object* anchor = menu->child(4);
        if (pinned && anchor) pinned->transform().setPosition(anchor->transform().position());
    }
    if (topPanel.size() >= 2 && topPanel[0] && topPanel[1])
        topPanel[0]->transform().setPosition(topPanel[1]->transform().position());
}

Routine rayCastSript::Init(Ref<Object> House) {
    if (Object* screen = LoadingScreen.get()) {
        loader = screen->child(1);
        if (Object* bar = loader.get()) {
            loaderTxtInChildren = bar->getComponentInChildren<Text>(true);
            if (auto* sb = bar->getComponent<Scrollbar>()) loaderFill = sb->size();
        }
    }

    // Copying the house creates its task objects, which register their work items now.
    Object& house = engine().instantiate(*House);
    currHouse = house;
    house.setActive(true);

    Object* body = playerBody();
    if (Object* spawn = house.child(0); spawn && body) {
        body->transform().setPositionAndRotation(bodyPositionOnFloor(spawn->transform().position()),
                                                 spawn->transform().rotation());
        // The walker's look goes on from the spawn's heading, not the old one.
        if (auto* walker = body->getComponent<FirstPersonController>()) walker->PlayTestMoved();
    }

    tween::valueTo(object(), tween::args("from", 0.f, "to", 99.f, "time", 1.0f, "easetype", "linear", "onupdate",
                                         "loadingTxtUpdate"));

    co_await wait::seconds(kLoadingHold);

    setActive(touchFieldPanel, true);
    setActive(BackgroundOverlay, false);
    setActive(MainMenu, false);
    setActive(LoadingScreen, false);
    setActive(openedEmailPanel, false);
    setActive(emailpanel, false);
    setActive(tabScreeenPanel, false);
    setActive(dailyReward, false);

    const bool ownHouse = currHouse && currHouse->name() == "House 1(Clone)";
    engine().log().info((currHouse ? currHouse->name() : std::string("null")) + " " + (ownHouse ? "True" : "False"));
    if (ownHouse && mayAskForRating()) {
        rateAskedThisRun = true;
        OpanRatePanel();
    }
    if (!isTutorialCompleted) setActive(skip_Tutorial, true);

    LoadEmails();
    LoadAllTasks();
    SaveAllTasks();
    Init_Tasks();

    if (body)
        if (auto* walker = body->getComponent<FirstPersonController>()) walker->setEnabled(true);
}

void rayCastSript::loadingTxtUpdate(float value) {
    engine().log().info("loading text: work++");
    // Halves go to the even neighbour (the default rounding mode).
    const long percent = std::lrint(value);
    if (Text* t = loaderTxtInChildren.get()) t->text = std::to_string(percent) + "%";
    loaderFill = value / 100.f;
    if (Object* bar = loader.get())
        if (auto* sb = bar->getComponent<Scrollbar>()) sb->setSize(loaderFill);
}

void rayCastSript::describe_core(TypeBuilder<rayCastSript>& b) {
    b.field("CurrentHouse", std::function<FieldValue(const rayCastSript&)>(
                                [](const rayCastSript& c) { return FieldValue(c.CurrentHouse()); }));
    b.field("isHandActive", std::function<FieldValue(const rayCastSript&)>(
                                [](const rayCastSript& c) { return FieldValue(c.isHandActive()); }));
    b.field("isMopActive", std::function<FieldValue(const rayCastSript&)>(
                               [](const rayCastSript& c) { return FieldValue(c.isMopActive()); }));
    b.field("isTrowlerActive", std::function<FieldValue(const rayCastSript&)>(
                                   [](const rayCastSript& c) { return FieldValue(c.isTrowlerActive()); }));
    b.field("actionIndication", std::function<FieldValue(const rayCastSript&)>(
                                    [](const rayCastSript& c) { return FieldValue(c.actionIndication()); }));
}

}  // namespace rv::game
