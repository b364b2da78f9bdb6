/*
 * Walks a parsed expression tree and works out its value, taking variables from a map and game
 * state from the host. evaluate() switches on the node kind and recurses into the operands;
 * function, query and path nodes have methods of their own, which come back to evaluate() for
 * arguments and child indexes. Nothing is cached, so evaluating a tree again asks the host again.
 * Bad operands and failed host results leave as a ScenarioError. The host is required only by
 * nodes that read the game, so constant trees run without one.
 */
#include "app/scenario/evaluator.h"

#include <cmath>
#include <limits>

#include "app/scenario/expr_parser.h"

namespace rv::app {

std::int64_t wholeNumber(const ScenarioValue& v) {
    if (v.isInt()) return v.asInt();
    // The 9e18 bound stays under the int64 limit of about 9.22e18, since casting a float beyond
    // the target's range is undefined. 3.0 passes and gives 3; 2.5 fails the trunc test, and NaN
    // and infinity fail the finite test.
    if (v.isFloat() && std::isfinite(v.asFloat()) && std::trunc(v.asFloat()) == v.asFloat() &&
        std::fabs(v.asFloat()) < 9e18f)
        return static_cast<std::int64_t>(v.asFloat());
    throw ScenarioError(std::string("expected a whole number, got ") + v.quoted());
}

double checkNumber(const ScenarioValue& v, NumberRule rule) {
    bool whole = rule == NumberRule::Whole || rule == NumberRule::Count || rule == NumberRule::PositiveCount;
    double n = whole ? static_cast<double>(wholeNumber(v)) : v.number();
    auto refuse = [&](const char* what) { throw ScenarioError(v.text() + " " + what); };
    if (whole && (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())) refuse("is too large");
    switch (rule) {
        case NumberRule::Any:
        case NumberRule::Whole: break;
        case NumberRule::NonNegative:
        case NumberRule::Count:
            if (n < 0) refuse("is below 0");
            break;
        case NumberRule::Positive:
            // Written as a negated test so that NaN, which fails every ordered comparison, is
            // refused too.
            if (!(n > 0)) refuse("is not above 0");
            break;
        case NumberRule::PositiveCount:
            if (n < 1) refuse("is below 1");
            break;
        case NumberRule::Seconds:
            if (n < 0) refuse("is below 0");
            if (n > kMaxScenarioSeconds) refuse("is more than a day (86400 s)");
            break;
        case NumberRule::Fraction:
            if (!(n >= -1 && n <= 1)) refuse("is outside -1 to 1");
            break;
    }
    // Catches what the tests above let through: NaN and positive infinity are not below 0, so
    // NonNegative would otherwise accept them.
    if (!std::isfinite(n)) refuse("is not a finite number");
    return n;
}

ScenarioHost& Evaluator::host() {
    if (!host_) throw ScenarioError("this needs the running game");
    return *host_;
}

ScenarioValue Evaluator::evaluate(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Literal: return e.literal;
        case ExprKind::Variable: {
            auto it = vars_.find(e.name);
            if (it == vars_.end()) throw ScenarioError("$" + e.name + " is not set");
            return it->second;
        }
        case ExprKind::Negate: {
            ScenarioValue v = evaluate(*e.args[0]);
            if (v.isFloat()) return -v.asFloat();
            if (!v.isInt()) throw ScenarioError("cannot negate " + v.quoted());
            // An int is negated as 0 - v, so it follows arithmetic()'s rules for ints; a raw minus
            // would be undefined for the lowest int64.
            return arithmetic(ScenarioValue(0), ArithOp::Subtract, v);
        }
        case ExprKind::Not: return !condition(*e.args[0], "not");
        case ExprKind::Arith: return arithmetic(evaluate(*e.args[0]), e.arithOp, evaluate(*e.args[1]));
        case ExprKind::Compare: return compare(evaluate(*e.args[0]), e.compareOp, evaluate(*e.args[1]));
        // The && stops at a false left side, so the right side is then neither read nor
        // type-checked: `false and 3` is false, while `true and 3` throws.
        case ExprKind::And: return condition(*e.args[0], "and") && condition(*e.args[1], "and");
        case ExprKind::Or: return condition(*e.args[0], "or") || condition(*e.args[1], "or");
        case ExprKind::Function: return function(e);
        case ExprKind::Query: return query(e);
        case ExprKind::Path: return path(e);
    }
    return {};
}

