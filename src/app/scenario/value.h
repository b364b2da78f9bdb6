#pragma once
// The value an expression of a scenario yields: null, bool, int, float, string or a vector.
//
// Rules, kept small so a play-tester can predict them:
// - Ints and floats mix freely: comparisons are numeric, + - * of two ints stay an int, any
//   float makes the result a float, and / always gives a float (7 / 2 is 3.5).
// - Floats are single precision like the game's own fields, so `ctl.speed == 0.1` holds when
//   the game stored 0.1f. They print in the shortest form that reads back the same: 0.5, 94,
//   1.25.
// - A string meets a number by reading the string as a number: `obj("Coins").text == 30`
//   holds when the text is "30" (or "30.0"). A string that is not a number is unequal to
//   every number and cannot be ordered against one.
// - + with a string on either side joins the two texts ("coins: " + coins).
// - null equals only null; bools equal only bools; vectors compare component-wise with
//   == and != only.
// - Anything that makes no sense (ordering a bool, adding null, dividing by zero) is an
//   error, which stops the run with the file and line.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec3.hpp>

namespace rv::app {

// Raised by evaluation; the runner adds the file and line.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScenarioValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, float, std::string, glm::vec3>;

    ScenarioValue() = default;
    ScenarioValue(std::nullptr_t) {}
    ScenarioValue(bool b) : v_(b) {}
    ScenarioValue(int i) : v_(std::int64_t{i}) {}
    ScenarioValue(std::int64_t i) : v_(i) {}
    ScenarioValue(float f) : v_(f) {}
    ScenarioValue(double d) : v_(static_cast<float>(d)) {}
    ScenarioValue(std::string s) : v_(std::move(s)) {}
    ScenarioValue(const char* s) : v_(std::string(s)) {}
    ScenarioValue(glm::vec3 v) : v_(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isFloat() const { return std::holds_alternative<float>(v_); }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isVector() const { return std::holds_alternative<glm::vec3>(v_); }

    bool asBool() const { return std::get<bool>(v_); }
    std::int64_t asInt() const { return std::get<std::int64_t>(v_); }
    float asFloat() const { return std::get<float>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    glm::vec3 asVector() const { return std::get<glm::vec3>(v_); }
    // Either kind of number as a double; throws ScenarioError for anything else.
    double number() const;

    const Storage& storage() const { return v_; }

    // The text `print` writes: strings as they are, null as "null", vectors as (x, y, z).
    std::string text() const;
    // As text(), but strings quoted and escaped, so "" and " x" show in failure messages.
    std::string quoted() const;
    // "null", "bool", "int", "float", "string" or "vector".
    const char* kindName() const;

private:
    Storage v_;
};

// Shortest text that reads back as the same float, never in exponent form; -0 prints as 0.
std::string formatFloat(float f);
// A whole string read as an int or a float ("30", "-2", "0.5"); null when it is not one.
ScenarioValue parseNumber(std::string_view text);

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };
enum class ArithOp { Add, Subtract, Multiply, Divide };

const char* compareOpText(CompareOp op);
// Throws ScenarioError for pairs that cannot be compared that way.
bool compare(const ScenarioValue& a, CompareOp op, const ScenarioValue& b);
ScenarioValue arithmetic(const ScenarioValue& a, ArithOp op, const ScenarioValue& b);

}  // namespace rv::app
