/*
 * Cuts a scenario line with one index that moves left to right. Both cutters leave quoted text to
 * readString, which moves the index past the closing quote, so blanks, `#` and parentheses inside
 * it have no effect. splitWords catches ScenarioError and stores the message in its result, while
 * tokenize lets it through. The parser splits a line first, then tokenizes single words or the
 * tail of the line.
 */
#include "app/scenario/lexer.h"

#include <cctype>

namespace rv::app {

namespace {

// Lines are cut at \n alone, so \r counts as a blank to let Windows line ends through.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// The cast is needed because char may be signed, and isdigit is undefined for negative values such
// as bytes of UTF-8 text.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

}  // namespace

// pos moves only on success; after a throw it still points at the opening quote.
std::string readString(std::string_view text, size_t& pos) {
    std::string out;
    for (size_t i = pos + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) break;
        switch (text[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            default: throw ScenarioError(std::string("unknown escape \\") + text[i] + " in a string");
        }
    }
    throw ScenarioError("unterminated string");
}

LineWords splitWords(std::string_view line) {
    LineWords out;
    size_t i = 0;
    try {
        while (i < line.size()) {
            if (isBlank(line[i])) {
                ++i;
                continue;
            }
            if (line[i] == '#') break;
            size_t start = i;
            int depth = 0;
            // `(a + b)*2 c` gives the words `(a + b)*2` and `c`. A `#` ends the word even inside
            // parentheses, which then fails as unbalanced.
            while (i < line.size() && line[i] != '#' && (depth > 0 || !isBlank(line[i]))) {
                char c = line[i];
                if (c == '"') {
                    // Called only to move i; the decoded text is dropped because a word keeps its
                    // quotes and escapes.
                    readString(line, i);
                    continue;
                }
                if (c == '(') ++depth;
                if (c == ')' && --depth < 0) throw ScenarioError("unbalanced )");
                ++i;
            }
            if (depth > 0) throw ScenarioError("unbalanced (");
            out.words.push_back(Word{std::string(line.substr(start, i - start)), start});
        }
    } catch (const ScenarioError& e) {
        out.error = e.what();
    }
    // The cut starts at 0, so a word's column is also its offset in code.
    out.code = std::string(line.substr(0, i));
    return out;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token t;
        t.begin = i;
        if (c == '"') {
            t.kind = TokenKind::String;
            t.text = readString(text, i);
            t.value = t.text;
        } else if (isDigit(c)) {
            while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) ++i;
            // "2x" or "1.5.2" is a bad number, not a number followed by a name.
            while (i < text.size() && isNameChar(text[i])) ++i;
            t.kind = TokenKind::Number;
            t.text = std::string(text.substr(t.begin, i - t.begin));
            t.value = parseNumber(t.text);
            if (t.value.isNull()) throw ScenarioError("bad number \"" + t.text + "\"");
        } else if (isNameStart(c) || (c == '$' && i + 1 < text.size() && isNameStart(text[i + 1]))) {
            t.kind = c == '$' ? TokenKind::Variable : TokenKind::Name;
            if (c == '$') ++i;
            size_t nameStart = i;
            while (i < text.size() && isNameChar(text[i])) ++i;
            t.text = std::string(text.substr(nameStart, i - nameStart));
        } else {
            static const char* const twoChar[] = {"==", "!=", "<=", ">="};
            t.kind = TokenKind::Symbol;
            // Pairs go first, or `<=` would be read as `<` and a stray `=`.
            for (const char* s : twoChar)
                if (text.substr(i, 2) == s) t.text = s;
            if (t.text.empty()) {
                if (std::string_view("(),.:<>+-*/").find(c) == std::string_view::npos) {
                    if (c == '=') throw ScenarioError("use == to compare");
                    throw ScenarioError(std::string("unexpected \"") + c + "\"");
                }
                t.text = std::string(1, c);
            }
            i += t.text.size();
        }
        t.end = i;
        out.push_back(std::move(t));
    }
    // End sits where reading stopped, so its begin can be used to cut the text, as
    // LineParser::rest does.
    Token end;
    end.begin = end.end = i;
    out.push_back(end);
    return out;
}

}  // namespace rv::app
