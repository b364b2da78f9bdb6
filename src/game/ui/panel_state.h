#pragma once
// What the play controller keeps of its panels and screens: the settings, the menus, the pause,
// tablet and exit panels, the loading screen, the look settings and the start-over offer.
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace rv {
class Object;
class Text;
class AudioSource;
}  // namespace rv

namespace rv::game {

struct PanelState {
    // ---- settings ------------------------------------------------------------------------
    bool actionIndicator = false;
    bool Sound = false;
    bool Music = false;
    bool Vibrate = false;
    Ref<AudioSource> MusicAudio;

    // ---- panels and screens --------------------------------------------------------------
    Ref<Object> MainMenu, BackgroundOverlay, touchFieldPanel, joyStickPanel, pauseScreenPanel;
    Ref<Object> settingsPanel;  // its first children carry the four settings switches (settings_layout.h)
    Ref<Object> tabScreeenPanel, tabButton, exitButton, ExitConfoPanel, instructionPanel;
    Ref<Object> TaskViewPort, RestartPnl;
    std::vector<Ref<Object>> topPanel;
    Ref<Object> roomName;  // child 0 room name, child 1 its size
    Ref<Object> prevScreen;
    Ref<Object> active_Object;

    // ---- loading screen ------------------------------------------------------------------
    Ref<Object> LoadingScreen;  // holds the loading bar (loading_layout.h)
    Ref<Object> loader;
    Ref<Text> loaderTxtInChildren;
    float loaderFill = 0.f;

    // ---- look settings -------------------------------------------------------------------
    // lookSpeedRow: the value text and the stepped bar (settings_layout.h).
    Ref<Object> lookSpeedRow, invertLookToggle;

    // ---- panels of later features ---------------------------------------------------------
    // Every panel opened hides them; the back key sends the open one's owner its operation.
    struct FeaturePanel {
        Ref<Object> panel;
        Ref<Object> owner;
        std::string back;
    };
    std::vector<FeaturePanel> featurePanels;

    // ---- start over ----------------------------------------------------------------------
    // The tablet's start-over button (shown once every house is finished) and its question.
    Ref<Object> startOverButton, startOverQuestion;

    // The tablet's awards screen (feel/achievement_panel.cpp).
    Ref<Object> achievementsPanel;
};

}  // namespace rv::game
