#pragma once
// The game's scenes in build order: the start scene (0) and the play scene "SampleScene" (1).
#include <string>

namespace rv {
class Engine;
}

namespace rv::scenes {

// Registers every scene; false with the reason when game data (the house files) is missing
// or wrong, so the game refuses to start instead of running with half a house.
bool registerScenes(Engine& engine, std::string* error);

void buildStartScene(Engine& engine);

}  // namespace rv::scenes
