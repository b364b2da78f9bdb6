#pragma once
// The layer table: fixed numbers, masks built from names. The engine names its built-in
// layers; the game names its own at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace rv {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Count = 32;

    // Names a layer (0 to Count - 1); a number or a name given again takes the new pairing.
    // False for a number out of range or an empty name.
    static bool define(std::string_view name, int layer);
    // -1 for an unknown name.
    static int toNumber(std::string_view name);
    // "" for a number with no name.
    static std::string toName(int layer);
    static int mask(std::initializer_list<std::string_view> names);
    static constexpr int everything() { return ~0; }
};

}  // namespace rv
