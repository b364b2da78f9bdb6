#pragma once
// The play scene's whole UI: the HUD and every panel, text, button, toggle and template the
// play controller references, with its buttons bound to the controller's operations.
#include "game/player/player_rig.h"

namespace rv::game {
class PlayParts;
}

namespace rv::scenes {

// The HUD, the in-game panels and the task list (loading screen, look field, joystick, tool
// bar, prompt, hints, task list, banner, greeting, bucket question and popup, pause,
// settings, tablet, inbox, opened e-mail, exit, restart, instruction panel, top panel, room
// label). Sets the controller's references to them.
void buildPlayHud(Engine& engine, const game::PlayerRig& rig, const game::PlayParts& controller);

// The menus: main menu, tutorial intro and overlay, rate panel, shop, reward box and the
// watch-ad coins. Called after buildPlayHud.
void buildPlayMenus(Engine& engine, const game::PlayerRig& rig, const game::PlayParts& controller);

// The saves' word to the player: the lasting notice while progress is not being saved and the
// card about this start, over everything but the house ads; the settings panel's export and
// import buttons. Called after buildPlayHud.
void buildSaveNotice(Engine& engine, const game::PlayParts& controller);

// The held tool models under the controller (children 0 hands, 1 mop, 2 trowel, each with
// four looks), the plaster on the trowel and the cleaning particles.
void buildToolModels(Engine& engine, const game::PlayerRig& rig, const game::PlayParts& controller);

}  // namespace rv::scenes
