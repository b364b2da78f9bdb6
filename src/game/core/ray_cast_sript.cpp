#include "game/core/ray_cast_sript.h"

#include <cmath>
#include <string>

#include "game/activities/activity_state.h"
#include "game/activities/bucket_keep.h"
#include "game/activities/house_layout.h"
#include "game/ads/ad_state.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_refs.h"
#include "game/core/tags.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/loading_layout.h"
#include "game/ui/main_menu_layout.h"
#include "game/ui/page_back.h"
#include "game/ui/panel_state.h"
#include "game/ui/settings_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ensure.h"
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

// The parts are made, copied and destroyed here, where every part's type is known.
rayCastSript::rayCastSript() = default;
rayCastSript::rayCastSript(const rayCastSript& other) = default;
rayCastSript::~rayCastSript() = default;

namespace {

constexpr float kHouseCleanedDelay = 1.8f;  // seconds after the last task's e-mail
// The four settings in switch order under the settings panel.
constexpr const char* kSettingKeys[settings_layout::kSwitchCount] = {pref::kActionIndicator, pref::kSound, pref::kMusic,
                                                                     pref::kVibrate};
static_assert(settings_layout::kActionPrompts == 0 && settings_layout::kSound == 1 && settings_layout::kMusic == 2 &&
              settings_layout::kVibration == 3);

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
    taskState().trashBagScript_parents.clear(), taskState().dirt_parents.clear(),
        taskState().dirt_window_parents.clear(), taskState().plaster_parents.clear();
    taskState().trashBagScript_task.clear(), taskState().dirt_task.clear(), taskState().dirt_window_task.clear(),
        taskState().plaster_task.clear();
    taskState().trashBagScript_tasksDone.clear(), taskState().dirt_tasksDone.clear(),
        taskState().dirt_window_tasksDone.clear(), taskState().plaster_tasksDone.clear();
    taskState().tasks.clear();
    taskState().parentid.clear();
    mailState().emails.clear();

    // The starting grant is paid once per store; a full restart wipes the marker with it.
    if (PrefsStore* prefs = engine().find<PrefsStore>(); prefs && prefs->getInt(pref::kSetAmount, 0) == 0) {
        AppAmount(20);
        prefs->setInt(pref::kSetAmount, 1);
    }
}

void rayCastSript::start() {
    PrefsStore* prefs = engine().find<PrefsStore>();
    if (prefs && prefs->getInt(pref::kTutorial, 0) == 2) TutorialSkipped();

    if (Object* body = playerBody()) {
        lookState().OrgPosChar = body->transform().position();
        lookState().fps_Rot = body->transform().eulerAngles();
    }
    lookState().IsCleaning = false;
    lookState().layerMask = Layers::mask({layer_names::kObjects, layer_names::kBucket});
    if (Object* m = ensureRef(lookState().mop, "mop")) lookState().MopPos = m->transform().localPosition();
    if (Object* t = ensureRef(lookState().p_trowler, "p_trowler")) {
        lookState().PlstPos = t->transform().localPosition();
        lookState().PlstRot = t->transform().localEulerAngles();
    }
    lookState()._p1 = false;
    is_Casting = true;
    lookState().p_trowler_OnTool = false;
    mailState().emailGenerated = true;
    panelState().actionIndicator = true;
    panelState().Sound = true;
    panelState().Music = true;
    mailState().OpenedEmail = -1;
    lookState().prevDetecet = nullptr;
    mailState().currHouse = nullptr;
    panelState().prevScreen = nullptr;
    if (!mailState().houses.empty() && mailState().houses.front())
        mailState().HouseName = mailState().houses.front()->name();

    LoadSettings();

    showBalance();
    if (Object* q = ensureRef(shopState().BucketPurchaseConfirmation, "BucketPurchaseConfirmation"))
        if (Text* t = q->getComponentInChildren<Text>(true)) t->text = txf("bucket.question", shopState().bucketPrice);
    if (AudioSource* music = ensureRef(panelState().MusicAudio, "MusicAudio")) music->setEnabled(panelState().Music);

    // A full restart lands straight in the own house, past the main menu.
    if (GlobalValues::isGameRestart) {
        play();
        GlobalValues::isGameRestart = false;
    }
    // The first run turns sound on, unless a stored setting stands already (a full restart
    // carries it over): the setting shown is the one that acts.
    if (prefs && prefs->getInt(pref::kIsMusicOn, 0) == 0) {
        if (!prefs->hasKey(pref::kSound)) {
            prefs->setInt(pref::kSound, 1);
            if (Toggle* t = settingToggle(panelState().settingsPanel, settings_layout::kSound))
                t->setIsOnWithoutNotify(true);
            panelState().Sound = true;
        }
        prefs->setInt(pref::kIsMusicOn, 1);
    }
    if (Object* body = playerBody())
        if (auto* source = body->getComponent<AudioSource>()) source->setEnabled(panelState().Sound);
    if (Text* t = ensureRef(lookState().text, "text")) {
        t->object().setActive(true);
        t->text.clear();
    }
    ActivateProducts();
}

void rayCastSript::LoadSettings() {
    PrefsStore* prefs = engine().find<PrefsStore>();
    for (int i = 0; i < settings_layout::kSwitchCount; ++i) {
        Toggle* t = settingToggle(panelState().settingsPanel, i);
        // A setting never stored keeps the toggle as the scene has it.
        if (t && prefs && prefs->hasKey(kSettingKeys[i])) t->setIsOnWithoutNotify(prefs->getInt(kSettingKeys[i]) == 1);
    }
    // Vibration is read from the store when a button vibrates: a fresh install stores the
    // tick the player sees, so the setting shown is the one that acts.
    if (Toggle* t = settingToggle(panelState().settingsPanel, settings_layout::kVibration);
        t && prefs && !prefs->hasKey(pref::kVibrate))
        prefs->setInt(pref::kVibrate, t->isOn() ? 1 : 0);
    ApplySettings();
    ApplyLookSettings();
}

