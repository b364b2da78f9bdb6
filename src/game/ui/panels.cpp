// In-game panels: opening one hides the play HUD behind an overlay and stops the look ray;
// closing shows what the caller asks for again. Pause, settings, the tablet, the exit
// question and the way back to the main menu are built on these two.
#include <string>
#include <vector>

#include "game/core/global_values.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/player/first_person_controller.h"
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
    return {exitButton,    joyStickPanel, scrollView, toolsPanel, touchFieldPanel, actionCall_textPanel,
            tabButton,     parentOf(Cash), roomName};
}

void rayCastSript::openPanel(Ref<Object> _panel, bool canAnimate) {
    ClickSound();
    for (const Ref<Object>& o : {joyStickPanel, toolsPanel, Ref<Object>(parentOf(Cash)), scrollView,
                                 actionCall_textPanel, exitButton, touchFieldPanel, settingsPanel, pauseScreenPanel,
                                 tabScreeenPanel, tabButton, roomName, emailpanel})
        setActive(o, false);
    // A panel put over the restart offer puts it off (the tablet offers the restart again).
    if (_panel != RestartPnl) setActive(RestartPnl, false);
    is_Casting = false;
    // The menu opened over itself (leaving a house that was just left) keeps its buttons.
    showMenuChildren(MainMenu, _panel == MainMenu);
    setActive(_panel, true);
    // The menu is a full screen of its own; a dimming layer over it would also take its taps.
    setActive(BackgroundOverlay, _panel != MainMenu);
    // Without a tween facility the panel would stay at scale 0, so it then just appears.
    if (canAnimate && _panel && engine().find<Tween>()) {
        _panel->transform().setLocalScale(glm::vec3(0.f));
        tween::scaleTo(*_panel, tween::args("scale", glm::vec3(1.f), "time", 0.5f, "easetype", "spring"));
    }
}

void rayCastSript::closePanel(Ref<Object> _panel, const std::vector<Ref<Object>>& objects) {
    ClickSound();
    setActive(_panel, false);
    for (const Ref<Object>& o : objects) setActive(o, true);
    setActive(actionCall_textPanel, actionIndicator);
    // Back from the settings or the shop to the pause panel, the dim stays behind it.
    setActive(BackgroundOverlay, isActive(pauseScreenPanel));
    showMenuChildren(MainMenu, true);
    if (isActive(toolsPanel)) is_Casting = true;
}

void rayCastSript::pauseResumeButton() {
    ClickSound();
    if (!isActive(pauseScreenPanel)) {
        openPanel(pauseScreenPanel, true);
        return;
    }
    ads_Interstational();
    closePanel(pauseScreenPanel, playHud());
}

void rayCastSript::settingsBtn() {
    ClickSound();
    if (isActive(settingsPanel)) {
        closePanel(settingsPanel, {prevScreen});
        return;
    }
    if (isActive(MainMenu)) prevScreen = MainMenu;
    else if (isActive(pauseScreenPanel)) prevScreen = pauseScreenPanel;
    openPanel(settingsPanel, true);
}

void rayCastSript::tabBtn() {
    ClickSound();
    if (isActive(tabScreeenPanel)) {
        std::vector<Ref<Object>> back = playHud();
        back.push_back(active_Object);
        closePanel(tabScreeenPanel, back);
        return;
    }
    if (isEmailcame) {
        if (Object* icon = tabScreeenPanel ? tabScreeenPanel->child(1) : nullptr)
            tween::scaleTo(*icon, tween::args("scale", glm::vec3(1.1f), "time", 1.f, "easetype", "linear", "looptype",
                                              "pingPong"));
        isEmailcame = false;
    }
    // The new-mail marker of the button that was pressed; with nothing selected (a call by
    // name) that is the tablet button's own.
    auto* events = engine().find<EventSystem>();
    Object* pressed = events && events->selectedObject() ? events->selectedObject() : tabButton.get();
    if (Object* marker = pressed ? pressed->child(1) : nullptr) marker->setActive(false);
    openPanel(tabScreeenPanel, true);
    setActive(startOverButton, allHousesFinished());
    setActive(startOverQuestion, false);
    // The tool in hand would show through the tablet.
    active_Object = nullptr;
    for (int i = 0; i < object().childCount(); ++i)
        if (object().child(i)->activeSelf()) active_Object = object().child(i);
    setActive(active_Object, false);
}

void rayCastSript::btn_taskList() {
    setActive(TaskViewPort, !isActive(TaskViewPort));
    if (!isTutorialCompleted) {
        TutorialSkipped();
        isTutorialCompleted = true;
    }
    Heptic();
}

void rayCastSript::Exit() { openPanel(ExitConfoPanel, true); }

