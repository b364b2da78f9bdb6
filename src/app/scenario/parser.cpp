/*
 * Turns scenario text into typed commands, one line at a time. parseScenario cuts each line into
 * words and gives them to a fresh LineParser, whose parse() picks a handler by the first word; the
 * handler eats the remaining words through a shared cursor and fills in a command struct.
 * Expressions go through tokenize and ExprParser. Bad input is thrown as a ScenarioError, which
 * the line loop records before moving on. The set of names defined by `let` is shared by all
 * lines, so lines must be parsed in file order.
 */
#include "app/scenario/parser.h"

#include <cctype>
#include <map>
#include <set>

#include "app/scenario/evaluator.h"
#include "app/scenario/expr_parser.h"
#include "app/scenario/lexer.h"
#include "platform/input/gamepad.h"

namespace rv::app {

namespace {

// Blanks at both ends go, and so does the "\r" of a CRLF line. A string of blanks alone returns
// early, because the length sum below needs a real first position.
std::string trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// One command line, consumed word by word.
class LineParser {
public:
    // The line must hold at least one word, since words[0] is read here; parseScenario skips empty
    // lines first. The words and the code are kept by reference, so the LineWords must outlive the
    // parser.
    LineParser(const LineWords& line, std::set<std::string>& known)
        : w_(line.words), code_(line.code), known_(known), end_(line.words.size()), cmd_(line.words[0].text) {}

    CommandBody parse();

private:
    using Handler = CommandBody (LineParser::*)();
    CommandBody frames() { return cmd::Frames{lastNumber("frame count", NumberRule::Count)}; }
    CommandBody wait() { return cmd::Wait{lastNumber("seconds", NumberRule::Seconds)}; }
    CommandBody until();
    CommandBody tap();
    CommandBody drag();
    CommandBody touch();
    CommandBody key();
    CommandBody focus();
    CommandBody pad();
    CommandBody joystick();
    CommandBody press();
    CommandBody call();
    CommandBody send();
    CommandBody teleport();
    CommandBody pref();
    CommandBody look();
    CommandBody aim();
    CommandBody approach();
    CommandBody expect() { return cmd::Expect{rest(pos_, nullptr)}; }
    CommandBody print() { return cmd::Print{rest(pos_, nullptr)}; }
    CommandBody let();
    CommandBody dump();
    CommandBody screenshot();
    CommandBody seed() { return cmd::Seed{lastNumber("seed", NumberRule::Count)}; }

    // Compares with end_, not with the word count, so that drag can hide its last word for a
    // while.
    bool more() const { return pos_ < end_; }
    // The reference points into the line's word list, so it stays valid while later words are
    // taken.
    const Word& next(const std::string& what) {
        if (!more()) fail("missing " + what);
        return w_[pos_++];
    }
    // Handlers call this after their last argument, so leftovers are an error: `tap center 5`
    // fails with: too many arguments, from "5".
    void done() {
        if (more()) fail("too many arguments, from \"" + w_[pos_].text + "\"");
    }
    // The command name put in front also serves as a mark: expression() and rest() look for it to
    // tell a finished message from one that still needs wrapping.
    [[noreturn]] void fail(const std::string& message) const { throw ScenarioError(cmd_ + ": " + message); }

    NumberArg number(const std::string& what, NumberRule rule) { return numberFrom(next(what), rule); }
    NumberArg lastNumber(const std::string& what, NumberRule rule) {
        NumberArg n = number(what, rule);
        done();
        return n;
    }
    // Can only stand for the final argument of a command, because a number that is present must
    // also end the line.
    std::optional<NumberArg> optionalNumber(const std::string& what, NumberRule rule) {
        if (!more()) return std::nullopt;
        return lastNumber(what, rule);
    }
    NumberArg numberFrom(const Word& word, NumberRule rule);
    ExprPtr expression(const std::string& text, const std::string& what);
    PointArg point();
    Target target(const std::string& text);
    std::string plain(const Word& word);
    std::string choice(const std::string& what, std::initializer_list<const char*> options);
    ExprPtr argument();
    // Parses the line from word `from` to its end as one expression. With `seconds` null nothing
    // may follow it; otherwise a trailing number is stored there. It leaves pos_ where it was, so
    // done() must not follow it.
    Condition rest(size_t from, std::optional<NumberArg>* seconds);