void rayCastSript::ApplySettings() {
    bool* fields[4] = {&panelState().actionIndicator, &panelState().Sound, &panelState().Music, &panelState().Vibrate};
    for (int i = 0; i < settings_layout::kSwitchCount; ++i)
        if (Toggle* t = settingToggle(panelState().settingsPanel, i)) *fields[i] = t->isOn();
}

void rayCastSript::update() {
    // The interstitial pacing runs in every screen, the main menu included.
    if (adState().ads_timer > 0.f) {
        adState().ads_timer -= engine().time().deltaTime();
    } else {
        ads_Interstational();
    }

    const bool fromPage = page_back::take();
    if (const Input* in = engine().find<Input>(); in && in->keyUp(Key::Escape)) {
        if (fromPage) PageBack();
        else EscapeResponse();
    }

    // A finished house makes its follow-up e-mail once; GenrateEmail sets the flag. Every
    // finished house has its "House cleaned!" card, the last one too (before its restart offer).
    if (taskState().taskDone == taskState().totalTasks && !mailState().emailGenerated) {
        const size_t before = mailState().emails.size();
        GenrateEmail();
        // The room banner has its moment first.
        if (mailState().emails.size() > before || mailState().allDoneAfterCard)
            invoke(opName<&rayCastSript::ShowHouseCleaned>(), kHouseCleanedDelay);
    }

    if (is_Casting) DetectObjects();
    else showLookTarget(engine(), nullptr);
    finishWipedWindow();
    // One instruction at a time: the action prompt stays hidden while the tutorial's overlay
    // shows its step.
    if (!tutorialState().isTutorialCompleted && tutorialState().skip_Tutorial &&
        tutorialState().skip_Tutorial->activeInHierarchy() && lookState().actionCall_textPanel &&
        lookState().actionCall_textPanel->activeSelf())
        lookState().actionCall_textPanel->setActive(false);

    // Layout pinning: keep these UI pieces on their anchors' world positions.
    if (Object* menu = ensureRef(panelState().MainMenu, "MainMenu")) {
        Object* pinned = menu->child(main_menu_layout::kBalance);
        Object* anchor = menu->child(main_menu_layout::kBalancePlace);
        if (pinned && anchor) pinned->transform().setPosition(anchor->transform().position());
    }
    if (panelState().topPanel.size() >= 2 && panelState().topPanel[0] && panelState().topPanel[1])
        panelState().topPanel[0]->transform().setPosition(panelState().topPanel[1]->transform().position());
}

Routine rayCastSript::Init(Ref<Object> House) {
    if (Object* screen = ensureRef(panelState().LoadingScreen, "LoadingScreen")) {
        panelState().loader = screen->child(loading_layout::kBar);
        if (Object* bar = ensureRef(panelState().loader, "loader")) {
            panelState().loaderTxtInChildren = bar->getComponentInChildren<Text>(true);
            if (auto* sb = bar->getComponent<Scrollbar>()) panelState().loaderFill = sb->size();
        }
    }

    // Copying the house creates its task objects, which register their work items now.
    Object& house = engine().instantiate(*House);
    mailState().currHouse = house;
    house.setActive(true);
    // The buckets bought in this visit stand where they were left.
    restoreBuckets(*this);

    Object* body = playerBody();
    if (Object* spawn = house.child(house_layout::kSpawnPoint); spawn && body) {
        body->transform().setPositionAndRotation(bodyPositionOnFloor(spawn->transform().position()),
                                                 spawn->transform().rotation());
        // The walker's look goes on from the spawn's heading, not the old one.
        if (auto* walker = body->getComponent<FirstPersonController>()) walker->PlayTestMoved();
    }

    tween::valueTo(object(), tween::args("from", 0.f, "to", 99.f, "time", 1.0f, "easetype", "linear", "onupdate",
                                         opName<&rayCastSript::loadingTxtUpdate>()));

    co_await wait::seconds(kLoadingHold);

    setActive(panelState().touchFieldPanel, true);
    setActive(panelState().BackgroundOverlay, false);
    setActive(panelState().MainMenu, false);
    setActive(panelState().LoadingScreen, false);
    setActive(mailState().openedEmailPanel, false);
    setActive(mailState().emailpanel, false);
    setActive(panelState().achievementsPanel, false);
    setActive(panelState().tabScreeenPanel, false);
    setActive(shopState().dailyReward, false);

    const bool ownHouse = mailState().currHouse && mailState().currHouse->name() == "House 1(Clone)";
    engine().log().info((mailState().currHouse ? mailState().currHouse->name() : std::string("null")) + " " +
                        (ownHouse ? "True" : "False"));
    if (ownHouse && mayAskForRating()) {
        tutorialState().rateAskedThisRun = true;
        OpanRatePanel();
    }
    if (!tutorialState().isTutorialCompleted) setActive(tutorialState().skip_Tutorial, true);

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
    if (Text* t = ensureRef(panelState().loaderTxtInChildren, "loaderTxtInChildren"))
        t->text = txf("common.percent", percent);
    panelState().loaderFill = value / 100.f;
    if (Object* bar = ensureRef(panelState().loader, "loader"))
        if (auto* sb = bar->getComponent<Scrollbar>()) sb->setSize(panelState().loaderFill);
}

}  // namespace rv::game
