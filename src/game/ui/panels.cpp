// In-game panels: opening one hides the play HUD behind an overlay and stops the look ray;
// closing shows what the caller asks for again. Pause, settings, the tablet, the exit
// question and the way back to the main menu are built on these two.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/activities/activity_state.h"
#include "game/activities/bucket_script.h"
#include "game/ads/ad_state.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/mail/tablet_layout.h"
#include "game/player/first_person_controller.h"
#include "game/tasks/task_list_layout.h"
#include "game/tasks/task_state.h"
#include "game/ui/motion_setting.h"
#include "game/ui/panel_state.h"
#include "game/ui/save_notice.h"
#include "game/ui/start_over_keys.h"
#include "game/ui/top_bar_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// The main menu's children from index 1 on come and go with the panels; child 0 stays.
void showMenuChildren(const Ref<Object>& menu, bool on) {
    if (!isActive(menu)) return;
    for (int i = 1; i < menu->childCount(); ++i) menu->child(i)->setActive(on);
}

Object* parentOf(const Ref<Text>& t) { return t ? t->object().parent() : nullptr; }

}  // namespace

std::vector<Ref<Object>> rayCastSript::playHud() const {
    return {panelState().exitButton, panelState().joyStickPanel,   taskState().scrollView,
            lookState().toolsPanel,  panelState().touchFieldPanel, lookState().actionCall_textPanel,
            panelState().tabButton,  parentOf(shopState().Cash),   panelState().roomName};
}

void rayCastSript::openPanel(Ref<Object> _panel, bool canAnimate) {
    ClickSound();
    for (const Ref<Object>& o :
         {panelState().joyStickPanel, lookState().toolsPanel, Ref<Object>(parentOf(shopState().Cash)),
          taskState().scrollView, lookState().actionCall_textPanel, panelState().exitButton,
          panelState().touchFieldPanel, panelState().settingsPanel, panelState().pauseScreenPanel,
          panelState().tabScreeenPanel, panelState().tabButton, panelState().roomName, mailState().emailpanel,
          panelState().achievementsPanel})
        setActive(o, false);
    // A panel put over the restart offer puts it off (the tablet offers the restart again).
    if (_panel != panelState().RestartPnl) setActive(panelState().RestartPnl, false);
    for (const PanelState::FeaturePanel& f : panelState().featurePanels)
        if (f.panel != _panel) setActive(f.panel, false);
    // The bucket question belongs to the play screen: left open under a panel or the main
    // menu it would take the next back press unseen. The bucket button asks again.
    setActive(shopState().BucketPurchaseConfirmation, false);
    is_Casting = false;
    // The menu opened over itself (leaving a house that was just left) keeps its buttons.
    showMenuChildren(panelState().MainMenu, _panel == panelState().MainMenu);
    setActive(_panel, true);
    // The menu is a full screen of its own; a dimming layer over it would also take its taps.
    setActive(panelState().BackgroundOverlay, _panel != panelState().MainMenu);
    // Without a tween facility the panel would stay at scale 0, so it then just appears.
    // With "Reduce motion" the panel is simply there.
    if (canAnimate && _panel && engine().find<Tween>() && !MotionSetting::reduced(engine())) {
        _panel->transform().setLocalScale(glm::vec3(0.f));
        tween::scaleTo(*_panel, tween::args("scale", glm::vec3(1.f), "time", 0.5f, "easetype", "spring"));
    }
}

void rayCastSript::closePanel(Ref<Object> _panel, const std::vector<Ref<Object>>& objects) {
    ClickSound();
    setActive(_panel, false);
    for (const Ref<Object>& o : objects) setActive(o, true);
    setActive(lookState().actionCall_textPanel, panelState().actionIndicator);
    // Back from the settings or the shop to the pause panel, or from a letter or an app to the
    // inbox or the tablet, the dim stays behind it.
    setActive(panelState().BackgroundOverlay, isActive(panelState().pauseScreenPanel) ||
                                                  isActive(panelState().tabScreeenPanel) ||
                                                  isActive(mailState().emailpanel));
    showMenuChildren(panelState().MainMenu, true);
    // A piece of furniture in the middle of a move keeps the move's screen: its turn and
    // revert buttons, no tool bar and no look ray, or a tap would take up a second piece (and
    // lose the first) or throw away a bag behind the copy.
    if (GlobalValues::cloneobject) {
        setActive(lookState().toolsPanel, false);
        setActive(lookState().actionCall_textPanel, false);
    }
    if (isActive(lookState().toolsPanel)) is_Casting = true;
}

void rayCastSript::pauseResumeButton() {
    ClickSound();
    if (!isActive(panelState().pauseScreenPanel)) {
        openPanel(panelState().pauseScreenPanel, true);
        return;
    }
    ads_Interstational();
    closePanel(panelState().pauseScreenPanel, playHud());
}

