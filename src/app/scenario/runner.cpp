/*
 * Runs a parsed scenario against a ScenarioHost and works out the result. runScenarioFile reads
 * and parses the file, then run() sends each command to Exec, which evaluates the arguments, calls
 * the host and lets frames pass. A ScenarioError ends the run with status 2, while a failed
 * `expect` is only counted and leads to status 1. Variables and the pending-screenshot flag live
 * in the runner, so they carry over from one command to the next.
 */
#include "app/scenario/runner.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/scenario/parser.h"

namespace rv::app {

namespace {

// Turns a failed host call into a ScenarioError, so that run() can report it with the scenario
// line.
void need(const Result<void>& r) {
    if (!r.ok()) throw ScenarioError(r.error());
}

// The reference points into the Result. When that is a temporary, the value must be copied within
// the same statement, as the callers here do.
template <class T>
const T& need(const Result<T>& r) {
    if (!r.ok()) throw ScenarioError(r.error());
    return r.value();
}

ScreenPoint lerp(ScreenPoint a, ScreenPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The point `distance` pixels along the polyline.
ScreenPoint along(const std::vector<ScreenPoint>& path, double distance) {
    // Uses up the distance segment by segment. On (0,0), (10,0), (10,10) a distance of 15 leaves 5
    // for the second segment and gives (10,5). Repeated points have length 0 and are skipped to
    // avoid dividing by zero.
    for (size_t i = 1; i < path.size(); ++i) {
        double len = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
        if (distance <= len && len > 0) return lerp(path[i - 1], path[i], static_cast<float>(distance / len));
        distance -= len;
    }
    // Reached when rounding pushes the distance past the end or when all points coincide. The path
    // must not be empty.
    return path.back();
}

}  // namespace

// A new Evaluator is made for each call, but over the same host and vars_, so expressions see what
// earlier `let` commands stored.
ScenarioValue ScenarioRunner::evaluate(const Expr& e) { return Evaluator(&host_, vars_).evaluate(e); }
ScenarioValue ScenarioRunner::explain(const Expr& e) { return Evaluator(&host_, vars_).explain(e); }

// Frames go through here so that the screenshot flag stays right: it is cleared once at least one
// frame has run. Zero leaves it set.
void ScenarioRunner::frames(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) host_.runFrame();
    if (n > 0) screenshotPending_ = false;
}

std::int64_t ScenarioRunner::framesFor(double seconds) {
    double dt = host_.frameSeconds();
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(dt > 0)) throw ScenarioError("the game reports no frame time");
    // The small slack keeps 0.5 s at 60 fps at 30 frames despite rounding.
    return static_cast<std::int64_t>(std::ceil(seconds / dt - 1e-6));
}

// Evaluates at the time of the call, then applies the rule chosen by the parser. Errors start with
// the argument as written in the scenario.
double ScenarioRunner::number(const NumberArg& n) {
    try {
        return checkNumber(evaluate(*n.expr), n.rule);
    } catch (const ScenarioError& e) {
        throw ScenarioError(n.text + ": " + e.what());
    }
}

// The cast would drop a fraction, so this is for arguments parsed with Count or PositiveCount,
// whose rule number() applies first.
int ScenarioRunner::whole(const NumberArg& n) { return static_cast<int>(number(n)); }

// Resolves to pixels at the moment of the call; an object that moves later is not followed. The
// centre of a 1280 by 720 screen is (640, 360).
ScreenPoint ScenarioRunner::point(const PointArg& p) {
    switch (p.kind) {
        case PointArg::Kind::Pixels: return {static_cast<float>(number(p.x)), static_cast<float>(number(p.y))};
        case PointArg::Kind::Center: {
            ScreenSize s = host_.screenSize();
            return {s.width / 2.0f, s.height / 2.0f};
        }
        case PointArg::Kind::Object: return need(host_.screenPoint(object(p.target)));
    }
    return {};
}

ObjectHandle ScenarioRunner::object(const Target& t) {
    ObjectHandle h = host_.findObject(t);
    if (!h) throw ScenarioError("no object " + t.written());
    return h;
}

