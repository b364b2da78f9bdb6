#pragma once
// Carries out a parsed scenario through a host, command by command, in file order.
//
// - Gestures: `tap` is down, a frame, up at the same place, a frame. `drag ... F` is down at
//   the first point and a frame, then F moves in equal steps along the path (by length), each
//   followed by a frame, the last one on the last point, then up there and a frame. `joystick
//   X Y F` is down at the joystick's centre and a frame, a move to centre + (X, Y) * range,
//   F frames held, then up and a frame. `key press` is down, a frame, up, a frame. Gestures use
//   the mouse pointer (-1); `touch` sends one finger event and runs no frame.
// - `wait S` runs ceil(S / frame time) frames. `until EXPR [S]` checks before each frame and
//   runs at most ceil(S / frame time) frames (S defaults to 10); while waiting, an expression
//   that cannot be worked out yet (an object not there yet) counts as not holding.
// - An expect that does not hold prints "FILE:LINE: expected EXPR, got VALUE" to `out` and the
//   run goes on; VALUE is the left side of a comparison (for `a and b`, of the first part that
//   does not hold), strings quoted. The run then ends with status 1.
// - Status 2 stops the run at once with "FILE:LINE: message" on `err`: a command the game
//   could not carry out (press finds no button, an unknown object, approach finds no spot), an
//   expression that cannot be worked out, and an until that timed out: what follows an until
//   relies on its condition, so going on would only pile up failures that say nothing.
// - A screenshot asked for by the last commands still gets its frame before the run ends.
#include <iosfwd>
#include <string>

#include "app/scenario/evaluator.h"
#include "app/scenario/host.h"
#include "app/scenario/scenario.h"

namespace rv::app {

struct RunOutcome {
    int status = 0;  // 0: every expect held; 1: one did not; 2: stopped
    int failedExpects = 0;
    std::string error;  // the FILE:LINE: message that stopped the run
};

class ScenarioRunner {
public:
    ScenarioRunner(ScenarioHost& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {}

    RunOutcome run(const Scenario& scenario);
    // The values `let` has kept so far.
    const Variables& variables() const { return vars_; }

private:
    struct Exec;
    void frames(std::int64_t n);
    std::int64_t framesFor(double seconds);
    double number(const NumberArg& n);
    int whole(const NumberArg& n);
    ScreenPoint point(const PointArg& p);
    ObjectHandle object(const Target& t);
    rv::Value argument(const ExprPtr& e);
    ScenarioValue evaluate(const Expr& e);
    ScenarioValue explain(const Expr& e);

    ScenarioHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    Variables vars_;
    bool screenshotPending_ = false;
    int failedExpects_ = 0;
    std::string fileName_;
    int line_ = 0;
};

// Reads, parses and runs a scenario file. Unreadable or unparsable files give status 2 with
// every error on `err`.
RunOutcome runScenarioFile(const std::string& path, ScenarioHost& host, std::ostream& out, std::ostream& err);

}  // namespace rv::app
