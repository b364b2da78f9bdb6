#pragma once
// The game's own facts, registered with the engine at start-up: its name, package, window
// title, folder name and layer names (tags.h lists the layers).
#include "game/core/tags.h"

namespace rv::game {

// Safe to call more than once; the app calls it before anything starts.
void registerGameFacts();

}  // namespace rv::game
