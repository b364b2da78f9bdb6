#include "app/demo.h"

#include <ostream>

#include "app/scenario/parser.h"

namespace rv::app {

std::string_view demoScenario() {
    return R"DEMO(# The game plays its own house by itself, as a new player would.
frames 2
screenshot "demo-01-start.png"
until count.name("Splash") == 0 2
wait 1.5
screenshot "demo-02-menu.png"
press Tutorial
wait 3
screenshot "demo-03-intro.png"
press play
wait 1.5
screenshot "demo-04-rate.png"
press HideRatePanel
wait 0.6
screenshot "demo-05-tutorial.png"
drag 640 360 760 380 20
wait 0.3
let jx obj("Joystick").x
let jy obj("Joystick").y
drag $jx $jy $jx ($jy + 80) 30
wait 0.3
press btn_taskList
wait 0.5
screenshot "demo-06-tasks.png"
press btn_taskList
wait 0.3
# Trash with the hands.
approach tag:"TRASH BAG" 1.3
frames 3
screenshot "demo-07-trash.png"
tap center
wait 1.3
# Dirt with the mop: open the picker, choose the mop.
press setHandActive
frames 2
press setMopActive
frames 2
approach tag:"mould" 1.3
frames 3
tap center
wait 0.6
screenshot "demo-08-mop.png"
wait 2.5
# A window with the hands.
press setMopActive
frames 2
press setHandActive
frames 2
approach tag:"dirtWindow" 1.3
frames 3
tap center
wait 0.5
screenshot "demo-09-window.png"
drag @type:WindowCleanerScript 320 620 960 620 320 560 960 560 320 500 960 500 320 440 960 440 320 380 960 380 320 320 960 320 320 260 960 260 320 200 960 200 320 140 960 140 320 100 960 100 200
wait 1.5
screenshot "demo-10-window-clean.png"
expect coins == 50
# A door.
approach tag:"Door" 1.6
frames 3
screenshot "demo-11-door.png"
tap center
wait 1.2
expect ctl.roomName.child(0).text == "Jrs Bedroom"
aim tag:"Door"
look 0 (player.yaw)
joystick 0 1 100
frames 10
look -12 (player.yaw + 60)
frames 3
expect ctl.roomName.child(0).text != "Jrs Bedroom"
screenshot "demo-12-next-room.png"
# Plaster: a bucket bought with coins, set down, the trowel loaded at it, a damaged wall mended.
approach tag:"DryWall" 1.8
frames 3
press setHandActive
frames 2
press setTrowlerActive
frames 2
screenshot "demo-13-wall.png"
press getBucket
frames 2
press BuyBucket
wait 1.5
tap center
frames 5
aim tag:"Bucket"
frames 3
expect prompt == "Click to get Plaster on Prowler"
tap center
wait 2.4
aim tag:"DryWall"
frames 3
expect prompt == "Click to apply the Plaster"
tap center
wait 0.6
screenshot "demo-14-plaster.png"
wait 2
expect ctl.taskDone == 4
expect ctl.trashBagScript_tasksDone contains "1"
# Pause and settings.
press pauseResumeButton
wait 0.6
screenshot "demo-15-pause.png"
press settingsBtn
wait 0.6
screenshot "demo-16-settings.png"
press settingsBtn
wait 0.3
press pauseResumeButton
wait 0.3
)DEMO";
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
