#pragma once
// The player rig's camera children as the game reads them: the rig builder and the tool models
// place them at these indices.
namespace rv::game::rig_layout {

// The main camera: the slot the play controller sits on, the greeting confetti.
inline constexpr int kControllerSlot = 0;
inline constexpr int kGreetingEffect = 1;

}  // namespace rv::game::rig_layout
