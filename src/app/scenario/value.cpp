/*
 * Turns scenario values into text, reads numbers back from text, and carries out the comparisons
 * and arithmetic of scenario expressions. The equality and ordering operators go through two
 * helpers that first let parseNumber read a string facing a number, then leave number pairs to
 * numericOrder; arithmetic never reads a string as a number. Operands that cannot be ordered or
 * calculated with raise ScenarioError naming both kinds and quoted values. Nothing here keeps
 * state between calls.
 */
#include "app/scenario/value.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/compat.h"

namespace rv::app {

std::string formatFloat(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
    // Negative zero also equals 0.0f, so its sign is dropped here.
    if (f == 0.0f) return "0";
    return floatToText(f, true);
}

ScenarioValue parseNumber(std::string_view text) {
    size_t digitAt = !text.empty() && text[0] == '-' ? 1 : 0;
    // The first character after an optional minus must be a digit, so "-", "+5", ".5" and "inf"
    // give null before either reader sees them.
    if (digitAt >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digitAt]))) return {};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::int64_t i = 0;
    // An int must use up the whole text. "30.0" stops at the point and a whole number beyond 64
    // bits reports an error, so both go on to the float reader.
    if (auto [p, ec] = std::from_chars(first, last, i); ec == std::errc{} && p == last) return i;
    if (float f = 0; floatFromText(text, f) == text.size()) return f;
    return {};
}

double ScenarioValue::number() const {
    if (isInt()) return static_cast<double>(asInt());
    if (isFloat()) return asFloat();
    throw ScenarioError(std::string("expected a number, got ") + kindName() + " " + quoted());
}

std::string ScenarioValue::text() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatFloat(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(glm::vec3 v) const {
            std::string out = "(";
            out += formatFloat(v.x);
            out += ", ";
            out += formatFloat(v.y);
            out += ", ";
            out += formatFloat(v.z);
            return out += ")";
        }
    };
    return std::visit(Visitor{}, v_);
}

std::string ScenarioValue::quoted() const {
    if (!isString()) return text();
    std::string out = "\"";
    for (char c : asString()) {
        // A quote or backslash gets a backslash in front, and a line break becomes a backslash and
        // an n, which keeps the value on one line.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

const char* ScenarioValue::kindName() const {
    // Indexed by the variant's active alternative, so the names must stay in the order of Storage.
    static const char* const names[] = {"null", "bool", "int", "float", "string", "vector"};
    return names[v_.index()];
}

const char* compareOpText(CompareOp op) {
    switch (op) {
        case CompareOp::Equal: return "==";
        case CompareOp::NotEqual: return "!=";
        case CompareOp::Less: return "<";
        case CompareOp::LessEqual: return "<=";
        case CompareOp::Greater: return ">";
        case CompareOp::GreaterEqual: return ">=";
        case CompareOp::Contains: return "contains";
    }
    return "?";
}

namespace {

// -1, 0 or 1 for two numbers; ints compare exactly, anything else as doubles.
int numericOrder(const ScenarioValue& a, const ScenarioValue& b) {
    // Converting to double would make 9007199254740992 and 9007199254740993 look equal.
    if (a.isInt() && b.isInt()) return a.asInt() < b.asInt() ? -1 : a.asInt() > b.asInt() ? 1 : 0;
    double x = a.number(), y = b.number();
    return x < y ? -1 : x > y ? 1 : 0;
}

// A number and a string meet as numbers when the string reads as one.
ScenarioValue asNumberIfText(const ScenarioValue& v, const ScenarioValue& other) {
    // Text that is no number becomes null here: equal then sees two different kinds and answers
    // false, while order finds no matching pair and throws.
    if (v.isString() && other.isNumber()) return parseNumber(v.asString());
    return v;
}

bool equal(const ScenarioValue& a, const ScenarioValue& b) {
    ScenarioValue x = asNumberIfText(a, b), y = asNumberIfText(b, a);
    if (x.isNumber() && y.isNumber()) return numericOrder(x, y) == 0;
    // Int against float is settled above, so kinds that still differ are unequal: true == 1 is
    // false, since a bool is not a number.
    if (x.storage().index() != y.storage().index()) return false;
    return x.storage() == y.storage();
}

int order(const ScenarioValue& a, CompareOp op, const ScenarioValue& b) {
    ScenarioValue x = asNumberIfText(a, b), y = asNumberIfText(b, a);
    if (x.isNumber() && y.isNumber()) return numericOrder(x, y);
    if (x.isString() && y.isString()) {
        int c = x.asString().compare(y.asString());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // Built from a and b, not x and y, so it shows the string as given and not the null it may
    // have become.
    throw ScenarioError(std::string("cannot compare ") + a.kindName() + " " + a.quoted() + " " + compareOpText(op) +
                        " " + b.kindName() + " " + b.quoted());
}

}  // namespace

bool compare(const ScenarioValue& a, CompareOp op, const ScenarioValue& b) {
    switch (op) {
        case CompareOp::Equal: return equal(a, b);
        case CompareOp::NotEqual: return !equal(a, b);
        case CompareOp::Less: return order(a, op, b) < 0;
        case CompareOp::LessEqual: return order(a, op, b) <= 0;
        case CompareOp::Greater: return order(a, op, b) > 0;
        case CompareOp::GreaterEqual: return order(a, op, b) >= 0;
        case CompareOp::Contains:
            // Tested before the right side, so null contains null is false and not an error. Other
            // values are searched as text: 125 contains 25 holds.
            if (a.isNull()) return false;
            if (b.isNull()) throw ScenarioError("contains needs something to look for, got null");
            return a.text().find(b.text()) != std::string::npos;
    }
    return false;
}

ScenarioValue arithmetic(const ScenarioValue& a, ArithOp op, const ScenarioValue& b) {
    // Comes before the number check, so one string is enough: "5" + 2 gives "52". The other
    // operators refuse strings, even "5" - 2.
    if (op == ArithOp::Add && (a.isString() || b.isString())) return a.text() + b.text();
    if (!a.isNumber() || !b.isNumber()) {
        // Indexed by the operator's value, so the verbs must follow the order of ArithOp.
        static const char* const verbs[] = {"add", "subtract", "multiply", "divide"};
        throw ScenarioError(std::string("cannot ") + verbs[static_cast<int>(op)] + " " + a.kindName() + " " +
                            a.quoted() + " and " + b.kindName() + " " + b.quoted());
    }
    if (op == ArithOp::Divide) {
        // Division returns before the int branch, so 6 / 2 is the float 3. This test catches an
        // int zero as well as a float one.
        if (b.number() == 0) throw ScenarioError("division by zero");
        return a.number() / b.number();
    }
    if (a.isInt() && b.isInt()) {
        std::int64_t r = 0;
        // The last arm can only be multiplication, as Divide has already returned. The builtins
        // report a result that does not fit in 64 bits, which becomes an error instead of a
        // wrapped number.
        bool overflow = op == ArithOp::Add        ? __builtin_add_overflow(a.asInt(), b.asInt(), &r)
                        : op == ArithOp::Subtract ? __builtin_sub_overflow(a.asInt(), b.asInt(), &r)
                                                  : __builtin_mul_overflow(a.asInt(), b.asInt(), &r);
        if (overflow) throw ScenarioError("whole number too large");
        return r;
    }
    // At least one side is a float here. The sum is worked out in double and rounded to float when
    // it becomes a ScenarioValue.
    double x = a.number(), y = b.number();
    return op == ArithOp::Add ? x + y : op == ArithOp::Subtract ? x - y : x * y;
}

}  // namespace rv::app
