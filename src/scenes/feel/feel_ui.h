#pragma once
// The play scene's parts that make the work feel like work and reward it: the tablet's awards
// screen with its app, the toast of a new award, and the effects of the four kinds of work.
namespace rv {
class Engine;
class Object;
}  // namespace rv

namespace rv::game {
class rayCastSript;
}

namespace rv::scenes {

// The awards app on the tablet's home screen, the awards screen on the panel canvas and the
// toast on a canvas of its own over everything.
void buildAchievements(Engine& engine, Object& panelCanvas, game::rayCastSript& c);

// The effects of the mop, the trowel and the thrown bags (they live beside the controller).
void buildWorkEffects(Engine& engine, game::rayCastSript& c);

}  // namespace rv::scenes
