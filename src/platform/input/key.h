#pragma once
// Keyboard keys by position (the US layout's names), so W A S D stay where the fingers expect
// them on any layout. Escape also stands for the Android back key.
#include <string_view>

namespace rv {

enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "Escape", "LeftShift", "W", "UpArrow", "F11" ...; Unknown gives "Unknown".
std::string_view keyName(Key k);
// Case-insensitive; also takes "Back" (Escape), "Enter" (Return), "Shift" (LeftShift),
// "Up"/"Down"/"Left"/"Right" and single digits. Unknown when nothing matches.
Key keyFromName(std::string_view name);

}  // namespace rv
