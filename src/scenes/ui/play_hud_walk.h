#pragma once
// The walking controls of the play screen: the look field over the whole screen and the
// on-screen joystick at the bottom left.
#include "game/player/player_rig.h"

namespace rv::scenes {

struct PlayHud {
    Object* canvas = nullptr;
    Object* touchFieldPanel = nullptr;
    Object* joyStickPanel = nullptr;
};

PlayHud buildWalkControls(Engine& engine, const game::PlayerRig& rig);

}  // namespace rv::scenes
