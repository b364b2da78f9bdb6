#pragma once
// Works out expressions against the game through the host.
//
// Conditions are strict: `and`, `or` and `not` take true or false only, and an expect or
// until holds only when its value is exactly true (a number or a string is not a condition).
// obj(TARGET) on its own reads as the object's name, or null when nothing matches; reading a
// property of nothing is an error.
#include <map>
#include <string>

#include "app/scenario/host.h"
#include "app/scenario/scenario.h"

namespace rv::app {

using Variables = std::map<std::string, ScenarioValue>;

class Evaluator {
public:
    // host may be null for constant expressions (checked while parsing).
    Evaluator(ScenarioHost* host, const Variables& variables) : host_(host), vars_(variables) {}

    // Throws ScenarioError.
    ScenarioValue evaluate(const Expr& e);
    // What to show when a condition does not hold: for a comparison its left side, for `and`
    // the report of the first part that does not hold, otherwise the value itself.
    ScenarioValue explain(const Expr& e);

private:
    bool condition(const Expr& e, const char* what);
    ScenarioValue function(const Expr& e);
    ScenarioValue query(const Expr& e);
    ScenarioValue path(const Expr& e);
    std::string text(const Expr& e);
    ScenarioHost& host();

    ScenarioHost* host_;
    const Variables& vars_;
};

// A value as a whole number: an int, or a float without a fraction. Throws otherwise.
std::int64_t wholeNumber(const ScenarioValue& v);
// The value as a number that keeps the rule (whole rules also keep to the int range).
// Throws ScenarioError saying what was wrong.
double checkNumber(const ScenarioValue& v, NumberRule rule);

}  // namespace rv::app
