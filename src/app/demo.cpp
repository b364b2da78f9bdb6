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
// item, and one with a condition only when it holds (the demo plays from whatever the data
// folder holds: a new game, or one with the tutorial done and a house half cleaned); the others
// always play. Words in braces are filled in for the screen at hand.
struct Part {
    const char* name;
    const char* needsTag;  // empty: always
    bool work;             // finishing it is one more task done
    const char* text;
    const char* when = "";  // a scenario condition; empty: always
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
)"},
    // A first game starts with the tutorial's intro.
    {"intro", "", false, R"(until obj("Choices").scale > 0.99 5
screenshot "demo-03-intro.png"
press play
wait 1.5
)",
     R"(not pref.has("Tutorial") or pref.int("Tutorial") == 0)"},
    // A player who has done the tutorial may be asked for a rating first.
    {"rating", "", false, R"(press HideRatePanel
wait 0.6
)",
     R"(obj("ratePanel").scale > 0.5)"},
    {"look", "", false, R"(screenshot "demo-04-tutorial.png"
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
# A room finished by the patch shows its before and after over the tools first.
send "RoomReveal" ContinueReveal
frames 2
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
)"},
    // {room} and {doorway}: the room and the way to the door, kept when the door part ended.
    {"door-walk", "Door", false, R"(tap center
wait 1.2
aim tag:"Door"
look 0 (player.yaw)
joystick 0 1 100
frames 10
)"},
    // A door whose leaf opened toward the player stands in the way: back off, and through the
    // doorway the closed door filled.
    {"door-again", "Door", false, R"(joystick 0 -1 40
look 0 {doorway}
joystick 0 1 140
frames 10
)",
     R"(ctl.roomName.child(0).text == {room})"},
    {"next-room", "Door", false, R"(look -12 (player.yaw + 60)
frames 3
expect ctl.roomName.child(0).text != {room}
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

// After the house's last task: its reward card pops up and is put aside for later.
constexpr const char* kHouseCleaned = R"(# The house is clean: its reward card, then on.
until count.name("HouseCleanedPanel") > 0 6
wait 1
screenshot "demo-cleaned.png"
press HideHouseCleaned
wait 0.6
)";

// Replaces every {word} that has an entry in the map. Braces with an unknown word stay in the text
// as they are.
std::string fill(std::string text, const std::map<std::string, std::string>& words) {
    for (const auto& [word, value] : words) {
        const std::string key = "{" + word + "}";
        // The search resumes behind the inserted value, so a value that contained its own key
        // could not make this loop endless.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

// Rounds to a whole number, halves away from zero, so 539.5 becomes "540".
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
    // Half the pane's size in canvas units, brought to pixels by the scale. At a scale of 1 the
    // zigzag covers 1400 x 780 pixels.
    const glm::vec2 half = glm::vec2(700.f, 390.f) * scale;
    constexpr int kRows = 11;
    std::string path;
    for (int r = 0; r < kRows; ++r) {
        // Eleven rows have ten gaps, hence kRows - 1: row 0 lies at mid.y + half.y and row 10
        // exactly at mid.y - half.y. At a scale of 1 the rows are 78 pixels apart.
        const float y = mid.y + half.y - 2.f * half.y * static_cast<float>(r) / (kRows - 1);
        // Odd rows run backwards, so each row starts at the x where the one before ended and the
        // path stays continuous.
        const float from = r % 2 ? mid.x + half.x : mid.x - half.x, to = r % 2 ? mid.x - half.x : mid.x + half.x;
        path += num(from) + " " + num(y) + " " + num(to) + " " + num(y) + " ";
    }
    // Drops the space after the last number. With 11 rows the path cannot be empty here.
    path.pop_back();
    return path;
}

// One part's text for this screen; `done` counts the work parts played before it, which have
// paid 10 coins each on top of `coins` (the balance after the start, less what was spent), and
// `doneBefore` the tasks the house had done when the demo started.
std::string partText(const Part& part, ScreenSize size, int doneBefore, int done, int coins,
                     const std::map<std::string, std::string>& kept = {}) {
    const glm::vec2 screen(static_cast<float>(size.width), static_cast<float>(size.height));
    std::map<std::string, std::string> words = kept;
    words.insert({
        {"lookX", num(screen.x * 0.5f + screen.y * 0.17f)},
        {"lookY", num(screen.y * 0.53f)},
        {"joyDrag", num(std::max(80.f, screen.y * 0.11f))},
        {"wipePath", wipePath(screen)},
        {"done", std::to_string(doneBefore + done)},
        {"coins", std::to_string(coins + 10 * done)},
    });
    return fill(part.text, words);
}

}  // namespace

std::string demoScenario(ScreenSize size) {
    std::string text;
    int done = 0;
    for (const Part& part : kParts) {
        text += partText(part, size, 0, done, 20);
        if (part.work) text += kAfterWork;
        if (part.work) ++done;
    }
    return text;
}

// Whether a scenario condition holds now (one that cannot be worked out does not).
bool holds(ScenarioHost& host, const std::string& condition) {
    ParsedScenario parsed = parseScenario("expect " + condition + "\n", "demo-condition");
    if (!parsed.ok()) return false;
    std::ostringstream quiet;
    ScenarioRunner runner(host, quiet, quiet);
    return runner.run(parsed.scenario).status == 0;
}

// What a scenario expression reads now, as `print` shows it; empty when it cannot be read.
std::string reading(ScenarioHost& host, const std::string& expression) {
    ParsedScenario parsed = parseScenario("print " + expression + "\n", "demo-reading");
    if (!parsed.ok()) return "";
    std::ostringstream out, quiet;
    ScenarioRunner runner(host, out, quiet);
    if (runner.run(parsed.scenario).status != 0) return "";
    std::string text = out.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// A string as a scenario literal.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n') out += "\\n";
        else out += ch;
    }
    return out + "\"";
}

RunOutcome runDemo(ScenarioHost& host, std::ostream& out, std::ostream& err) {
    ScenarioRunner runner(host, out, err);
    RunOutcome total;
    int done = 0, coins = 0, doneBefore = 0;
    bool working = false;
    std::map<std::string, std::string> kept;  // readings later parts use
    for (const Part& part : kParts) {
        if (*part.when && !holds(host, fill(part.when, kept))) continue;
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
        ParsedScenario parsed = parseScenario(
            partText(part, host.screenSize(), doneBefore, done, coins, kept) + (part.work ? kAfterWork : ""),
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
        if (part.work && holds(host, "ctl.taskDone >= ctl.totalTasks")) {
            ParsedScenario cleaned = parseScenario(kHouseCleaned, "demo-cleaned");
            const RunOutcome after = runner.run(cleaned.scenario);
            total.failedExpects += after.failedExpects;
            if (after.status != 0) {
                total.status = after.status;
                total.error = after.error;
                return total;
            }
        }
        if (std::string_view(part.name) == "door") {
            kept["room"] = quoted(reading(host, "ctl.roomName.child(0).text"));
            kept["doorway"] = reading(host, "player.yaw");
        }
        if (part.work) ++done;
        coins -= price;
        working = working || part.work;
        // Until the work starts, what the player already has (coins, tasks done) is the base.
        if (!working) {
            if (const Result<int> now = host.coins(); now.ok()) coins = now.value();
            if (const Result<FieldRead> f = host.controllerField("taskDone"); f.ok() && f.value().value.isNumber())
                doneBefore = static_cast<int>(f.value().value.number());
        }
    }
    return total;
}

}  // namespace rv::app