void rayCastSript::settingsBtn() {
    ClickSound();
    if (isActive(panelState().settingsPanel)) {
        closePanel(panelState().settingsPanel, {panelState().prevScreen});
        return;
    }
    if (isActive(panelState().MainMenu)) panelState().prevScreen = panelState().MainMenu;
    else if (isActive(panelState().pauseScreenPanel)) panelState().prevScreen = panelState().pauseScreenPanel;
    openPanel(panelState().settingsPanel, true);
}

void rayCastSript::tabBtn() {
    ClickSound();
    if (isActive(panelState().tabScreeenPanel)) {
        std::vector<Ref<Object>> back = playHud();
        back.push_back(panelState().active_Object);
        closePanel(panelState().tabScreeenPanel, back);
        return;
    }
    if (mailState().isEmailcame) {
        if (Object* icon =
                panelState().tabScreeenPanel ? panelState().tabScreeenPanel->child(tablet_layout::kMailApp) : nullptr)
            tween::scaleTo(*icon, tween::args("scale", glm::vec3(1.1f), "time", 1.f, "easetype", "linear", "looptype",
                                              "pingPong"));
        mailState().isEmailcame = false;
    }
    // The new-mail marker of the button that was pressed; with nothing selected (a call by
    // name) that is the tablet button's own.
    auto* events = engine().find<EventSystem>();
    Object* pressed = events && events->selectedObject() ? events->selectedObject() : panelState().tabButton.get();
    if (Object* marker = pressed ? pressed->child(top_bar_layout::kTabMailMarker) : nullptr) marker->setActive(false);
    openPanel(panelState().tabScreeenPanel, true);
    setActive(panelState().startOverButton, allHousesFinished());
    setActive(panelState().startOverQuestion, false);
    // The tool in hand would show through the tablet.
    panelState().active_Object = nullptr;
    for (int i = 0; i < object().childCount(); ++i)
        if (object().child(i)->activeSelf()) panelState().active_Object = object().child(i);
    setActive(panelState().active_Object, false);
}

void rayCastSript::btn_taskList() {
    setActive(panelState().TaskViewPort, !isActive(panelState().TaskViewPort));
    if (!tutorialState().isTutorialCompleted) {
        TutorialSkipped();
        tutorialState().isTutorialCompleted = true;
    }
    Heptic();
}

void rayCastSript::Exit() { openPanel(panelState().ExitConfoPanel, true); }

void rayCastSript::YesButton() {
    engine().get<PrefsStore>().save();
    engine().get<Services>().quit().request();
}

void rayCastSript::NoButton() {
    // Over the main menu the menu comes back by itself. Asked from the play screen (the HUD's
    // exit button), the HUD must come back too, or the player is left with no controls and no
    // way to reach them.
    if (isActive(panelState().MainMenu)) closePanel(panelState().ExitConfoPanel, {});
    else closePanel(panelState().ExitConfoPanel, playHud());
}

void rayCastSript::mainMenuButton() {
    Reset();
    openPanel(panelState().MainMenu, false);
    taskState().canShowGreetings = false;
    setActive(panelState().instructionPanel, false);
    setActive(lookState().actionCall_textPanel, false);
    if (Object* port = taskState().scrollView ? taskState().scrollView->child(task_list_layout::kViewport) : nullptr)
        port->setActive(false);
    // The tutorial's overlay and pointer belong to the play screen; PLAY brings the tutorial
    // back or skips it as its state says.
    setActive(tutorialState().skip_Tutorial, false);
    setActive(tutorialState().taskPointer, false);
    is_Casting = false;
    ads_Interstational();
}

void rayCastSript::ContinueButton() {
    ClickSound();
    // The e-mail being read decides the next house (e-mail k leads to house k + 1).
    Ref<Object> next = readEmailHouse();
    if (!next) {
        engine().log().warning("continue pressed with no e-mail open that leads to a house");
        return;
    }
    ChangeHouse(next);
    TutorialSkipped();
    setActive(panelState().instructionPanel, false);
    if (Object* port = taskState().scrollView ? taskState().scrollView->child(task_list_layout::kViewport) : nullptr)
        port->setActive(false);
}

void rayCastSript::Reset() {
    ClickSound();
    leaveHouse();
    Object* body = object().parent() ? object().parent()->parent() : nullptr;
    if (body) {
        if (auto* walker = body->getComponent<FirstPersonController>()) walker->setEnabled(false);
        body->transform().setPosition(lookState().OrgPosChar);
        body->transform().setEulerAngles(lookState().fps_Rot);
    }
    ClearTasks();
    if (mailState().emailScreen)
        for (int i = 0; i < mailState().emailScreen->childCount(); ++i)
            engine().destroy(*mailState().emailScreen->child(i));
    mailState().emails.clear();
    mailState().readEmail = -1;  // the inbox is gone, so no e-mail is being read
    if (mailState().currHouse) engine().destroy(*mailState().currHouse);
    is_Casting = true;
    mailState().emailGenerated = true;
}

void rayCastSript::RestrtPnlDelay() { ShowAllDone(); }

