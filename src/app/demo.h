#pragma once
// The built-in demo: a scenario the game plays by itself, leaving pictures on the way.
#include <iosfwd>
#include <string_view>

#include "app/scenario/runner.h"

namespace rv::app {

std::string_view demoScenario();
RunOutcome runDemo(ScenarioHost& host, std::ostream& out, std::ostream& err);

}  // namespace rv::app
