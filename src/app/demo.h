#pragma once
// The built-in demo: the game plays its own house by itself, leaving pictures on the way. It
// plays whatever the house rolled (a kind of work the house lacks is passed over) and its
// gestures follow the screen it runs on.
#include <iosfwd>
#include <string>

#include "app/scenario/runner.h"

namespace rv::app {

// The whole demo as one scenario for a screen of that size, every part included.
std::string demoScenario(ScreenSize size);
RunOutcome runDemo(ScenarioHost& host, std::ostream& out, std::ostream& err);

}  // namespace rv::app
