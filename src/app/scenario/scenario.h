#pragma once
// A parsed scenario: its commands in file order, each with its line, and the expressions they
// carry. Built by parseScenario, carried out by ScenarioRunner.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/scenario/host.h"
#include "app/scenario/value.h"

namespace rv::app {

struct Expr;
using ExprPtr = std::shared_ptr<const Expr>;

enum class ExprKind { Literal, Variable, Negate, Not, Arith, Compare, And, Or, Function, Query, Path };
enum class Function { Abs, Sqrt, Min, Max };
// The values read from the game that are not object paths.
enum class Query {
    PrefInt,
    PrefFloat,
    PrefString,
    PrefHas,
    PlayerX,
    PlayerY,
    PlayerZ,
    PlayerYaw,
    PlayerPitch,
    PlayerGrounded,
    Selected,
    CountTag,
    CountName,
    Prompt,
    Coins,
    Time,
    LogCount,
    EventsCount,
    AdsCount,
    SoundsCount,
    UrlsLast,
    UrlsCount,
    SharesCount,
    SharesLastText,
    SharesLastSubject,
    SharesLastFile,
    VibrationsCount,
    Focus,
};

// One step after obj(TARGET) or ctl.FIELD: .child(N) or a property.
struct PathStep {
    bool child = false;
    ExprPtr index;  // for child
    ObjectProperty property = ObjectProperty::Name;
};

struct Expr {
    ExprKind kind = ExprKind::Literal;
    ScenarioValue literal;
    std::string name;  // variable, or controller field of a path from ctl
    CompareOp compareOp = CompareOp::Equal;
    ArithOp arithOp = ArithOp::Add;
    Function function = Function::Abs;
    Query query = Query::Coins;
    std::vector<ExprPtr> args;    // operands, function arguments, the query's argument
    bool fromController = false;  // a path from ctl.FIELD rather than obj(TARGET)
    std::string componentType;    // with fromController: a path from type(TYPE).FIELD instead
    Target target;
    std::vector<PathStep> steps;
    int height = 1;  // levels of the tree from here down; the parser bounds it
};

// What a command accepts for one of its numbers.
enum class NumberRule {
    Any,
    NonNegative,    // >= 0
    Positive,       // > 0
    Fraction,       // -1 to 1
    Whole,          // an int
    Count,          // an int >= 0
    PositiveCount,  // an int >= 1
    Seconds,        // a duration: 0 to a day of game time
};

// The longest wait a scenario may ask for: beyond it a typo, not a test.
inline constexpr double kMaxScenarioSeconds = 86400;

// A number argument: a literal, $NAME or (EXPR), as written.
struct NumberArg {
    ExprPtr expr;
    std::string text;
    NumberRule rule = NumberRule::Any;
};

struct PointArg {
    enum class Kind { Pixels, Center, Object } kind = Kind::Pixels;
    NumberArg x, y;
    Target target;
};

// An expression with the text it was written as, for failure messages.
struct Condition {
    ExprPtr expr;
    std::string text;
};

enum class PointerPhase { Down, Move, Up };
enum class KeyAction { Down, Up, Press };
enum class PrefAction { SetInt, SetString, Delete };

namespace cmd {
struct Frames {
    NumberArg count;
};
struct Wait {
    NumberArg seconds;
};
struct Until {
    Condition condition;
    std::optional<NumberArg> seconds;
};
struct Tap {
    PointArg at;
};
struct Drag {
    std::vector<PointArg> path;
    NumberArg frames;
};
struct Touch {
    PointerPhase phase;
    NumberArg finger, x, y;
};
struct Key {
    KeyAction action;
    std::string name;
};
struct Focus {
    bool gained = false;
};
// A virtual game controller: plugged in or out, a button, or an axis held at a value.
struct Pad {
    enum class Kind { Connect, Disconnect, Button, Axis } kind = Kind::Connect;
    std::string name;  // SDL's button or axis name
    KeyAction action = KeyAction::Press;
    NumberArg value;  // Axis: -1 to 1
};
struct Joystick {
    NumberArg x, y, frames;
};
struct Press {
    std::string operation;
    std::optional<NumberArg> index;
};
struct Call {
    std::string operation;
    ExprPtr arg;
};  // arg null: none
struct Send {
    Target object;
    std::string operation;
    ExprPtr arg;
};
struct Teleport {
    NumberArg x, y, z;
    std::optional<NumberArg> yaw;
};
struct Pref {
    PrefAction action;
    std::string key;
    ExprPtr value;
};
struct Look {
    NumberArg pitch, yaw;
};
struct Aim {
    Target target;
};
struct Approach {
    Target target;
    std::optional<NumberArg> distance;
};
struct Expect {
    Condition condition;
};
struct Print {
    Condition expression;
};
struct Let {
    std::string name;
    Condition expression;
};
struct Dump {
    DumpKind kind;
};
struct Screenshot {
    std::string file;
};
struct Seed {
    NumberArg value;
};
}  // namespace cmd

using CommandBody =
    std::variant<cmd::Frames, cmd::Wait, cmd::Until, cmd::Tap, cmd::Drag, cmd::Touch, cmd::Key, cmd::Joystick,
                 cmd::Press, cmd::Call, cmd::Send, cmd::Teleport, cmd::Pref, cmd::Look, cmd::Aim, cmd::Approach,
                 cmd::Expect, cmd::Print, cmd::Let, cmd::Dump, cmd::Screenshot, cmd::Focus, cmd::Pad, cmd::Seed>;

struct Command {
    int line = 0;
    CommandBody body;
};

struct Scenario {
    std::string fileName;
    std::vector<Command> commands;
};

}  // namespace rv::app
