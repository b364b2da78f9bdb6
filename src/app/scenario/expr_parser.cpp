/*
 * Turns scenario tokens into an immutable expression tree by recursive descent, one method per
 * precedence level from parseOr() down to parsePrimary(), each calling the next tighter one for
 * its operands. Parentheses, arguments and child indexes go back to parseOr(). The methods share
 * one token position that only moves forward. Nodes are built through make(), which bounds the
 * height of the tree, while Nest bounds the parser's own recursion. Names, operators and literal
 * ad kinds are checked here; operand types and game lookups wait for evaluation.
 */
#include "app/scenario/expr_parser.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rv::app {

namespace {

[[noreturn]] void tooDeep() { throw ScenarioError("expression nested too deeply"); }

// Sets the node's height to one more than its tallest child, counting arguments and child indexes,
// and refuses it past the limit. This catches long chains, which the parser builds in a loop
// without recursing: a sum of 200 plain numbers has height 200 and passes, one of 201 is refused.
ExprPtr make(Expr e) {
    int below = 0;
    for (const ExprPtr& a : e.args) below = std::max(below, a->height);
    for (const PathStep& s : e.steps)
        if (s.index) below = std::max(below, s.index->height);
    e.height = below + 1;
    if (e.height > kMaxExprDepth) tooDeep();
    return std::make_shared<const Expr>(std::move(e));
}

ExprPtr binary(ExprKind kind, ExprPtr a, ExprPtr b) {
    Expr e;
    e.kind = kind;
    e.args = {std::move(a), std::move(b)};
    return make(std::move(e));
}

// A function-local static lives to the end of the program, so the pointers parseComparison() takes
// into the map stay valid.
const std::map<std::string, CompareOp>& compareOps() {
    static const std::map<std::string, CompareOp> ops = {
        {"==", CompareOp::Equal},          {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual},      {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual},
        {"contains", CompareOp::Contains},
    };
    return ops;
}

// NAME.MEMBER queries that take no argument, and those that take one string in parentheses.
const std::map<std::string, Query>& plainQueries() {
    static const std::map<std::string, Query> q = {
        {"player.x", Query::PlayerX},         {"player.y", Query::PlayerY},
        {"player.z", Query::PlayerZ},         {"player.yaw", Query::PlayerYaw},
        {"player.pitch", Query::PlayerPitch}, {"player.grounded", Query::PlayerGrounded},
        {"urls.last", Query::UrlsLast},       {"urls.count", Query::UrlsCount},
        {"shares.count", Query::SharesCount}, {"vibrations.count", Query::VibrationsCount},
    };
    return q;
}

const std::map<std::string, Query>& callQueries() {
    static const std::map<std::string, Query> q = {
        {"pref.int", Query::PrefInt},         {"pref.float", Query::PrefFloat},     {"pref.string", Query::PrefString},
        {"pref.has", Query::PrefHas},         {"count.tag", Query::CountTag},       {"count.name", Query::CountName},
        {"log.count", Query::LogCount},       {"events.count", Query::EventsCount}, {"ads.count", Query::AdsCount},
        {"sounds.count", Query::SoundsCount},
    };
    return q;
}

const std::map<std::string, Query>& shareFields() {
    static const std::map<std::string, Query> q = {
        {"text", Query::SharesLastText},
        {"subject", Query::SharesLastSubject},
        {"file", Query::SharesLastFile},
    };
    return q;
}

}  // namespace

// Exact and case-sensitive. The error texts of the parser and the evaluator spell these kinds out
// too, so a new kind has to be added in all three places.
bool isAdKind(const std::string& kind) {
    return kind == "banner" || kind == "interstitial" || kind == "rewarded" || kind == "rewardedInterstitial" ||
           kind == "appOpen";
}

ExprParser::Nest::Nest(ExprParser& parser) : p(parser) {
    // A constructor that throws never gets its destructor run, so the count is taken back here
    // before throwing.
    if (++p.depth_ > kMaxExprDepth) {
        --p.depth_;
        tooDeep();
    }
}

// The kind is compared as well as the text, so a quoted "(" is a plain string and not syntax;
// isName() does the same for a quoted "and".
bool ExprParser::isSymbol(const char* s) const { return peek().kind == TokenKind::Symbol && peek().text == s; }

