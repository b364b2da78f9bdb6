#pragma once
// The game's own facts, registered with the engine at start-up: its name, package, window
// title, folder name and layer names.
namespace rv {

// The game's layer numbers; the engine knows only its built-in ones.
struct GameLayers {
    static constexpr int Objects = 8;
    static constexpr int Bucket = 9;
    static constexpr int Player = 10;
    static constexpr int Walls = 11;
    static constexpr int Floor = 12;
    static constexpr int Furniture = 13;
};

namespace game {
// Safe to call more than once; the app calls it before anything starts.
void registerGameFacts();
}  // namespace game

}  // namespace rv
