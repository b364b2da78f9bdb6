// Any bytes as a scenario file, and as one expression: the parser reports bad lines, the
// evaluator reports what it cannot work out; neither may crash or throw anything else.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "app/scenario/evaluator.h"
#include "app/scenario/expr_parser.h"
#include "app/scenario/lexer.h"
#include "app/scenario/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rv::app::parseScenario(text, "fuzz.scn");
    try {
        const std::vector<rv::app::Token> tokens = rv::app::tokenize(text);
        const std::set<std::string> known;
        rv::app::ExprParser parser(tokens, known);
        const rv::app::ExprPtr e = parser.parse();
        rv::app::Variables none;
        // Without a game, only expressions of literals evaluate; the rest say they need one.
        rv::app::Evaluator(nullptr, none).evaluate(*e);
    } catch (const rv::app::ScenarioError&) {
    }
    return 0;
}
