#pragma once
// The play scene's parts that make the work feel like work and reward it: the tablet's awards
// screen with its app, the toast of a new award, and the effects of the four kinds of work.
#include <glm/fwd.hpp>

namespace rv {
class Engine;
class Object;
}  // namespace rv

namespace rv::game {
class rayCastSript;
class WindowScratchCard;
}  // namespace rv::game

namespace rv::scenes {

// The awards app on the tablet's home screen, the awards screen on the panel canvas and the
// toast on a canvas of its own over everything.
void buildAchievements(Engine& engine, Object& panelCanvas, game::rayCastSript& c);

// What the sponge leaves on the pane of a wiping view (the pane's size in canvas units).
void attachWipeTrail(Engine& engine, Object& pane, game::WindowScratchCard& card, glm::vec2 paneSize);

// The effects of the mop, the trowel and the thrown bags (they live beside the controller).
void buildWorkEffects(Engine& engine, game::rayCastSript& c);

}  // namespace rv::scenes
