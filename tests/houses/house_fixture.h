/*
 * Supplies one valid house as JSON text and a way to derive altered copies of it. kGoodHouse is
 * the baseline; patched parses that text afresh, applies a JSON Patch and returns the result as
 * text again, so it can go through the same house parser. Each call starts from the unchanged
 * baseline, so no change carries over from one case to the next. Patch paths reach array entries
 * by position, which makes the order of rooms and items part of what the tests depend on.
 */
#pragma once
// The smallest good house: a hall and a kitchen joined by a door, twelve work items. Broken
// variants are this house with a JSON Patch applied, so each case shows only its fault.
#include <string>

#include <nlohmann/json.hpp>

namespace house_test {

// The Hall spans x 0 to 5 and the Kitchen begins at x 5, so the Hall's east door, 1.0 to 1.9 along
// the wall, lies on the Kitchen's west wall too. TrashBag1 and Window1 occur in both rooms: names
// repeat across rooms but not within one.
inline const char* kGoodHouse = R"({
  "name": "Test House",
  "scheme": {
    "wall":    {"texture": "Textures/WallPaint", "colour": "#F0E0D0"},
    "floor":   {"texture": "Textures/FloorWood", "colour": "#FF8000"},
    "ceiling": {"colour": "#FFFFFF"},
    "door":    {"texture": "Textures/Wood", "colour": "#804020"},
    "trim": "#FFFFFF80"
  },
  "spawn": {"room": "Hall,20m", "position": [1.0, 2.5], "yaw": 90},
  "rooms": [
    {
      "name": "Hall", "size": "20m", "rect": [0, 0, 5, 4],
      "doors": [{"wall": "east", "offset": 1.0, "width": 0.9}],
      "windows": [{"name": "North", "wall": "north", "offset": 1.0, "width": 1.2, "sill": 0.9, "height": 1.2}],
      "furniture": [
        {"kind": "sofa",  "position": [2.5, 0.5], "size": [1.6, 0.8, 0.8], "colour": "#405060"},
        {"kind": "table", "position": [2.5, 2.0], "size": [0.8, 0.7, 0.8], "colour": "#806040", "movable": true},
        {"kind": "chair", "position": [3.6, 2.0], "yaw": 270, "size": [0.45, 0.9, 0.45], "colour": "#806040", "movable": true}
      ],
      "items": [
        {"kind": "trashBag",    "name": "TrashBag1", "position": [4.0, 3.0]},
        {"kind": "dirt",        "name": "Dirt1",     "position": [1.0, 1.2], "size": [0.6, 0.6], "alwaysOn": true},
        {"kind": "mould",       "name": "Mould1",    "wall": "west", "offset": 1.0, "width": 0.8, "bottom": 1.0, "height": 0.6},
        {"kind": "dirtyWindow", "name": "Window1",   "window": "North", "alwaysOn": true},
        {"kind": "damagedWall", "name": "DryWall1",  "wall": "south", "offset": 0.3, "width": 1.0, "bottom": 0.5, "height": 1.0},
        {"kind": "damagedWall", "name": "DryWall2",  "wall": "north", "offset": 3.0, "width": 1.0, "bottom": 0.4, "height": 1.2}
      ]
    },
    {
      "name": "Kitchen", "size": "12m", "rect": [5, 0, 3, 4],
      "floor": {"texture": "Textures/FloorTiles", "colour": "#FFFFFF"},
      "windows": [{"name": "Back", "wall": "north", "offset": 1.0, "width": 1.0, "sill": 1.0, "height": 1.0}],
      "furniture": [
        {"kind": "fridge", "position": [7.5, 3.5], "size": [0.7, 1.8, 0.7], "colour": "#E0E0E0"}
      ],
      "items": [
        {"kind": "trashBag",    "name": "TrashBag1", "position": [6.0, 1.0]},
        {"kind": "dirt",        "name": "Dirt2",     "position": [6.5, 2.5], "size": [0.5, 0.5]},
        {"kind": "mould",       "name": "Mould2",    "wall": "south", "offset": 1.0, "width": 0.6, "bottom": 0.2, "height": 0.5},
        {"kind": "dirtyWindow", "name": "Window1",   "window": "Back"},
        {"kind": "damagedWall", "name": "DryWall3",  "wall": "east", "offset": 1.0, "width": 1.0, "bottom": 0.3, "height": 1.0},
        {"kind": "trashBag",    "name": "TrashBag2", "position": [6.5, 3.3]}
      ]
    }
  ]
})";

// The good house with an RFC 6902 patch applied, e.g. [{"op":"remove","path":"/rooms/0/rect"}].
inline std::string patched(const std::string& patch) {
    // Malformed JSON, or an operation such as removing a path that is not there, throws here, so a
    // mistyped patch cannot pass as the good house.
    return nlohmann::json::parse(kGoodHouse).patch(nlohmann::json::parse(patch)).dump(2);
}

}  // namespace house_test
