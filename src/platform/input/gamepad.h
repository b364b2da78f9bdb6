#pragma once
// A game controller's buttons and axes, by the names SDL's game controller mapping gives them
// (a, b, x, y, back, start, leftshoulder ...), so any mapped pad reads the same.
#include <string_view>

namespace rv {

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftStick,
    RightStick,
    Count,
    Unknown = Count
};

// Sticks run from -1 to 1 (x to the right, y downward, as SDL reports them); triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count, Unknown = Count };

std::string_view padButtonName(PadButton b);
std::string_view padAxisName(PadAxis a);
// Case-insensitive; Unknown when nothing matches.
PadButton padButtonFromName(std::string_view name);
PadAxis padAxisFromName(std::string_view name);

// A stick this close to its rest reads 0 (worn sticks never quite centre); beyond it the value
// is rescaled so the smallest push past the dead zone starts from 0.
inline constexpr float kPadDeadZone = 0.2f;
float padDeadZone(float raw);

}  // namespace rv