void rayCastSript::YesButton() {
    engine().get<PrefsStore>().save();
    engine().get<Services>().quit().request();
}

void rayCastSript::NoButton() {
    // Over the main menu the menu comes back by itself. Asked from the play screen (the HUD's
    // exit button), the HUD must come back too, or the player is left with no controls and no
    // way to reach them.
    if (isActive(MainMenu)) closePanel(ExitConfoPanel, {});
    else closePanel(ExitConfoPanel, playHud());
}

void rayCastSript::mainMenuButton() {
    Reset();
    openPanel(MainMenu, false);
    canShowGreetings = false;
    setActive(instructionPanel, false);
    setActive(actionCall_textPanel, false);
    if (scrollView && scrollView->child(1)) scrollView->child(1)->setActive(false);
    // The tutorial's overlay and pointer belong to the play screen; PLAY brings the tutorial
    // back or skips it as its state says.
    setActive(skip_Tutorial, false);
    setActive(taskPointer, false);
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
    setActive(instructionPanel, false);
    if (scrollView && scrollView->child(1)) scrollView->child(1)->setActive(false);
}

void rayCastSript::Reset() {
    ClickSound();
    leaveHouse();
    Object* body = object().parent() ? object().parent()->parent() : nullptr;
    if (body) {
        if (auto* walker = body->getComponent<FirstPersonController>()) walker->setEnabled(false);
        body->transform().setPosition(OrgPosChar);
        body->transform().setEulerAngles(fps_Rot);
    }
    ClearTasks();
    if (emailScreen)
        for (int i = 0; i < emailScreen->childCount(); ++i) engine().destroy(*emailScreen->child(i));
    emails.clear();
    readEmail = -1;  // the inbox is gone, so no e-mail is being read
    if (currHouse) engine().destroy(*currHouse);
    is_Casting = true;
    emailGenerated = true;
}

void rayCastSript::RestrtPnlDelay() { setActive(RestartPnl, true); }

void rayCastSript::EscapeResponse() {
    // A house is half built behind the loading screen: nothing to pause or leave yet.
    if (isActive(LoadingScreen)) return;
    if (isActive(RestartPnl)) RestartLater();
    else if (isActive(BucketPurchaseConfirmation)) getBucket();
    else if (isActive(pauseScreenPanel)) pauseResumeButton();
    else if (isActive(settingsPanel)) settingsBtn();
    else if (isActive(tabScreeenPanel)) tabBtn();
    else if (isActive(openedEmailPanel)) openEmail();
    else if (isActive(emailpanel)) openEmails();
    else if (isActive(ExitConfoPanel)) NoButton();
    else if (isActive(houseCleanedPanel)) HideHouseCleaned();
    // The shop opened over the main menu leaves the menu active under it; back closes the shop
    // before it would ask about quitting.
    else if (isActive(purchasingPanel)) Shop();
    else if (isActive(moreGamesPanel)) MoreGames();
    else if (isActive(MainMenu)) openPanel(ExitConfoPanel, true);
    else if (isActive(toolsPanel)) pauseResumeButton();
}

void rayCastSript::Toggle_Sound() {
    Sound = !Sound;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt("Sound", Sound ? 1 : 0);
    prefs.save();
    if (Object* body = object().parent() ? object().parent()->parent() : nullptr)
        if (auto* source = body->getComponent<AudioSource>()) source->setEnabled(Sound);
    ClickSound();
}

void rayCastSript::Toggle_Music() {
    Music = !Music;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt("Music", Music ? 1 : 0);
    prefs.save();
    if (MusicAudio) MusicAudio->setEnabled(Music);
    ClickSound();
}

void rayCastSript::Toggle_Heptic() {
    Vibrate = !Vibrate;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt("Vibrate", Vibrate ? 1 : 0);
    prefs.save();
    ClickSound();
}

void rayCastSript::Restart() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    // Only what was stored comes back: a setting never written keeps the scene's default
    // after the restart instead of turning into a stored "off".
    struct Kept {
        const char* key;
        bool had;
        int value;
    };
    Kept kept[] = {{"Sound", false, 0}, {"Music", false, 0}, {"Amount", false, 0}};
    for (Kept& k : kept) {
        k.had = prefs.hasKey(k.key);
        k.value = prefs.getInt(k.key, 0);
    }
    prefs.deleteAll();
    GlobalValues::isGameRestart = true;
    prefs.setInt("Tutorial", 2);
    for (const Kept& k : kept)
        if (k.had) prefs.setInt(k.key, k.value);
    engine().loadScene("SampleScene");
    if (text) {
        text->object().setActive(true);
        text->text.clear();
    }
}

}  // namespace rv::game
