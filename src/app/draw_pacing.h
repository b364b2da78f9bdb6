#pragma once
// When the windowed game draws. The renderer skips frames that would show what is already
// on the screen; this adds what only the window knows: a picture lost to an expose, a resize
// or a return to the front is drawn again, nothing is drawn while the window is hidden or
// minimised, and a screen that animates on its own while nobody touches the game (the main
// menu's loops) is drawn at a low rate once the player has been away for a while. The game
// runs on at its full rate throughout; only drawing slows.
#include <chrono>

#include <SDL.h>

namespace rv {
class RenderSystem;
}

namespace rv::app {

class DrawPacing {
public:
    using Clock = std::chrono::steady_clock;
    // After this long without input, changed frames draw at most every idleDrawInterval.
    static constexpr double kIdleAfterSeconds = 8.0;
    static constexpr double kIdleDrawInterval = 0.5;

    DrawPacing(RenderSystem& render, Clock::time_point now);
    // Every event the window hands over.
    void event(const SDL_Event& e, Clock::time_point now);
    // Once a frame, before the engine's frame: windowFlags are SDL's flags of the window;
    // watched: something plays that is watched without input (an ad), so it keeps its rate.
    void beforeFrame(Uint32 windowFlags, Clock::time_point now, bool watched = false);
    bool idle() const { return idle_; }

private:
    RenderSystem& render_;
    Clock::time_point lastInput_;
    bool idle_ = false;
};

}  // namespace rv::app
