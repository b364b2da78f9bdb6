#pragma once
// Expressions of the scenario language, from tokens to a tree.
//
// Precedence, tightest first: signs and `not` (so write `not (a == b)`), * /, + -, the
// comparisons (== != < <= > >= contains, which do not chain), `and`, `or`.
#include <set>
#include <string>
#include <vector>

#include "app/scenario/lexer.h"
#include "app/scenario/scenario.h"

namespace rv::app {

class ExprParser {
public:
    // known: the variables a `let` above has set; a $NAME outside it is an error.
    ExprParser(const std::vector<Token>& tokens, const std::set<std::string>& known) : toks_(tokens), known_(known) {}
    // Both are kept by reference, so temporaries would dangle.
    ExprParser(std::vector<Token>&&, const std::set<std::string>&) = delete;
    ExprParser(const std::vector<Token>&, std::set<std::string>&&) = delete;

    // Parses one expression from the current token on and stops at the first token that cannot
    // go on with it. Throws ScenarioError.
    ExprPtr parse();
    // A target as in obj(...): "NAME", name:"NAME", tag:"TAG" or type:TYPE.
    Target parseTarget();

    const Token& peek() const { return toks_[pos_]; }
    bool atEnd() const { return peek().kind == TokenKind::End; }

private:
    ExprPtr parseOr();
    ExprPtr parseAnd();
    ExprPtr parseNot();
    ExprPtr parseComparison();
    ExprPtr parseSum();
    ExprPtr parseProduct();
    ExprPtr parseUnary();
    ExprPtr parsePrimary();
    ExprPtr parseName(const std::string& name);
    ExprPtr parsePath(Expr e);
    ExprPtr parseQueryCall(Query q);

    bool isSymbol(const char* s) const;
    bool isName(const char* s) const;
    bool accept(const char* symbol);
    void expect(const char* symbol);
    std::string expectName(const char* what);
    [[noreturn]] void unexpected() const;

    // Guards one level of the parser's own recursion.
    struct Nest {
        explicit Nest(ExprParser& p);
        ~Nest() { --p.depth_; }
        ExprParser& p;
    };

    const std::vector<Token>& toks_;
    const std::set<std::string>& known_;
    size_t pos_ = 0;
    int depth_ = 0;
};

// How deep an expression may nest (parentheses, signs, `not`, chained operators): evaluating
// and freeing a tree recurse, so an unbounded one would overflow the stack.
inline constexpr int kMaxExprDepth = 200;

// Whether the expression reads nothing from the game or the variables, so it can be checked
// while parsing.
bool isConstant(const Expr& e);

bool isAdKind(const std::string& kind);

}  // namespace rv::app
