#pragma once
// A sound effect from the camera's audio source (the picks, the win sound), when the stored
// "Sound" setting is on.
#include <string>

namespace rv::game {

class rayCastSript;

void playCameraSound(rayCastSript& c, const std::string& clip);

}  // namespace rv::game