ScenarioValue Evaluator::explain(const Expr& e) {
    if (e.kind == ExprKind::Compare) return evaluate(*e.args[0]);
    if (e.kind == ExprKind::And) {
        // With coins at 2, `coins > 5 and time < 9` has a false first part, so the report is
        // explain() of `coins > 5`, which is 2. When the first part is true, the second is the one
        // to report.
        ScenarioValue first = evaluate(*e.args[0]);
        if (!(first.isBool() && first.asBool())) return explain(*e.args[0]);
        return explain(*e.args[1]);
    }
    return evaluate(e);
}

bool Evaluator::condition(const Expr& e, const char* what) {
    ScenarioValue v = evaluate(e);
    if (!v.isBool()) throw ScenarioError(std::string(what) + " takes true or false, got " + v.quoted());
    return v.asBool();
}

ScenarioValue Evaluator::function(const Expr& e) {
    std::vector<ScenarioValue> args;
    // All arguments are evaluated and checked before the switch, so the cases can treat a value
    // that is not an int as a float.
    for (const ExprPtr& a : e.args) {
        args.push_back(evaluate(*a));
        args.back().number();  // throws for what is not a number
    }
    switch (e.function) {
        case Function::Abs:
            if (args[0].isInt()) {
                // The lowest int64 has no positive counterpart, so std::abs would overflow on it.
                if (args[0].asInt() == std::numeric_limits<std::int64_t>::min())
                    throw ScenarioError("whole number too large");
                return std::abs(args[0].asInt());
            }
            return std::fabs(args[0].asFloat());
        case Function::Sqrt:
            if (args[0].number() < 0) throw ScenarioError("sqrt() of a negative number");
            return std::sqrt(args[0].number());
        case Function::Min:
        case Function::Max: {
            ScenarioValue best = args[0];
            // The comparison is strict, so a tie keeps the earlier argument. min(3, 1, 2) starts
            // with 3, takes 1, and keeps it because 2 is not less than 1.
            CompareOp better = e.function == Function::Min ? CompareOp::Less : CompareOp::Greater;
            for (const ScenarioValue& v : args)
                if (compare(v, better, best)) best = v;
            return best;
        }
    }
    return {};
}

std::string Evaluator::text(const Expr& e) {
    ScenarioValue v = evaluate(e);
    if (!v.isString()) throw ScenarioError("expected a string, got " + v.quoted());
    return v.asString();
}

namespace {

template <class T>
ScenarioValue orNull(const std::optional<T>& v) {
    return v ? ScenarioValue(*v) : ScenarioValue();
}

// The reference points into the Result passed in, so with a temporary it is good only until the
// end of the full expression; copy what is needed in the same statement.
template <class T>
const T& need(const Result<T>& r) {
    if (!r.ok()) throw ScenarioError(r.error());
    return r.value();
}

}  // namespace