// No expression gives an empty Value. Scenario integers can be wider than int, so one out of
// range, such as 3000000000 where int has 32 bits, ends in the error below and is not cut short.
rv::Value ScenarioRunner::argument(const ExprPtr& e) {
    if (!e) return {};
    ScenarioValue v = evaluate(*e);
    if (v.isBool()) return v.asBool();
    if (v.isFloat()) return v.asFloat();
    if (v.isString()) return v.asString();
    if (v.isInt() && v.asInt() >= std::numeric_limits<int>::min() && v.asInt() <= std::numeric_limits<int>::max())
        return static_cast<int>(v.asInt());
    throw ScenarioError("cannot pass " + v.quoted() + " to an operation");
}

// One visitor call per command kind.
struct ScenarioRunner::Exec {
    ScenarioRunner& r;
    ScenarioHost& h;

    // One frame passes after the press and one after the release, so the game sees each on its
    // own. Tap, drag and joystick all use pointer -1; `touch` passes the finger number from the
    // scenario.
    void tapAt(ScreenPoint p) {
        h.pointerDown(-1, p);
        r.frames(1);
        h.pointerUp(-1, p);
        r.frames(1);
    }

    void operator()(const cmd::Frames& c) { r.frames(r.whole(c.count)); }
    void operator()(const cmd::Wait& c) { r.frames(r.framesFor(r.number(c.seconds))); }
    void operator()(const cmd::Until& c) {
        double seconds = c.seconds ? r.number(*c.seconds) : 10.0;
        std::int64_t limit = r.framesFor(seconds);
        // Tests before running a frame, so a condition that already holds costs none. With a limit
        // of 120 it is tested up to 121 times, with 120 frames in between.
        for (std::int64_t i = 0;; ++i) {
            std::string error;
            try {
                ScenarioValue v = r.evaluate(*c.condition.expr);
                // Only a true bool ends the wait; a number or string counts as not yet.
                if (v.isBool() && v.asBool()) return;
            } catch (const ScenarioError& e) {
                // An error here does not end the wait, since the condition may become computable
                // in a later frame. The string is reset on each pass, so the timeout reports only
                // the last attempt.
                error = e.what();
            }
            if (i == limit) {
                std::ostringstream m;
                m << "timed out after " << formatFloat(static_cast<float>(seconds)) << " s waiting for "
                  << c.condition.text;
                if (error.empty()) m << ", got " << r.explain(*c.condition.expr).quoted();
                else m << ": " << error;
                throw ScenarioError(m.str());
            }
            r.frames(1);
        }
    }
    void operator()(const cmd::Tap& c) { tapAt(r.point(c.at)); }
    void operator()(const cmd::Drag& c) {
        // The points are fixed before the pointer goes down, so an object that moves during the
        // drag does not bend the path.
        std::vector<ScreenPoint> path;
        for (const PointArg& p : c.path) path.push_back(r.point(p));
        int steps = r.whole(c.frames);
        double length = 0;
        for (size_t i = 1; i < path.size(); ++i)
            length += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
        h.pointerDown(-1, path.front());
        r.frames(1);
        for (int k = 1; k <= steps; ++k) {
            // Steps are spaced evenly by length, not by segment: 200 pixels in 4 steps are sampled
            // at 50, 100 and 150. The last step takes the end point itself, so rounding cannot
            // miss it. The whole drag lasts steps + 2 frames.
            h.pointerMove(-1, k == steps ? path.back() : along(path, length * k / steps));
            r.frames(1);
        }
        h.pointerUp(-1, path.back());
        r.frames(1);
    }
    // Runs no frame, so several fingers can change before the same one; the scenario has to let
    // frames pass itself.
    void operator()(const cmd::Touch& c) {
        int finger = r.whole(c.finger);
        ScreenPoint p{static_cast<float>(r.number(c.x)), static_cast<float>(r.number(c.y))};
        if (c.phase == PointerPhase::Down) h.pointerDown(finger, p);
        else if (c.phase == PointerPhase::Move) h.pointerMove(finger, p);
        else h.pointerUp(finger, p);
    }
    void operator()(const cmd::Focus& c) { need(h.focus(c.gained)); }
    void operator()(const cmd::Seed& c) { need(h.seed(static_cast<std::uint32_t>(r.whole(c.value)))); }
    void operator()(const cmd::Pad& c) {
        switch (c.kind) {
            case cmd::Pad::Kind::Connect:
            case cmd::Pad::Kind::Disconnect: need(h.padConnected(c.kind == cmd::Pad::Kind::Connect)); break;
            case cmd::Pad::Kind::Axis: need(h.padAxis(c.name, static_cast<float>(r.number(c.value)))); break;
            case cmd::Pad::Kind::Button:
                // Down does only the first call, Up only the second, and Press does both with a
                // frame after each.
                if (c.action != KeyAction::Up) need(h.padButton(c.name, true));
                if (c.action == KeyAction::Press) r.frames(1);
                if (c.action != KeyAction::Down) need(h.padButton(c.name, false));
                if (c.action == KeyAction::Press) r.frames(1);
                break;
        }
    }
    // After `down` the key is not released here; that takes a later `up`. Only `press` lets frames
    // pass, two of them.
    void operator()(const cmd::Key& c) {
        if (c.action != KeyAction::Up) need(h.keyDown(c.name));
        if (c.action == KeyAction::Press) r.frames(1);
        if (c.action != KeyAction::Down) need(h.keyUp(c.name));
        if (c.action == KeyAction::Press) r.frames(1);
    }
    void operator()(const cmd::Joystick& c) {
        float x = static_cast<float>(r.number(c.x)), y = static_cast<float>(r.number(c.y));
        int hold = r.whole(c.frames);
        ScreenPoint centre = need(h.joystickCentre());
        float range = h.joystickRange();
        // x and y are shares of the stick's range. With the centre at (200, 500) and a range of
        // 80, x = 1 and y = -0.5 lead to (280, 460).
        ScreenPoint to{centre.x + x * range, centre.y + y * range};
        h.pointerDown(-1, centre);
        r.frames(1);
        h.pointerMove(-1, to);
        // With a hold of 0 the stick is moved and released with no frame in between. The command
        // takes hold + 2 frames in total.
        r.frames(hold);
        h.pointerUp(-1, to);
        r.frames(1);
    }
    void operator()(const cmd::Press& c) { need(h.press(c.operation, c.index ? r.whole(*c.index) : 0)); }
    void operator()(const cmd::Call& c) { need(h.call(c.operation, r.argument(c.arg))); }
    void operator()(const cmd::Send& c) { need(h.send(r.object(c.object), c.operation, r.argument(c.arg))); }
    void operator()(const cmd::Teleport& c) {
        std::optional<float> yaw;
        if (c.yaw) yaw = static_cast<float>(r.number(*c.yaw));
        need(h.teleport(static_cast<float>(r.number(c.x)), static_cast<float>(r.number(c.y)),
                        static_cast<float>(r.number(c.z)), yaw));
    }
    void operator()(const cmd::Pref& c) {
        switch (c.action) {
            case PrefAction::SetInt:
                // The parser kept just the expression, so the whole-number rule is applied here,
                // before the cast.
                h.prefSetInt(c.key, static_cast<int>(checkNumber(r.evaluate(*c.value), NumberRule::Whole)));
                break;
            case PrefAction::SetString: {
                ScenarioValue v = r.evaluate(*c.value);
                if (!v.isString()) throw ScenarioError("set-string needs a string, got " + v.quoted());
                h.prefSetString(c.key, v.asString());
                break;
            }
            case PrefAction::Delete: h.prefDelete(c.key); break;
        }
    }
    void operator()(const cmd::Look& c) {
        need(h.look(static_cast<float>(r.number(c.pitch)), static_cast<float>(r.number(c.yaw))));
    }
    void operator()(const cmd::Aim& c) { need(h.aim(r.object(c.target))); }
    void operator()(const cmd::Approach& c) {
        // 1.5 is the distance used when the scenario gives none.
        float distance = c.distance ? static_cast<float>(r.number(*c.distance)) : 1.5f;
        need(h.approach(r.object(c.target), distance));
    }
    void operator()(const cmd::Expect& c) {
        ScenarioValue v = r.evaluate(*c.condition.expr);
        if (v.isBool() && v.asBool()) return;
        // Counts and prints but does not throw, so later commands still run. A value that is not a
        // bool also fails. An error while evaluating does throw and ends the run.
        ++r.failedExpects_;
        r.out_ << r.fileName_ << ":" << r.line_ << ": expected " << c.condition.text << ", got "
               << r.explain(*c.condition.expr).quoted() << "\n";
    }
    // Flushed at once: a watching process reads the lines while the run goes on.
    void operator()(const cmd::Print& c) { r.out_ << r.evaluate(*c.expression.expr).text() << "\n" << std::flush; }
    void operator()(const cmd::Let& c) { r.vars_[c.name] = r.evaluate(*c.expression.expr); }
    void operator()(const cmd::Dump& c) {
        std::string text = h.dump(c.kind);
        r.out_ << text;
        // Adds a final newline if needed, so that the next output starts on its own line.
        if (!text.empty() && text.back() != '\n') r.out_ << "\n";
    }
    void operator()(const cmd::Screenshot& c) {
        need(h.screenshot(c.file));
        // Set only after the host has accepted the request; the picture still needs a frame, which
        // frames() or run() provides.
        r.screenshotPending_ = true;
    }
};