bool ExprParser::isName(const char* s) const { return peek().kind == TokenKind::Name && peek().text == s; }

// Consumes only on a match. The End token matches no symbol, so the position cannot run past it;
// the token list has to end with one.
bool ExprParser::accept(const char* symbol) {
    if (!isSymbol(symbol)) return false;
    ++pos_;
    return true;
}

void ExprParser::expect(const char* symbol) {
    if (!accept(symbol)) {
        if (atEnd()) throw ScenarioError(std::string("missing \"") + symbol + "\"");
        throw ScenarioError(std::string("expected \"") + symbol + "\" before \"" + peek().text + "\"");
    }
}

std::string ExprParser::expectName(const char* what) {
    if (peek().kind != TokenKind::Name) throw ScenarioError(std::string("expected ") + what);
    return toks_[pos_++].text;
}

void ExprParser::unexpected() const {
    if (atEnd()) throw ScenarioError("expression ends too soon");
    throw ScenarioError("unexpected \"" + peek().text + "\"");
}

ExprPtr ExprParser::parse() { return parseOr(); }

// Parentheses, arguments and indexes all come back through here, so a single Nest counts each such
// level. `a or b or c` groups as `(a or b) or c`.
ExprPtr ExprParser::parseOr() {
    Nest nest(*this);
    ExprPtr left = parseAnd();
    while (isName("or")) {
        ++pos_;
        left = binary(ExprKind::Or, left, parseAnd());
    }
    return left;
}

ExprPtr ExprParser::parseAnd() {
    ExprPtr left = parseNot();
    while (isName("and")) {
        ++pos_;
        left = binary(ExprKind::And, left, parseNot());
    }
    return left;
}

// `not` binds looser than a comparison: `not a == b` is `not (a == b)`.
ExprPtr ExprParser::parseNot() {
    if (!isName("not")) return parseComparison();
    // `not not a` recurses here without passing parseOr(), so it needs a Nest of its own.
    Nest nest(*this);
    ++pos_;
    Expr e;
    e.kind = ExprKind::Not;
    e.args = {parseNot()};
    return make(std::move(e));
}

ExprPtr ExprParser::parseComparison() {
    ExprPtr left = parseSum();
    auto opAt = [&]() -> const CompareOp* {
        const Token& t = peek();
        if (t.kind != TokenKind::Symbol && !(t.kind == TokenKind::Name && t.text == "contains")) return nullptr;
        auto it = compareOps().find(t.text);
        return it == compareOps().end() ? nullptr : &it->second;
    };
    const CompareOp* op = opAt();
    if (!op) return left;
    ++pos_;
    Expr e;
    e.kind = ExprKind::Compare;
    e.compareOp = *op;
    e.args = {left, parseSum()};
    // In `1 < 2 < 3` the second `<` is found here, after the right side 2; without the test it
    // would be left over for the caller.
    if (opAt()) throw ScenarioError("comparisons do not chain; join them with and");
    return make(std::move(e));
}

// Groups to the left, so `10 - 4 - 3` is `(10 - 4) - 3`, or 3, and not 9. Each round begins a
// fresh Expr because the last one was moved into its node.
ExprPtr ExprParser::parseSum() {
    ExprPtr left = parseProduct();
    for (;;) {
        Expr e;
        e.kind = ExprKind::Arith;
        if (accept("+")) e.arithOp = ArithOp::Add;
        else if (accept("-")) e.arithOp = ArithOp::Subtract;
        else return left;
        e.args = {left, parseProduct()};
        left = make(std::move(e));
    }
}

// The same loop as parseSum(), one level tighter: in `2 + 3 * 4` the product 3 * 4 is taken whole
// as the right operand of the sum.
ExprPtr ExprParser::parseProduct() {
    ExprPtr left = parseUnary();
    for (;;) {
        Expr e;
        e.kind = ExprKind::Arith;
        if (accept("*")) e.arithOp = ArithOp::Multiply;
        else if (accept("/")) e.arithOp = ArithOp::Divide;
        else return left;
        e.args = {left, parseUnary()};
        left = make(std::move(e));
    }
}