ScenarioValue Evaluator::query(const Expr& e) {
    ScenarioHost& h = host();
    // Evaluated only when a case calls it: queries without an argument have an empty args, which
    // must not be indexed.
    auto arg = [&] { return text(*e.args[0]); };
    switch (e.query) {
        case Query::PrefInt: return orNull(h.prefInt(arg()));
        case Query::PrefFloat: return orNull(h.prefFloat(arg()));
        case Query::PrefString: return orNull(h.prefString(arg()));
        case Query::PrefHas: return h.prefHas(arg());
        case Query::PlayerX: return need(h.player()).x;
        case Query::PlayerY: return need(h.player()).y;
        case Query::PlayerZ: return need(h.player()).z;
        case Query::PlayerYaw: return need(h.player()).yaw;
        case Query::PlayerPitch: return need(h.player()).pitch;
        case Query::PlayerGrounded: return need(h.player()).grounded;
        case Query::Selected: return orNull(h.selected());
        case Query::Focus: return h.focusName();
        case Query::CountTag: return h.countTag(arg());
        case Query::CountName: return h.countName(arg());
        case Query::Prompt: return need(h.prompt());
        case Query::Coins: return need(h.coins());
        case Query::Time: return h.time();
        case Query::LogCount: return h.logCount(arg());
        case Query::EventsCount: return h.eventCount(arg());
        case Query::AdsCount: {
            std::string kind = arg();
            // The parser checks only literal kinds; one worked out from a variable is first
            // checked here.
            if (!isAdKind(kind))
                throw ScenarioError("unknown ad kind \"" + kind +
                                    "\" (banner, interstitial, rewarded, rewardedInterstitial, appOpen)");
            return h.adCount(kind);
        }
        case Query::SoundsCount: return h.soundCount(arg());
        case Query::UrlsLast: return orNull(h.lastUrl());
        case Query::UrlsCount: return h.urlCount();
        case Query::SharesCount: return h.shareCount();
        case Query::SharesLastText:
        case Query::SharesLastSubject:
        case Query::SharesLastFile: {
            std::optional<ShareRecord> s = h.lastShare();
            if (!s) return {};
            return e.query == Query::SharesLastText      ? s->text
                   : e.query == Query::SharesLastSubject ? s->subject
                                                         : s->file;
        }
        case Query::VibrationsCount: return h.vibrationCount();
    }
    return {};
}

ScenarioValue Evaluator::path(const Expr& e) {
    ScenarioHost& h = host();
    ObjectHandle object;
    std::string where;
    if (e.fromController) {
        const bool ofType = !e.componentType.empty();
        where = ofType ? "type(" + e.componentType + ")." + e.name : "ctl." + e.name;
        FieldRead field = need(ofType ? h.componentField(e.componentType, e.name) : h.controllerField(e.name));
        if (e.steps.empty()) return field.value;
        object = field.object;
        if (!object) {
            // A vector field has no object behind it, yet its axes can be read: with the value (1,
            // 2, 3), `ctl.FIELD.y` gives 2. Looking at the first step is enough, as the parser
            // allows nothing after a property.
            const PathStep& s = e.steps[0];
            bool axis = !s.child && (s.property == ObjectProperty::X || s.property == ObjectProperty::Y ||
                                     s.property == ObjectProperty::Z);
            if (axis && field.value.isVector()) {
                glm::vec3 v = field.value.asVector();
                return s.property == ObjectProperty::X ? v.x : s.property == ObjectProperty::Y ? v.y : v.z;
            }
            if (field.value.isNull()) throw ScenarioError(where + " is null");
            throw ScenarioError(where + " is not an object (it is " + field.value.quoted() + ")");
        }
    } else {
        where = "obj(" + e.target.written() + ")";
        object = h.findObject(e.target);
        if (!object) {
            if (e.steps.empty()) return {};
            throw ScenarioError("no object " + e.target.written());
        }
    }
    for (const PathStep& s : e.steps) {
        if (!s.child) return need(h.objectProperty(object, s.property));
        std::int64_t n = wholeNumber(evaluate(*s.index));
        // The range is checked before the cast, because 4294967296 narrowed to int would become 0
        // and pick the first child.
        ObjectHandle c =
            n >= 0 && n <= std::numeric_limits<int>::max() ? h.child(object, static_cast<int>(n)) : ObjectHandle{};
        if (!c) throw ScenarioError(where + " has no child " + std::to_string(n));
        // The path text grows along with the object, so a later error names the exact step, as in:
        // obj("Door").child(2) has no child 5.
        object = c;
        where += ".child(" + std::to_string(n) + ")";
    }
    // Reached when the path ends on an object, with no steps or only child steps; the object then
    // reads as its name.
    return need(h.objectProperty(object, ObjectProperty::Name));
}

}  // namespace rv::app
