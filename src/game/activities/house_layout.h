#pragma once
// The house template's children as the game reads them; the house builder places each one at
// its index (checked when the house is built).
namespace rv::game::house_layout {

// The house root: the spawn point first, then the rooms and the garden.
inline constexpr int kSpawnPoint = 0;

// A door frame: the leaf; the leaf: its handle.
inline constexpr int kDoorLeaf = 0;
inline constexpr int kDoorHandle = 0;

// A dirty window: the wiping view and the sponge (filled in by the game), the grime seen from
// outside, the grime seen from the room (hidden while the wiping view shows its own).
inline constexpr int kWipeView = 0;
inline constexpr int kCleaner = 1;
inline constexpr int kGrimeOutside = 2;
inline constexpr int kGrime = 3;

// The sponge of the wiping view (it carries the window cleaner): the drag hint.
inline constexpr int kSpongeDragHint = 0;

}  // namespace rv::game::house_layout
