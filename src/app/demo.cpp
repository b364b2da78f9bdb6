#include "app/demo.h"

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include <glm/vec2.hpp>

#include "app/scenario/parser.h"
#include "platform/ui/canvas.h"

namespace rv::app {
namespace {

// One part of the demo. A part that names a tag plays only when the house rolled such an
// item; the others always play. Words in braces are filled in for the screen at hand.
struct Part {
    const char* name;
    const char* needsTag;  // empty: always
    bool work;             // finishing it is one more task done
    const char* text;
};

const Part kParts[] = {
    {"start", "", false, R"(# The game plays its own house by itself, as a new player would.
frames 2
screenshot "demo-01-start.png"
until count.name("Splash") == 0 2
wait 1.5
screenshot "demo-02-menu.png"
# The maker's other games, from the main menu.
press MoreGames
wait 0.6
screenshot "demo-02-more-games.png"
press MoreGames
wait 0.3
press Tutorial
wait 3
screenshot "demo-03-intro.png"
press play
wait 1.5
screenshot "demo-04-tutorial.png"
drag center {lookX} {lookY} 20
wait 0.3
let jx obj("Joystick").x
let jy obj("Joystick").y
drag $jx $jy $jx ($jy + {joyDrag}) 30
wait 0.3
press btn_taskList
wait 0.5
screenshot "demo-05-tasks.png"
press btn_taskList
wait 0.3
)"},
    {"trash", "TRASH BAG", true, R"(# Trash with the hands.
approach tag:"TRASH BAG" 1.3
frames 3
screenshot "demo-06-trash.png"
tap center
wait 1.3
)"},
    {"dirt", "mould", true, R"(# Dirt with the mop: open the picker, choose the mop.
press setHandActive
frames 2
press setMopActive
frames 2
approach tag:"mould" 1.3
frames 3
tap center
wait 0.6
screenshot "demo-07-mop.png"
wait 2.5
press setMopActive
frames 2
press setHandActive
frames 2
)"},
    {"window", "dirtWindow", true, R"(# A window with the hands.
approach tag:"dirtWindow" 1.3
frames 3
tap center
wait 0.5
screenshot "demo-08-window.png"
drag @type:WindowCleanerScript {wipePath} 240
wait 1.5
screenshot "demo-09-window-clean.png"
)"},
    {"door", "Door", false, R"(# A door, and through it into the next room.
approach tag:"Door" 1.6
frames 3
screenshot "demo-10-door.png"
expect prompt contains "Door"
let room0 ctl.roomName.child(0).text
tap center
wait 1.2
aim tag:"Door"
look 0 (player.yaw)
joystick 0 1 100
frames 10
look -12 (player.yaw + 60)
frames 3
expect ctl.roomName.child(0).text != $room0
screenshot "demo-11-next-room.png"
)"},
    {"plaster", "DryWall", true,
     R"(# Plaster: a bucket bought with coins, set down, the trowel loaded at it, a damaged wall mended.
approach tag:"DryWall" 1.8
frames 3
press setHandActive
frames 2
press setTrowlerActive
frames 2
screenshot "demo-12-wall.png"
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
screenshot "demo-13-plaster.png"
wait 2
)"},
    {"pause", "", false, R"(# Pause and settings.
expect ctl.taskDone == {done}
expect coins == {coins}
press pauseResumeButton
wait 0.6
screenshot "demo-14-pause.png"
press settingsBtn
wait 0.6
screenshot "demo-15-settings.png"
press settingsBtn
wait 0.3
# A picture of the house shared from the pause panel.
press ShareScreenshotWithText
until shares.count == 1 2
wait 0.3
expect shares.last.subject == "Renovara 3D"
screenshot "demo-16-share.png"
press pauseResumeButton
wait 0.3
)"},
};

// After a piece of work: a room finished by it shows its before and after a moment later,
// which the player looks at and continues from (nothing happens when no card came).
const char* const kAfterWork = R"(wait 1.8
send "RoomReveal" ContinueReveal
frames 2
)";

std::string fill(std::string text, const std::map<std::string, std::string>& words) {
    for (const auto& [word, value] : words) {
        const std::string key = "{" + word + "}";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

std::string num(float v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}

// A zigzag over the largest pane the wiping view shows, in screen pixels.
std::string wipePath(glm::vec2 screen) {
    const CanvasScaler scaler;
    const float scale = scaler.scaleFactorFor(screen);
    const glm::vec2 mid = screen * 0.5f;
    const glm::vec2 half = glm::vec2(700.f, 390.f) * scale;
    constexpr int kRows = 11;
    std::string path;
    for (int r = 0; r < kRows; ++r) {
        const float y = mid.y + half.y - 2.f * half.y * static_cast<float>(r) / (kRows - 1);
        const float from = r % 2 ? mid.x + half.x : mid.x - half.x, to = r % 2 ? mid.x - half.x : mid.x + half.x;
        path += num(from) + " " + num(y) + " " + num(to) + " " + num(y) + " ";
    }
    path.pop_back();
    return path;
}

// One part's text for this screen; `done` counts the work parts played before it, which have
// paid 10 coins each on top of `coins` (the balance after the start, less what was spent).
std::string partText(const Part& part, ScreenSize size, int done, int coins) {
    const glm::vec2 screen(static_cast<float>(size.width), static_cast<float>(size.height));
    const std::map<std::string, std::string> words = {
        {"lookX", num(screen.x * 0.5f + screen.y * 0.17f)},
        {"lookY", num(screen.y * 0.53f)},
        {"joyDrag", num(std::max(80.f, screen.y * 0.11f))},
        {"wipePath", wipePath(screen)},
        {"done", std::to_string(done)},
        {"coins", std::to_string(coins + 10 * done)},
    };
    return fill(part.text, words);
}

}  // namespace

std::string demoScenario(ScreenSize size) {
    std::string text;
    int done = 0;
    for (const Part& part : kParts) {
        text += partText(part, size, done, 20);
        if (part.work) text += kAfterWork;
        if (part.work) ++done;
    }
    return text;
}

RunOutcome runDemo(ScenarioHost& host, std::ostream& out, std::ostream& err) {
    ScenarioRunner runner(host, out, err);
    RunOutcome total;
    int done = 0, coins = 0;
    for (const Part& part : kParts) {
        // What the house rolled is known once it has loaded, after the first part.
        bool wanted = !*part.needsTag || host.countTag(part.needsTag) > 0;
        int price = 0;
        if (wanted && std::string_view(part.name) == "plaster") {
            // A bucket costs coins; without enough of them the wall waits.
            const Result<FieldRead> field = host.controllerField("bucketPrice");
            const Result<int> now = host.coins();
            if (field.ok() && field.value().value.isNumber()) price = static_cast<int>(field.value().value.number());
            if (now.ok() && now.value() < price) wanted = false;
        }
        if (!wanted) {
            out << "demo: nothing of the kind \"" << part.name << "\" in this house, going on\n";
            continue;
        }
        ParsedScenario parsed =
            parseScenario(partText(part, host.screenSize(), done, coins) + (part.work ? kAfterWork : ""),
                          std::string("demo-") + part.name);
        if (!parsed.ok()) {
            total.status = 2;
            for (auto& e : parsed.errors) err << e << "\n";
            return total;
        }
        const RunOutcome outcome = runner.run(parsed.scenario);
        total.failedExpects += outcome.failedExpects;
        if (outcome.status == 2) {
            total.status = 2;
            total.error = outcome.error;
            return total;
        }
        if (outcome.status == 1) total.status = 1;
        if (part.work) ++done;
        coins -= price;
        if (std::string_view(part.name) == "start")
            if (const Result<int> now = host.coins(); now.ok()) coins = now.value();
    }
    return total;
}

}  // namespace rv::app
