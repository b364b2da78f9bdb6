#include "app/demo.h"

#include "app/scenario/parser.h"

namespace rv::app {

std::string_view demoScenario() {
    return R"(# The game plays its own house by itself.
frames 2
screenshot "demo-1-start.png"
until time > 0.4
frames 30
screenshot "demo-2-house.png"
joystick 0 1 90
screenshot "demo-3-walked.png"
look 10 90
frames 20
screenshot "demo-4-looked.png"
)";
}

RunOutcome runDemo(ScenarioHost& host, std::ostream& out, std::ostream& err) {
    ParsedScenario parsed = parseScenario(demoScenario(), "demo");
    if (!parsed.ok()) {
        RunOutcome bad;
        bad.status = 2;
        for (auto& e : parsed.errors) err << e << "\n";
        return bad;
    }
    ScenarioRunner runner(host, out, err);
    return runner.run(parsed.scenario);
}

}  // namespace rv::app
