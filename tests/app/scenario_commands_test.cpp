// Every command form, parsed and carried out against the recording host, and the parse
// errors with their lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/fake_host.h"
#include "support/case_name.h"

namespace rv::app {
namespace {

using testing::FakeHost;
using testing::runText;

// One script and what running it must leave behind. The last member defaults to an empty string,
// so a case that prints nothing gives only its script and its calls.
struct CommandCase {
    const char* text;
    const char* calls;  // the host's lines, "; "-joined
    const char* out = "";
};
// gtest finds this by argument lookup, so it has to stay in the namespace of the struct. A failing
// case then shows its script rather than raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.text; }

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

// Each case gets a fresh host holding the same three objects and one button. Coin1 has a name that
// differs from its tag, so a tag lookup that went by name would miss it. The call list is compared
// whole, so one extra or missing frame fails the case, as does a changed order. Error text and
// status are checked as well, so a script that fails to parse shows its own message beside the
// mismatch.
TEST_P(CommandTest, CarriesOut) {
    FakeHost host;
    host.add("Door", {100, 200});
    host.add("Coin1", {30, 40}).tag = "Coin";
    host.add("type WindowCleanerScript", {7, 8});
    host.buttons = {"OnPlay"};
    testing::Trace t = runText(host, GetParam().text);
    EXPECT_EQ(t.err, "");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.calls, GetParam().calls);
    EXPECT_EQ(t.out, GetParam().out);
}

// Frames are part of the contract: a tap is down, frame, up, frame, and "wait 0.05" takes three
// frames, which fits 60 a second. For "joystick 0.5 -1 2" the finger goes down at 200,150 and
// moves by 0.5 * 100 and -1 * 100 to 250,50, then stays for the two frames asked for. In "until 1
// == 1 2" the trailing 2 is the timeout, and a condition that already holds costs no frame.
// Left-out arguments show their defaults: press gives 0, approach 1.5.
INSTANTIATE_TEST_SUITE_P(
    Scenario, CommandTest,
    ::testing::Values(
        CommandCase{"frames 3", "frame; frame; frame"}, CommandCase{"frames 0", ""},
        CommandCase{"let n 2\nframes $n", "frame; frame"}, CommandCase{"frames (3 - 1)", "frame; frame"},
        CommandCase{"wait 0.05", "frame; frame; frame"}, CommandCase{"wait 0", ""}, CommandCase{"until true", ""},
        CommandCase{"until 1 == 1 2", ""}, CommandCase{"tap 10 20", "down -1 10,20; frame; up -1 10,20; frame"},
        CommandCase{"tap center", "down -1 640,360; frame; up -1 640,360; frame"},
        CommandCase{"tap @\"Door\"", "down -1 100,200; frame; up -1 100,200; frame"},
        CommandCase{"tap @name:\"Door\"", "down -1 100,200; frame; up -1 100,200; frame"},
        CommandCase{"tap @tag:\"Coin\"", "down -1 30,40; frame; up -1 30,40; frame"},
        CommandCase{"tap @type:WindowCleanerScript", "down -1 7,8; frame; up -1 7,8; frame"},
        CommandCase{"drag 0 0 @\"Door\" 1", "down -1 0,0; frame; move -1 100,200; frame; up -1 100,200; frame"},
        CommandCase{"touch down 0 5 6\ntouch move 1 7.5 8\ntouch up 0 5 6", "down 0 5,6; move 1 7.5,8; up 0 5,6"},
        CommandCase{"key down Escape\nkey up \"LeftShift\"", "keydown Escape; keyup LeftShift"},
        CommandCase{"key press Space", "keydown Space; frame; keyup Space; frame"},
        CommandCase{"focus lost\nfocus gained", "focus lost; focus gained"},
        CommandCase{"joystick 0.5 -1 2", "down -1 200,150; frame; move -1 250,50; frame; frame; up -1 250,50; frame"},
        CommandCase{"press OnPlay\npress \"OnPlay\" 2", "press OnPlay 0; press OnPlay 2"},
        CommandCase{"call Save\ncall SetLevel 3\ncall SetSpeed 1.5\ncall SetOn false\ncall SetName \"Ann Lee\"",
                    "call Save -; call SetLevel int:3; call SetSpeed float:1.5; call SetOn bool:false; "
                    "call SetName string:Ann Lee"},
        CommandCase{"let n 4\ncall SetLevel ($n * 2)", "call SetLevel int:8"},
        CommandCase{"send Door Open\nsend \"Door\" Open 2\nsend tag:\"Coin\" Take",
                    "send Door Open -; send Door Open int:2; send Coin1 Take -"},
        CommandCase{"teleport 1 2 3\nteleport 1 2.5 -3 90", "teleport 1,2,3; teleport 1,2.5,-3 yaw 90"},
        CommandCase{"pref set-int coins 30\npref set-string \"player name\" \"Ann\"\npref delete coins",
                    "pref coins=30; pref player name=\"Ann\"; pref delete coins"},
        CommandCase{"look -10 45", "look -10 45"}, CommandCase{"seed 7\nseed 2147483647", "seed 7; seed 2147483647"},
        CommandCase{"aim \"Door\"\napproach \"Door\"\napproach tag:\"Coin\" 2",
                    "aim Door; approach Door 1.5; approach Coin1 2"},
        CommandCase{"expect 1 == 1", ""}, CommandCase{"print 1 + 2", "", "3\n"},
        CommandCase{"print \"a # b\"  # the comment goes, the string stays", "", "a # b\n"},
        CommandCase{"print \"say \\\"hi\\\" \\\\ two\\nlines\"", "", "say \"hi\" \\ two\nlines\n"},
        CommandCase{"let x 5\nlet $y $x * 2\nprint $y", "", "10\n"},
        CommandCase{"\xEF\xBB\xBF# only a comment\n\n   \t\nframes 1 # trailing\r\n", "frame"},
        CommandCase{"dump prefs\ndump scene\ndump tasks", "", "coins = 3\nname = \"x\"\nRoot\n  Child\n"},
        CommandCase{"screenshot shot.png", "screenshot shot.png; frame"},
        CommandCase{"screenshot \"my shot.png\"\nframes 1", "screenshot my shot.png; frame"}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.text); });

