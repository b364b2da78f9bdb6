/*
 * Registers the controller's panel fields and operations under text names. A field is reached in
 * two steps: the panelState accessor gives the struct, and the member pointer picks the field
 * inside it. Operations are bound directly to controller methods. Callers by name depend on the
 * strings, so renaming a member and changing its string are separate decisions.
 */
#include "game/core/ray_cast_sript.h"
#include "game/ui/panel_state.h"

namespace rv::game {

// The settings, the panels and screens, the loading screen and the restart offer: fields by name, operations by name.
void rayCastSript::describePanels(TypeBuilder<rayCastSript>& b) {
    b.field("actionIndicator", &rayCastSript::panelState, &PanelState::actionIndicator);
    // Sound, Music and Vibrate are flipped and stored by the Toggle_ operations below.
    b.field("Sound", &rayCastSript::panelState, &PanelState::Sound);
    b.field("Music", &rayCastSript::panelState, &PanelState::Music);
    b.field("Vibrate", &rayCastSript::panelState, &PanelState::Vibrate);
    b.field("LoadingScreen", &rayCastSript::panelState, &PanelState::LoadingScreen);
    b.field("loader", &rayCastSript::panelState, &PanelState::loader);
    b.field("loaderTxtInChildren", &rayCastSript::panelState, &PanelState::loaderTxtInChildren);
    b.field("loaderFill", &rayCastSript::panelState, &PanelState::loaderFill);
    b.field("MainMenu", &rayCastSript::panelState, &PanelState::MainMenu);
    b.field("BackgroundOverlay", &rayCastSript::panelState, &PanelState::BackgroundOverlay);
    b.field("touchFieldPanel", &rayCastSript::panelState, &PanelState::touchFieldPanel);
    b.field("joyStickPanel", &rayCastSript::panelState, &PanelState::joyStickPanel);
    b.field("pauseScreenPanel", &rayCastSript::panelState, &PanelState::pauseScreenPanel);
    b.field("settingsPanel", &rayCastSript::panelState, &PanelState::settingsPanel);
    // Spelled with three e's in the string too; a lookup by name has to match it.
    b.field("tabScreeenPanel", &rayCastSript::panelState, &PanelState::tabScreeenPanel);
    b.field("tabButton", &rayCastSript::panelState, &PanelState::tabButton);
    b.field("exitButton", &rayCastSript::panelState, &PanelState::exitButton);
    b.field("ExitConfoPanel", &rayCastSript::panelState, &PanelState::ExitConfoPanel);
    b.field("instructionPanel", &rayCastSript::panelState, &PanelState::instructionPanel);
    b.field("TaskViewPort", &rayCastSript::panelState, &PanelState::TaskViewPort);
    b.field("RestartPnl", &rayCastSript::panelState, &PanelState::RestartPnl);
    b.field("topPanel", &rayCastSript::panelState, &PanelState::topPanel);
    b.field("roomName", &rayCastSript::panelState, &PanelState::roomName);
    // settingsBtn notes here the main menu or the pause panel, whichever is active, and shows it
    // again on closing.
    b.field("prevScreen", &rayCastSript::panelState, &PanelState::prevScreen);
    // tabBtn puts the tool it hides here, so that closing the tablet brings it back.
    b.field("active_Object", &rayCastSript::panelState, &PanelState::active_Object);
    b.field("lookSpeedRow", &rayCastSript::panelState, &PanelState::lookSpeedRow);
    b.field("invertLookToggle", &rayCastSript::panelState, &PanelState::invertLookToggle);
    b.field("MusicAudio", &rayCastSript::panelState, &PanelState::MusicAudio);
    b.field("startOverButton", &rayCastSript::panelState, &PanelState::startOverButton);
    b.field("startOverQuestion", &rayCastSript::panelState, &PanelState::startOverQuestion);
    // This and the next two are toggles: they close their panel when it is active and open it
    // otherwise.
    b.op("pauseResumeButton", &rayCastSript::pauseResumeButton);
    b.op("settingsBtn", &rayCastSript::settingsBtn);
    b.op("tabBtn", &rayCastSript::tabBtn);
    b.op("btn_taskList", &rayCastSript::btn_taskList);
    b.op("Exit", &rayCastSript::Exit);
    b.op("YesButton", &rayCastSript::YesButton);
    b.op("NoButton", &rayCastSript::NoButton);
    b.op("mainMenuButton", &rayCastSript::mainMenuButton);
    b.op("ContinueButton", &rayCastSript::ContinueButton);
    // Reset clears the house, tasks and inbox within the running scene; Restart deletes the prefs,
    // writes the kept ones back and loads the scene again.
    b.op("Reset", &rayCastSript::Reset);
    b.op("Restart", &rayCastSript::Restart);
    // Does nothing but call ShowAllDone.
    b.op("RestrtPnlDelay", &rayCastSript::RestrtPnlDelay);
    // Shares backKey with PageBack; they part only in plain play, where this one pauses and
    // PageBack asks about leaving.
    b.op("EscapeResponse", &rayCastSript::EscapeResponse);
    b.op("PageBack", &rayCastSript::PageBack);
    b.op("Toggle_Sound", &rayCastSript::Toggle_Sound);
    b.op("Toggle_Music", &rayCastSript::Toggle_Music);
    b.op("Toggle_Heptic", &rayCastSript::Toggle_Heptic);
    b.op("ClickSound", &rayCastSript::ClickSound);
    b.op("Heptic", &rayCastSript::Heptic);
    // showToast and showNotice schedule these hides, and a newer message cancels the one still
    // due.
    b.op("HideToast", &rayCastSript::HideToast);
    b.op("HideNotice", &rayCastSript::HideNotice);
    // Takes the bar's position, clamped to 0 to 1, not a percentage: position 0 is step 0 and
    // stores 25.
    b.op("SetLookSpeed", &rayCastSript::SetLookSpeed);
    b.op("SetInvertLook", &rayCastSript::SetInvertLook);
    b.op("loadingTxtUpdate", &rayCastSript::loadingTxtUpdate);
    b.op("RestartLater", &rayCastSript::RestartLater);
    b.op("ShowAllDone", &rayCastSript::ShowAllDone);
    b.op("StartOver", &rayCastSript::StartOver);
}

}  // namespace rv::game
