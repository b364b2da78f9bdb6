#include "app/demo.h"

#include "app/scenario/parser.h"

namespace rv::app {

std::string_view demoScenario() {
    return R"(# The game plays its own house by itself.
frames 2
screenshot "demo-1-start.png"
until count.name("Splash") == 0 2
frames 10
screenshot "demo-2-room.png"
look 0 (player.yaw + 180)
frames 2
joystick 0 1 40
screenshot "demo-3-walked.png"
approach tag:"TRASH BAG" 1.6
frames 3
screenshot "demo-4-trash.png"
approach tag:"mould" 1.6
frames 3
screenshot "demo-5-patch.png"
approach tag:"DryWall" 2
frames 3
screenshot "demo-6-wall.png"
approach tag:"Door" 2
frames 3
screenshot "demo-7-door.png"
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
