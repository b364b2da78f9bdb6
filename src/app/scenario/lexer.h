#pragma once
// Two ways of cutting a scenario line: into blank-separated words for the command (a quoted
// string or a parenthesised group counts as part of one word, blanks and all), and into
// expression tokens. Both stop at a `#` outside strings.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/value.h"

namespace rv::app {

struct Word {
    std::string text;   // as written, quotes and escapes included
    size_t column = 0;  // where it starts in the line
};

struct LineWords {
    std::vector<Word> words;
    std::string code;   // the line without its comment
    std::string error;  // non-empty: the line cannot be cut (an unterminated string, a stray ")")
};

LineWords splitWords(std::string_view line);

// Reads the string literal whose opening quote is at text[pos], leaving pos after the closing
// quote. Escapes: \" \\ \n. Throws ScenarioError for an unterminated string or another escape.
std::string readString(std::string_view text, size_t& pos);

enum class TokenKind { Number, String, Name, Variable, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;           // the name, the symbol, the decoded string, the number as written
    ScenarioValue value;        // numbers and strings
    size_t begin = 0, end = 0;  // offsets in the text given to tokenize
};

// Throws ScenarioError for what is not a token. The last token is always End.
std::vector<Token> tokenize(std::string_view text);

}  // namespace rv::app
