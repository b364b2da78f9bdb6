#pragma once
// The pieces of the play scene's UI, each built by one file and each setting the controller's
// references to what it builds. buildPlayHud (play_hud.cpp) calls them in drawing order.
#include "platform/scene/engine.h"

namespace rv::game {
class PlayParts;
}

namespace rv::scenes::hud {

// The play screen, on the HUD canvas: crosshair, prompt, room banner, greeting.
void buildPlayScreen(Engine& engine, Object& canvas, const game::PlayParts& c);
// The top of the HUD: task list with its progress bar and pause button, room label, coin
// counter, tablet and exit buttons, the new-mail pointer (topPanel).
void buildTopBar(Engine& engine, Object& canvas, const game::PlayParts& c);
// The bottom right of the HUD: the tool picker, the bucket button, the hint images, the bucket question and
// the not-enough-coins popup, the furniture instruction panel.
void buildToolBar(Engine& engine, Object& canvas, const game::PlayParts& c);
// The panel canvas: overlay, pause, settings, exit and restart panels.
void buildPanels(Engine& engine, Object& canvas, const game::PlayParts& c);
// "House cleaned!", shown when a house's last job is done (on the panel canvas).
void buildHouseCleaned(Engine& engine, Object& canvas, const game::PlayParts& c);
// The tablet, its inbox with the row template, the opened e-mail.
void buildTablet(Engine& engine, Object& canvas, const game::PlayParts& c);
// The room reveal card and the house map (on the panel canvas), the map button beside the room
// label and the map app on the tablet. After the tablet and the top bar.
void buildReveal(Engine& engine, Object& canvas, const game::PlayParts& c);
// The loading screen, the top of the panel canvas.
void buildLoadingScreen(Engine& engine, Object& canvas, const game::PlayParts& c);
// The black bars above and below the UI's band on a portrait screen (a canvas of its own).
void buildLetterbox(Engine& engine);
// The key and pad focus frame, handed to the focus navigator.
void buildFocusRing(Engine& engine);
// The sign over a piece of furniture being moved (on the HUD canvas).
void buildPlacementMark(Engine& engine, Object& canvas);
// Play with a game controller, and its A on the action prompt.
void buildPadControls(Engine& engine, const game::PlayParts& c);
// The letters of the job e-mails, their sender pictures and the scene's audio sources.
void fillSceneData(Engine& engine, const game::PlayParts& c);

}  // namespace rv::scenes::hud