    const std::vector<Word>& w_;
    const std::string& code_;
    // Owned by parseScenario and passed to each line's parser; let() is the only handler that adds
    // to it.
    std::set<std::string>& known_;
    // Starts at 1 because word 0 is the command name.
    size_t pos_ = 1, end_;
    std::string cmd_;
};

CommandBody LineParser::parse() {
    // clang-format off
    static const std::map<std::string, Handler> handlers = {
        {"frames", &LineParser::frames},     {"wait", &LineParser::wait},
        {"until", &LineParser::until},       {"tap", &LineParser::tap},
        {"drag", &LineParser::drag},         {"touch", &LineParser::touch},
        {"key", &LineParser::key},           {"joystick", &LineParser::joystick},
        {"press", &LineParser::press},       {"call", &LineParser::call},
        {"send", &LineParser::send},         {"teleport", &LineParser::teleport},
        {"pref", &LineParser::pref},         {"look", &LineParser::look},
        {"aim", &LineParser::aim},           {"approach", &LineParser::approach},
        {"expect", &LineParser::expect},     {"print", &LineParser::print},
        {"let", &LineParser::let},           {"dump", &LineParser::dump},
        {"screenshot", &LineParser::screenshot}, {"focus", &LineParser::focus},
        {"pad", &LineParser::pad},           {"seed", &LineParser::seed},
    };
    // clang-format on
    auto h = handlers.find(cmd_);
    // Thrown directly, not through fail(), which would put the unknown name in front a second
    // time.
    if (h == handlers.end()) throw ScenarioError("unknown command \"" + cmd_ + "\"");
    return (this->*(h->second))();
}

// Parses one word as a complete expression; tokens left over are an error. `what` names the
// argument in messages.
ExprPtr LineParser::expression(const std::string& text, const std::string& what) {
    try {
        std::vector<Token> tokens = tokenize(text);
        ExprParser p(tokens, known_);
        ExprPtr e = p.parse();
        if (!p.atEnd()) fail("bad " + what + " \"" + text + "\"");
        return e;
    } catch (const ScenarioError& e) {
        std::string m = e.what(), bad = "bad " + what + " \"" + text + "\"";
        // The fail() above lands in this catch too. Its message already carries the command
        // prefix, so it passes unchanged, while errors from the tokenizer or ExprParser get the
        // argument and its text added.
        if (m.rfind(cmd_ + ": ", 0) == 0) throw;
        fail(m == bad ? bad : bad + ": " + m);
    }
}

NumberArg LineParser::numberFrom(const Word& word, NumberRule rule) {
    // A number, $NAME or (EXPR), with an optional sign; not a bare name like `coins`.
    const std::string& t = word.text;
    // Skips one leading minus: "-5" is judged by its "5". A lone "-" keeps at = 0 and is refused,
    // as is ".5", since a dot is not an accepted start.
    size_t at = t.size() > 1 && t[0] == '-' ? 1 : 0;
    bool form = at < t.size() && (std::isdigit(static_cast<unsigned char>(t[at])) || t[at] == '$' || t[at] == '(');
    if (!form) fail("bad number \"" + t + "\"");
    NumberArg n{expression(t, "number"), t, rule};
    // A constant needs neither the game nor variables, so its rule is checked now, with a null
    // host, and a mistake shows up before anything runs. Other numbers keep their rule in the
    // NumberArg and are checked when the command runs.
    if (isConstant(*n.expr)) {
        try {
            Variables none;
            checkNumber(Evaluator(nullptr, none).evaluate(*n.expr), rule);
        } catch (const ScenarioError& e) {
            fail(e.what());
        }
    }
    return n;
}

// Takes one word for `center` or an @object, and two for a pixel position, so callers cannot tell
// the number of points from the number of words.
PointArg LineParser::point() {
    const Word& first = next("point");
    PointArg p;
    if (first.text == "center") {
        p.kind = PointArg::Kind::Center;
    } else if (first.text[0] == '@') {
        p.kind = PointArg::Kind::Object;
        p.target = target(first.text.substr(1));
    } else {
        p.x = numberFrom(first, NumberRule::Any);
        p.y = number("y of the point", NumberRule::Any);
    }
    return p;
}

// Syntax errors and leftover tokens both fall through to the single message at the end, which
// lists the accepted forms in place of the parser's own detail.
Target LineParser::target(const std::string& text) {
    try {
        std::vector<Token> tokens = tokenize(text);
        ExprParser p(tokens, known_);
        Target t = p.parseTarget();
        if (p.atEnd()) return t;
    } catch (const ScenarioError&) {
    }
    fail("bad target \"" + text + "\" (write \"NAME\", name:\"NAME\", tag:\"TAG\" or type:TYPE)");
}

// Bare words are returned as written, quoted ones decoded. Since a quoted string can be just a
// part of a word, `"a"b` arrives whole; the closing quote is then not its last character and the
// word is refused.
std::string LineParser::plain(const Word& word) {
    if (word.text[0] != '"') return word.text;
    size_t pos = 0;
    std::string s = readString(word.text, pos);
    if (pos != word.text.size()) fail("bad string " + word.text);
    return s;
}

// The list in the message is built while searching, so it is complete exactly when nothing
// matched: `dump foo` reports: expected prefs, scene, tasks, got "foo".
std::string LineParser::choice(const std::string& what, std::initializer_list<const char*> options) {
    std::string word = next(what).text, list;
    for (const char* o : options) {
        if (word == o) return word;
        list += list.empty() ? o : std::string(", ") + o;
    }
    fail("expected " + list + ", got \"" + word + "\"");
}

// Reads the optional last argument of call and send; null means none was given. Only literals can
// be judged by type here, so ScenarioRunner::argument checks computed values again.
ExprPtr LineParser::argument() {
    if (!more()) return nullptr;
    const Word& word = next("argument");
    ExprPtr e = expression(word.text, "argument");
    if (e->kind == ExprKind::Literal && (e->literal.isNull() || e->literal.isVector()))
        fail("an argument is an int, a float, true, false or a string");
    done();
    return e;
}

Condition LineParser::rest(size_t from, std::optional<NumberArg>* seconds) {
    if (from >= w_.size()) fail("missing expression");
    // Cuts from the line's code, not from the words, because an expression may contain blanks. The
    // result keeps the spacing as written, which later messages quote.
    size_t start = w_[from].column;
    std::string text = code_.substr(start);
    try {
        std::vector<Token> tokens = tokenize(text);
        ExprParser p(tokens, known_);
        ExprPtr e = p.parse();
        // Offset of the first token the expression did not use. For `until coins > 3 5` the text
        // is "coins > 3 5" and stop is 10: the condition becomes "coins > 3" and the tail "5"
        // becomes the seconds.
        size_t stop = p.peek().begin;
        if (!p.atEnd()) {
            if (!seconds) fail("unexpected \"" + p.peek().text + "\" after the expression");
            std::string tail = trimmed(std::string_view(text).substr(stop));
            *seconds = numberFrom(Word{tail, start + stop}, NumberRule::Seconds);
        }
        return Condition{e, trimmed(std::string_view(text).substr(0, stop))};
    } catch (const ScenarioError& e) {
        std::string m = e.what();
        // Errors from fail() or numberFrom() already start with the command name; adding it again
        // would double the prefix.
        if (m.rfind(cmd_ + ": ", 0) == 0) throw;
        fail(m);
    }
}

CommandBody LineParser::until() {
    cmd::Until u;
    // Without a trailing number u.seconds stays empty, and the runner uses its default limit.
    u.condition = rest(pos_, &u.seconds);
    return u;
}

CommandBody LineParser::tap() {
    PointArg p = point();
    done();
    return cmd::Tap{p};
}

CommandBody LineParser::drag() {
    // The shortest form has four words: the command, two one-word points and the count.
    if (w_.size() < 4) fail("needs two points or more and a frame count");
    cmd::Drag d;
    // Hiding the count stops point() from taking it as a coordinate. `drag 10 20 30 15` thus fails
    // for a missing y, not with 15 read as y.
    end_ = w_.size() - 1;  // the last word is the frame count
    while (more()) d.path.push_back(point());
    // The word count alone is not enough: `drag 10 20 15` has four words but only one point.
    if (d.path.size() < 2) fail("needs two points or more and a frame count");
    end_ = w_.size();
    d.frames = lastNumber("frame count", NumberRule::PositiveCount);
    return d;
}

CommandBody LineParser::touch() {
    std::string phase = choice("down, move or up", {"down", "move", "up"});
    cmd::Touch t;
    t.phase = phase == "down" ? PointerPhase::Down : phase == "move" ? PointerPhase::Move : PointerPhase::Up;
    t.finger = number("finger", NumberRule::Count);
    t.x = number("x", NumberRule::Any);
    t.y = lastNumber("y", NumberRule::Any);
    return t;
}

// The key name is not checked here; a name the host refuses is reported when the command runs.
CommandBody LineParser::key() {
    std::string action = choice("down, up or press", {"down", "up", "press"});
    cmd::Key k;
    k.action = action == "down" ? KeyAction::Down : action == "up" ? KeyAction::Up : KeyAction::Press;
    k.name = plain(next("key name"));
    done();
    return k;
}

CommandBody LineParser::pad() {
    const std::string what = choice("connect, disconnect, button or axis", {"connect", "disconnect", "button", "axis"});
    cmd::Pad p;
    if (what == "connect" || what == "disconnect") {
        p.kind = what == "connect" ? cmd::Pad::Kind::Connect : cmd::Pad::Kind::Disconnect;
        done();
        return p;
    }
    p.name = plain(next(what + " name"));
    if (what == "button") {
        // Button and axis names are looked up now, so a misspelt one is reported with the other
        // parse errors.
        if (padButtonFromName(p.name) == PadButton::Unknown) fail("unknown pad button \"" + p.name + "\"");
        p.kind = cmd::Pad::Kind::Button;
        const std::string action = choice("down, up or press", {"down", "up", "press"});
        p.action = action == "down" ? KeyAction::Down : action == "up" ? KeyAction::Up : KeyAction::Press;
        done();
        return p;
    }
    if (padAxisFromName(p.name) == PadAxis::Unknown) fail("unknown pad axis \"" + p.name + "\"");
    p.kind = cmd::Pad::Kind::Axis;
    p.value = lastNumber("axis value", NumberRule::Fraction);
    return p;
}

CommandBody LineParser::focus() {
    std::string state = choice("lost or gained", {"lost", "gained"});
    done();
    return cmd::Focus{state == "gained"};
}

CommandBody LineParser::joystick() {
    cmd::Joystick j;
    j.x = number("x", NumberRule::Fraction);
    j.y = number("y", NumberRule::Fraction);
    j.frames = lastNumber("frame count", NumberRule::Count);
    return j;
}

CommandBody LineParser::press() {
    cmd::Press p;
    p.operation = plain(next("operation"));
    // A missing index stays empty here and is passed to the host as 0.
    p.index = optionalNumber("index", NumberRule::Count);
    return p;
}

CommandBody LineParser::call() {
    cmd::Call c;
    c.operation = plain(next("operation"));
    c.arg = argument();
    return c;
}

CommandBody LineParser::send() {
    cmd::Send s;
    const Word& object = next("object");
    // A bare word names the object too: `send Door Open`.
    bool bare = object.text.find_first_of("\":") == std::string::npos;
    // A word with neither a quote nor a colon becomes a name target directly; forms such as
    // `tag:"TAG"` go through the target parser.
    s.object = bare ? Target{TargetKind::Name, object.text} : target(object.text);
    s.operation = plain(next("operation"));
    s.arg = argument();
    return s;
}

CommandBody LineParser::teleport() {
    cmd::Teleport t;
    t.x = number("x", NumberRule::Any);
    t.y = number("y", NumberRule::Any);
    t.z = number("z", NumberRule::Any);
    t.yaw = optionalNumber("yaw", NumberRule::Any);
    return t;
}

CommandBody LineParser::pref() {
    std::string action = choice("set-int, set-string or delete", {"set-int", "set-string", "delete"});
    cmd::Pref p;
    p.key = plain(next("key"));
    if (action == "delete") {
        p.action = PrefAction::Delete;
    } else if (action == "set-int") {
        p.action = PrefAction::SetInt;
        // Only the expression is kept, so the Whole rule is lost with the NumberArg. The runner
        // has to apply it again to the computed value.
        p.value = number("value", NumberRule::Whole).expr;
    } else {
        p.action = PrefAction::SetString;
        const Word& value = next("text");
        p.value = expression(value.text, "text");
        // Catches a literal of the wrong type early; a computed value can only be checked when the
        // command runs.
        if (p.value->kind == ExprKind::Literal && !p.value->literal.isString()) fail("the text goes in double quotes");
    }
    done();
    return p;
}

CommandBody LineParser::look() {
    cmd::Look l;
    l.pitch = number("pitch", NumberRule::Any);
    l.yaw = lastNumber("yaw", NumberRule::Any);
    return l;
}

CommandBody LineParser::aim() {
    cmd::Aim a{target(next("target").text)};
    done();
    return a;
}

CommandBody LineParser::approach() {
    cmd::Approach a;
    a.target = target(next("target").text);
    // Left empty when not given; the runner then supplies the distance.
    a.distance = optionalNumber("distance", NumberRule::Positive);
    return a;
}

CommandBody LineParser::let() {
    std::string name = next("name").text;
    // Both `let x ...` and `let $x ...` are accepted and store the same name, without the dollar
    // sign.
    if (name[0] == '$') name.erase(0, 1);
    bool ok = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    for (char c : name) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) fail("bad name \"" + name + "\"");
    cmd::Let l{name, rest(pos_, nullptr)};
    // Added only after the expression has parsed, so a first `let` does not know its own name
    // while its value is parsed, and a failed one defines nothing.
    known_.insert(name);
    return l;
}

CommandBody LineParser::dump() {
    std::string kind = choice("prefs, scene or tasks", {"prefs", "scene", "tasks"});
    done();
    return cmd::Dump{kind == "prefs" ? DumpKind::Prefs : kind == "scene" ? DumpKind::Scene : DumpKind::Tasks};
}

CommandBody LineParser::screenshot() {
    cmd::Screenshot s{plain(next("file name"))};
    done();
    if (s.file.empty()) fail("missing file name");
    return s;
}

}  // namespace

