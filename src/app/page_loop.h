#pragma once
// In a browser the page drives the frames: the game's frame runs from the page's animation
// callback instead of a blocking loop.
namespace rv::app {
class Runtime;

// Hands the frames to the page and does not return to the caller (main's stack is left behind,
// the runtime lives on for as long as the page).
int runInPage(Runtime& rt);
}  // namespace rv::app