ExprPtr ExprParser::parseUnary() {
    Expr e;
    if (accept("-")) {
        Nest nest(*this);
        // Recursing into itself allows repeated signs: `--5` folds to -5 and then to 5. A sign
        // binds tighter than the binary operators, so `-a * b` is `(-a) * b`.
        ExprPtr operand = parseUnary();
        // Fold a signed literal so `-1` is a plain number.
        if (operand->kind == ExprKind::Literal && operand->literal.isInt()) {
            e.literal = -operand->literal.asInt();
            return make(std::move(e));
        }
        if (operand->kind == ExprKind::Literal && operand->literal.isFloat()) {
            e.literal = -operand->literal.asFloat();
            return make(std::move(e));
        }
        e.kind = ExprKind::Negate;
        e.args = {operand};
        return make(std::move(e));
    }
    return parsePrimary();
}

ExprPtr ExprParser::parsePrimary() {
    const Token& t = peek();
    Expr e;
    switch (t.kind) {
        case TokenKind::Number:
        case TokenKind::String:
            ++pos_;
            e.literal = t.value;
            return make(std::move(e));
        case TokenKind::Variable:
            if (!known_.count(t.text)) throw ScenarioError("$" + t.text + " is not set by a let above");
            ++pos_;
            e.kind = ExprKind::Variable;
            e.name = t.text;
            return make(std::move(e));
        case TokenKind::Name: {
            std::string name = t.text;
            ++pos_;
            return parseName(name);
        }
        case TokenKind::Symbol:
            // Parentheses make no node of their own: `((1))` comes back as the literal 1. Their
            // depth is therefore seen only by the Nest in parseOr().
            if (accept("(")) {
                ExprPtr inner = parseOr();
                expect(")");
                return inner;
            }
            break;
        case TokenKind::End: break;
    }
    unexpected();
}

// Resolves a name whose token is already consumed. Whole words are tried first, then obj and type,
// and what is left must be a dotted name.
ExprPtr ExprParser::parseName(const std::string& name) {
    Expr e;
    if (name == "true" || name == "false") {
        e.literal = name == "true";
        return make(std::move(e));
    }
    // A default Expr is already a literal null.
    if (name == "null") return make(std::move(e));
    static const std::map<std::string, Function> functions = {
        {"abs", Function::Abs}, {"sqrt", Function::Sqrt}, {"min", Function::Min}, {"max", Function::Max}};
    if (auto f = functions.find(name); f != functions.end()) {
        e.kind = ExprKind::Function;
        e.function = f->second;
        expect("(");
        // One argument is parsed before the first comma test, and an immediate `)` is an error, so
        // the evaluator can read args[0] without checking the size.
        do e.args.push_back(parseOr());
        while (accept(","));
        expect(")");
        bool oneArg = e.function == Function::Abs || e.function == Function::Sqrt;
        if (oneArg && e.args.size() != 1) throw ScenarioError(name + "() takes one number");
        return make(std::move(e));
    }
    static const std::map<std::string, Query> words = {{"selected", Query::Selected},
                                                       {"prompt", Query::Prompt},
                                                       {"coins", Query::Coins},
                                                       {"time", Query::Time},
                                                       {"focus", Query::Focus}};
    if (auto w = words.find(name); w != words.end()) {
        e.kind = ExprKind::Query;
        e.query = w->second;
        return make(std::move(e));
    }
    if (name == "obj") {
        expect("(");
        e.target = parseTarget();
        expect(")");
        return parsePath(std::move(e));
    }
    // Without a following `(`, type falls through and is treated like any other name.
    if (name == "type" && isSymbol("(")) {
        expect("(");
        e.componentType = expectName("a component type in type(...)");
        expect(")");
        expect(".");
        e.fromController = true;
        e.name = expectName("a field name after type(...).");
        return parsePath(std::move(e));
    }
    if (!isSymbol(".")) throw ScenarioError("unknown name \"" + name + "\"");
    ++pos_;
    std::string member = expectName(("a name after \"" + name + ".\"").c_str());
    if (name == "ctl") {
        e.fromController = true;
        // The field name is not checked here; the host looks it up, so an unknown one fails on
        // evaluation.
        e.name = member;
        return parsePath(std::move(e));
    }
    std::string dotted = name + "." + member;
    if (auto q = plainQueries().find(dotted); q != plainQueries().end()) {
        e.kind = ExprKind::Query;
        e.query = q->second;
        return make(std::move(e));
    }
    if (auto q = callQueries().find(dotted); q != callQueries().end()) return parseQueryCall(q->second);
    if (dotted == "shares.last") {
        expect(".");
        std::string field = expectName("text, subject or file after shares.last.");
        auto q = shareFields().find(field);
        if (q == shareFields().end()) throw ScenarioError("unknown value \"shares.last." + field + "\"");
        e.kind = ExprKind::Query;
        e.query = q->second;
        return make(std::move(e));
    }
    throw ScenarioError("unknown value \"" + dotted + "\"");
}

