#pragma once
// A sound effect from the camera's audio source (the picks, the win sound), when the stored
// "Sound" setting is on.
#include <string>

namespace rv::game {

class PlayParts;

void playCameraSound(const PlayParts& c, const std::string& clip);
// The sound of an action (mopping, wiping, plastering, coins) on the camera's audio source as
// a one-shot, so it neither cuts nor is cut by the clicks and picks; "Sound" gates it too.
void playActionSound(const PlayParts& c, const std::string& clip);

}  // namespace rv::game
