#pragma once
// The settings panel's children as the controller reads them; the panel's builder places each
// one at its index (checked when the scene is built).
namespace rv::game::settings_layout {

// settingsPanel: the four switches in this order (the settings "ActionIndicator", "Sound",
// "Music", "Vibrate"), then the title, the close button and the look settings.
inline constexpr int kActionPrompts = 0;
inline constexpr int kSound = 1;
inline constexpr int kMusic = 2;
inline constexpr int kVibration = 3;
inline constexpr int kSwitchCount = 4;

// lookSpeedRow: the label, the value text, the stepped bar.
inline constexpr int kLookSpeedValue = 1;
inline constexpr int kLookSpeedBar = 2;
// The bar's steps: 25 to 300 percent in steps of 25.
inline constexpr int kLookSpeedSteps = 12;

}  // namespace rv::game::settings_layout