namespace {
// The kinds listed either pass frames themselves or leave the game as it is, so a pending picture
// can wait for them. A kind not listed counts as changing the game, which costs at most one extra
// frame.
bool changesState(const CommandBody& b) {
    return !(std::holds_alternative<cmd::Frames>(b) || std::holds_alternative<cmd::Wait>(b) ||
             std::holds_alternative<cmd::Until>(b) || std::holds_alternative<cmd::Expect>(b) ||
             std::holds_alternative<cmd::Print>(b) || std::holds_alternative<cmd::Let>(b) ||
             std::holds_alternative<cmd::Dump>(b) || std::holds_alternative<cmd::Screenshot>(b));
}
}  // namespace

// Resets the counters and flags but not vars_, so a second run on the same runner starts with the
// variables of the first.
RunOutcome ScenarioRunner::run(const Scenario& scenario) {
    fileName_ = scenario.fileName;
    failedExpects_ = 0;
    screenshotPending_ = false;
    RunOutcome out;
    for (const Command& c : scenario.commands) {
        line_ = c.line;
        try {
            // A picture shows the state at its command: one that changes the game first lets
            // the asked-for frame be drawn.
            if (screenshotPending_ && changesState(c.body)) frames(1);
            std::visit(Exec{*this, host_}, c.body);
        } catch (const ScenarioError& e) {
            // The first error ends the run; the commands after it are not executed.
            out.status = 2;
            out.error = fileName_ + ":" + std::to_string(line_) + ": " + e.what();
            err_ << out.error << "\n";
            break;
        }
    }
    out_.flush();
    // Draws the frame for a screenshot that nothing followed, also after a run that stopped with
    // an error.
    if (screenshotPending_) frames(1);
    out.failedExpects = failedExpects_;
    // An error keeps status 2 even if expects failed as well; their number is still returned.
    if (out.status == 0 && failedExpects_ > 0) out.status = 1;
    return out;
}

