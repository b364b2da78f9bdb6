#pragma once
// The layer table: fixed numbers, masks built from names.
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
    static constexpr int Objects = 8;
    static constexpr int Bucket = 9;
    static constexpr int Player = 10;
    static constexpr int Walls = 11;
    static constexpr int Floor = 12;
    static constexpr int Furniture = 13;
    static constexpr int Count = 32;

    // -1 for an unknown name.
    static int toNumber(std::string_view name);
    // "" for a number with no name.
    static std::string toName(int layer);
    static int mask(std::initializer_list<std::string_view> names);
    static constexpr int everything() { return ~0; }
};

}  // namespace rv