// Errors do not stop the loop, so the returned scenario may lack the commands of bad lines;
// callers must check ok() before running it.
ParsedScenario parseScenario(std::string_view text, const std::string& fileName) {
    ParsedScenario out;
    out.scenario.fileName = fileName;
    std::set<std::string> known;
    int line = 0;
    size_t at = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;  // a byte-order mark some editors write
    // With `<=` the empty piece after a final newline is visited too, and an empty text gives one
    // empty line. The loop still ends, because a last line without a newline moves `at` to size +
    // 1.
    while (at <= text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view raw = text.substr(at, nl - at);
        at = nl + 1;
        // Counted before any `continue`, so blank, comment and bad lines keep the numbering equal
        // to that of the file.
        ++line;
        LineWords words = splitWords(raw);
        auto report = [&](const std::string& m) {
            out.errors.push_back(fileName + ":" + std::to_string(line) + ": ");
            out.errors.back() += m;
        };
        if (!words.error.empty()) {
            report(words.error);
            continue;
        }
        if (words.words.empty()) continue;
        try {
            // When parse() throws, nothing is pushed. `words` outlives the temporary parser that
            // refers to it.
            out.scenario.commands.push_back(Command{line, LineParser(words, known).parse()});
        } catch (const ScenarioError& e) {
            report(e.what());
        }
    }
    return out;
}

}  // namespace rv::app