// The one case above that needs a variable.
TEST(Command, PointTakesSignedNumbersAndVariables) {
    // No objects are needed, as the point is given in numbers. The minus belongs to the first
    // coordinate instead of starting a subtraction, and ($y) becomes 7, so the tap lands at -5,7.
    FakeHost host;
    testing::Trace t = runText(host, "let y 7\ntap -5 ($y)");
    EXPECT_EQ(t.calls, "down -1 -5,7; frame; up -1 -5,7; frame");
}

// A script with one mistake and the whole message expected for it, including the file name and
// line in front.
struct ErrorCase {
    const char* text;
    const char* error;
};
// Labels a failing case with its script, as for the command cases.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.text; }

class ParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Only the parser runs here, with no host, so these mistakes are found before any command is
// carried out. The count is asserted first because indexing an empty list would be undefined, and
// it also pins that one mistake gives one message, with no follow-up errors.
TEST_P(ParseErrorTest, ReportsLine) {
    ParsedScenario p = parseScenario(GetParam().text, "t.scn");
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_EQ(p.errors[0], GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"frames 1\njump 3", "t.scn:2: unknown command \"jump\""},
        ErrorCase{"frames abc", "t.scn:1: frames: bad number \"abc\""},
        ErrorCase{"frames 1x", "t.scn:1: frames: bad number \"1x\""},
        ErrorCase{"\nframes 1.5", "t.scn:2: frames: expected a whole number, got 1.5"},
        ErrorCase{"frames -2", "t.scn:1: frames: -2 is below 0"},
        ErrorCase{"frames ($x)", "t.scn:1: frames: bad number \"($x)\": $x is not set by a let above"},
        ErrorCase{"print \"abc", "t.scn:1: unterminated string"},
        ErrorCase{"print \"a\\tb\"", "t.scn:1: unknown escape \\t in a string"},
        ErrorCase{"frames", "t.scn:1: frames: missing frame count"},
        ErrorCase{"frames 1 2", "t.scn:1: frames: too many arguments, from \"2\""},
        ErrorCase{"tap", "t.scn:1: tap: missing point"}, ErrorCase{"tap 10", "t.scn:1: tap: missing y of the point"},
        ErrorCase{"look 1", "t.scn:1: look: missing yaw"}, ErrorCase{"expect", "t.scn:1: expect: missing expression"},
        ErrorCase{"drag 1 2 10", "t.scn:1: drag: needs two points or more and a frame count"},
        ErrorCase{"drag 1 2 3 4 0", "t.scn:1: drag: 0 is below 1"},
        ErrorCase{"joystick 2 0 5", "t.scn:1: joystick: 2 is outside -1 to 1"},
        ErrorCase{"touch press 0 1 2", "t.scn:1: touch: expected down, move, up, got \"press\""},
        ErrorCase{"dump all", "t.scn:1: dump: expected prefs, scene, tasks, got \"all\""},
        ErrorCase{"focus away", "t.scn:1: focus: expected lost, gained, got \"away\""},
        ErrorCase{"seed -1", "t.scn:1: seed: -1 is below 0"},
        ErrorCase{"print type(CustomAds)", "t.scn:1: print: missing \".\""},
        ErrorCase{"aim Door",
                  "t.scn:1: aim: bad target \"Door\" (write \"NAME\", name:\"NAME\", tag:\"TAG\" or type:TYPE)"},
        ErrorCase{"call Save easy", "t.scn:1: call: bad argument \"easy\": unknown name \"easy\""},
        ErrorCase{"pref set-string k 3", "t.scn:1: pref: the text goes in double quotes"},
        ErrorCase{"print (1 + 2", "t.scn:1: unbalanced ("},
        ErrorCase{"print 1 = 1", "t.scn:1: print: use == to compare"},
        ErrorCase{"print 1 2", "t.scn:1: print: unexpected \"2\" after the expression"},
        ErrorCase{"expect coins == 1 == 2", "t.scn:1: expect: comparisons do not chain; join them with and"},
        ErrorCase{"print obj(\"A\").bogus", "t.scn:1: print: unknown property \".bogus\""},
        ErrorCase{"print obj(\"A\").name.text", "t.scn:1: print: nothing to read after \".name\""},
        ErrorCase{"print player.speed", "t.scn:1: print: unknown value \"player.speed\""},
        ErrorCase{"print ads.count(\"popup\")",
                  "t.scn:1: print: unknown ad kind \"popup\" (banner, interstitial, rewarded, "
                  "rewardedInterstitial, appOpen)"},
        ErrorCase{"let 3x 1", "t.scn:1: let: bad name \"3x\""},
        ErrorCase{"until true soon", "t.scn:1: until: bad number \"soon\""},
        ErrorCase{"wait (1000000.0 * 1000000.0)", "t.scn:1: wait: 999999995904 is more than a day (86400 s)"},
        ErrorCase{"until true (90000)", "t.scn:1: until: 90000 is more than a day (86400 s)"}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.text); });