void rayCastSript::EscapeResponse() { backKey(false); }

void rayCastSript::PageBack() { backKey(true); }

void rayCastSript::backKey(bool askBeforeLeaving) {
    // The saves' card lies over everything: back closes it first (NO to a question).
    if (auto* saves = engine().findObjectOfType<SaveNotice>(); saves && saves->cardOpen()) {
        saves->CancelImport();
        return;
    }
    // A house is half built behind the loading screen: nothing to pause or leave yet.
    if (isActive(panelState().LoadingScreen)) return;
    const auto feature = std::find_if(panelState().featurePanels.begin(), panelState().featurePanels.end(),
                                      [](const PanelState::FeaturePanel& f) { return isActive(f.panel); });
    if (isActive(panelState().RestartPnl)) RestartLater();
    else if (feature != panelState().featurePanels.end() && feature->owner) feature->owner->sendMessage(feature->back);
    else if (isActive(shopState().BucketPurchaseConfirmation)) getBucket();
    else if (isActive(panelState().pauseScreenPanel))
        pauseResumeButton();  // NOLINT(bugprone-branch-clone): the play screen resumes the same way
    else if (isActive(panelState().settingsPanel)) settingsBtn();
    else if (isActive(panelState().tabScreeenPanel)) tabBtn();
    else if (isActive(mailState().openedEmailPanel)) openEmail();
    else if (isActive(mailState().emailpanel)) openEmails();
    else if (isActive(panelState().achievementsPanel)) openAchievements();
    else if (isActive(panelState().ExitConfoPanel)) NoButton();
    else if (isActive(mailState().houseCleanedPanel)) HideHouseCleaned();
    // The shop opened over the main menu leaves the menu active under it; back closes the shop
    // before it would ask about quitting.
    else if (isActive(shopState().purchasingPanel)) Shop();
    else if (isActive(adState().moreGamesPanel)) MoreGames();
    // The rate prompt is never hidden, only shrunk: back closes it as its close button does.
    else if (Object* rate = tutorialState().ratePanel.get();
             rate && rate->activeInHierarchy() && rate->transform().localScale().x > 0.5f)
        HideRatePanel();
    else if (isActive(panelState().MainMenu)) openPanel(panelState().ExitConfoPanel, true);
    // The wiping view closes (a window finishing takes its second on its own).
    else if (activityState().wipedWindow_) CloseWipeView();
    // A piece in the middle of a move goes back where it stood, as CANCEL does: the pad and the
    // keys have no focus on that button while the piece moves.
    else if (GlobalValues::cloneobject) RevertObject();
    // In plain play the browser's back gesture would leave the page: the game asks first.
    // A bucket waiting to be placed hides the tool bar; back pauses as in plain play, and the
    // pause sets the bucket down.
    else if ((isActive(lookState().toolsPanel) || placingBucket(*this)) && askBeforeLeaving) Exit();
    else if (isActive(lookState().toolsPanel) || placingBucket(*this)) pauseResumeButton();
}

void rayCastSript::Toggle_Sound() {
    panelState().Sound = !panelState().Sound;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(pref::kSound, panelState().Sound ? 1 : 0);
    prefs.save();
    if (Object* body = object().parent() ? object().parent()->parent() : nullptr)
        if (auto* source = body->getComponent<AudioSource>()) source->setEnabled(panelState().Sound);
    ClickSound();
}

void rayCastSript::Toggle_Music() {
    panelState().Music = !panelState().Music;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(pref::kMusic, panelState().Music ? 1 : 0);
    prefs.save();
    if (panelState().MusicAudio) panelState().MusicAudio->setEnabled(panelState().Music);
    ClickSound();
}

void rayCastSript::Toggle_Heptic() {
    panelState().Vibrate = !panelState().Vibrate;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(pref::kVibrate, panelState().Vibrate ? 1 : 0);
    prefs.save();
    ClickSound();
}

void rayCastSript::Restart() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    // A fresh start never takes back what was paid for or chosen: only what was stored comes
    // back (a setting never written keeps the scene's default), the rest starts over.
    std::vector<std::pair<std::string, PrefValue>> kept;
    for (const std::string& key : prefs.keys())
        if (keptOnStartOver(key))
            if (auto v = prefs.value(key)) kept.emplace_back(key, *v);
    prefs.deleteAll();
    GlobalValues::isGameRestart = true;
    prefs.setInt(pref::kTutorial, 2);
    for (const auto& [key, v] : kept) {
        if (const auto* i = std::get_if<std::int32_t>(&v)) prefs.setInt(key, *i);
        else if (const auto* f = std::get_if<float>(&v)) prefs.setFloat(key, *f);
        else prefs.setString(key, std::get<std::string>(v));
    }
    prefs.save();
    engine().loadScene("SampleScene");
    if (lookState().text) {
        lookState().text->object().setActive(true);
        lookState().text->text.clear();
    }
}

}  // namespace rv::game