// Nothing runs unless the whole file parses, so a mistake on the last line also holds back the
// first command.
RunOutcome runScenarioFile(const std::string& path, ScenarioHost& host, std::ostream& out, std::ostream& err) {
    RunOutcome outcome;
    auto refuse = [&](const std::string& why) {
        outcome.status = 2;
        outcome.error = path + ": " + why;
        err << outcome.error << "\n";
        return outcome;
    };
    // With an error code is_directory does not throw; a missing path gives false and is refused by
    // the open check below.
    std::error_code ec;
    // A folder opens as a stream on Linux and reads as nothing: an empty scenario that passes.
    if (std::filesystem::is_directory(path, ec)) return refuse("is a folder, not a scenario file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("cannot read the scenario file");
    std::stringstream text;
    // Copying an empty file sets the fail bit on `text`, not on `in`, so an empty file goes on to
    // the parser and is not taken for a read error.
    text << in.rdbuf();
    if (in.bad()) return refuse("cannot read the scenario file");
    ParsedScenario parsed = parseScenario(text.str(), path);
    if (!parsed.ok()) {
        outcome.status = 2;
        // The outcome holds just the first error, while all of them go to `err`.
        outcome.error = parsed.errors.front();
        for (const std::string& e : parsed.errors) err << e << "\n";
        return outcome;
    }
    return ScenarioRunner(host, out, err).run(parsed.scenario);
}

}  // namespace rv::app