// Evaluating and freeing a tree recurse: nesting of any kind stops at a depth limit with a
// line error, never a stack overflow.
TEST(ParseErrors, DeepNestingIsRefusedNotCrashed) {
    // Joins n copies of s, to build nesting far deeper than anyone would type.
    auto repeat = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    // One script for each way to get deep: brackets, "not", unary minus, a chain of sums and
    // nested calls. The chain has no brackets, yet 1 + 1 + 1 groups as (1 + 1) + 1, so each
    // further term adds a level. Brackets are closed properly, so that depth is the only thing to
    // complain about.
    const std::string cases[] = {
        "expect " + repeat("(", 5000) + "1" + repeat(")", 5000) + " == 1",
        "expect " + repeat("not ", 30000) + "true",
        "print " + repeat("-", 200000) + "1",
        "print 1" + repeat(" + 1", 20000),
        "print " + repeat("min(", 3000) + "1" + repeat(")", 3000),
    };
    for (const std::string& text : cases) {
        ParsedScenario p = parseScenario(text, "t.scn");
        // The texts run to 200000 characters and more, so a failure prints only the first 20.
        ASSERT_EQ(p.errors.size(), 1u) << text.substr(0, 20);
        // Only the two ends of the message are matched, since the scripts use different commands,
        // expect and print.
        EXPECT_THAT(p.errors[0], ::testing::StartsWith("t.scn:1: "));
        EXPECT_THAT(p.errors[0], ::testing::EndsWith("expression nested too deeply"));
    }
    // Ordinary nesting stays well inside the limit.
    EXPECT_TRUE(parseScenario("expect ((((1 + 2) * 3) - 4) / 5) == 1", "t.scn").errors.empty());
}

TEST(ParseErrors, EveryBadLineIsReported) {
    ParsedScenario p = parseScenario("jump\nframes 1\nframes x\n", "a.scn");
    ASSERT_EQ(p.errors.size(), 2u);
    EXPECT_EQ(p.errors[0], "a.scn:1: unknown command \"jump\"");
    EXPECT_EQ(p.errors[1], "a.scn:3: frames: bad number \"x\"");
}

// The condition has spaces of its own, one of them inside a quoted name, so splitting at the first
// space or at any space would cut it wrongly. Only the last bracketed part is the timeout, and the
// trailing comment belongs to neither.
TEST(Parse, UntilSplitsTheTimeoutFromTheCondition) {
    ParsedScenario p = parseScenario("until obj(\"A B\").active == true ($t)  # wait", "t.scn");
    ASSERT_EQ(p.errors.size(), 1u);  // $t is not set
    // Same line, now with t set above it, so the failure before came from the variable alone and
    // not from the split.
    p = parseScenario("let t 2\nuntil obj(\"A B\").active == true ($t)  # wait", "t.scn");
    ASSERT_TRUE(p.ok());
    // The let takes index 0, so the until is at index 1. std::get throws if the command holds
    // another type.
    const auto& u = std::get<cmd::Until>(p.scenario.commands[1].body);
    EXPECT_EQ(u.condition.text, "obj(\"A B\").active == true");
    ASSERT_TRUE(u.seconds.has_value());
    // The timeout keeps its source text, brackets included, rather than the value 2.
    EXPECT_EQ(u.seconds->text, "($t)");
    EXPECT_EQ(p.scenario.commands[1].line, 2);
}

}  // namespace
}  // namespace rv::app