ExprPtr ExprParser::parseQueryCall(Query q) {
    Expr e;
    e.kind = ExprKind::Query;
    e.query = q;
    expect("(");
    ExprPtr arg = parseOr();
    expect(")");
    // Only a literal can be checked this early: `ads.count("video")` fails while parsing, but
    // `ads.count($k)` waits for the evaluator.
    if (q == Query::AdsCount && arg->kind == ExprKind::Literal && arg->literal.isString() &&
        !isAdKind(arg->literal.asString()))
        throw ScenarioError("unknown ad kind \"" + arg->literal.asString() +
                            "\" (banner, interstitial, rewarded, rewardedInterstitial, appOpen)");
    e.args = {arg};
    return make(std::move(e));
}

// Takes a node whose target or field is already filled in and appends its steps.
// `obj("A").child(0).x` gets two: a child step with index 0, then the property X. The evaluator
// returns at the first property, so a property has to be the last step.
ExprPtr ExprParser::parsePath(Expr e) {
    e.kind = ExprKind::Path;
    while (accept(".")) {
        std::string member = expectName("a property after \".\"");
        PathStep step;
        if (member == "child") {
            step.child = true;
            expect("(");
            step.index = parseOr();
            expect(")");
            e.steps.push_back(std::move(step));
            continue;
        }
        auto p = objectPropertyFromName(member);
        if (!p) throw ScenarioError("unknown property \"." + member + "\"");
        step.property = *p;
        e.steps.push_back(std::move(step));
        // A property is a value; only objects have more to read.
        if (isSymbol(".")) throw ScenarioError("nothing to read after \"." + member + "\"");
    }
    return make(std::move(e));
}

// A bare string leaves the kind at its default, Name. Names and tags must be quoted, while a type
// is a plain name token.
Target ExprParser::parseTarget() {
    Target t;
    if (peek().kind == TokenKind::String) {
        t.text = toks_[pos_++].text;
        return t;
    }
    static const char* const usage = "a target: \"NAME\", name:\"NAME\", tag:\"TAG\" or type:TYPE";
    if (peek().kind != TokenKind::Name) throw ScenarioError(std::string("expected ") + usage);
    std::string kind = toks_[pos_++].text;
    if (kind != "name" && kind != "tag" && kind != "type") throw ScenarioError(std::string("expected ") + usage);
    expect(":");
    if (kind == "type") {
        t.kind = TargetKind::Type;
        t.text = expectName("a component type after type:");
        return t;
    }
    t.kind = kind == "tag" ? TargetKind::Tag : TargetKind::Name;
    if (peek().kind != TokenKind::String) throw ScenarioError("expected a quoted name after " + kind + ":");
    t.text = toks_[pos_++].text;
    return t;
}

// A tree that passes can be evaluated with a null host and no variables. That does not promise
// success: `sqrt(-1)` is constant, yet throws when evaluated. The recursion is bounded by the
// height limit in make().
bool isConstant(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Literal: return true;
        case ExprKind::Negate:
        case ExprKind::Not:
        case ExprKind::Arith:
        case ExprKind::Compare:
        case ExprKind::And:
        case ExprKind::Or:
        case ExprKind::Function:
            for (const ExprPtr& a : e.args)
                if (!isConstant(*a)) return false;
            return true;
        case ExprKind::Variable:
        case ExprKind::Query:
        case ExprKind::Path: return false;
    }
    return false;
}

}  // namespace rv::app
