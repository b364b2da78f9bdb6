// Expressions: precedence, arithmetic, mixed comparisons, conditions and every value form,
// worked out against the fake host.
#include <gtest/gtest.h>

#include "app/fake_host.h"
#include "app/scenario/evaluator.h"
#include "app/scenario/expr_parser.h"
#include "app/scenario/lexer.h"
#include "support/case_name.h"

namespace rv::app {
namespace {

using testing::FakeHost;
using testing::FakeObject;

// Evaluates single expressions against a fixed fake world and compares the printed value or the
// error. ExprTest fills the host in its constructor; eval then takes a text through tokenize,
// ExprParser and Evaluator and turns a ScenarioError into "error: MESSAGE", so values and failures
// share one column of the tables. The expected texts depend on the constructor's data, so a change
// there can break rows far below. The TEST_F cases alter the host before they call eval, and the
// last test prints ScenarioValue directly.
struct ExprCase {
    const char* expr;
    const char* value;  // the value quoted, or "error: MESSAGE"
};
void PrintTo(const ExprCase& c, std::ostream* os) { *os << c.expr; }

class ExprTest : public ::testing::TestWithParam<ExprCase> {
protected:
    ExprTest() {
        // Differs from the coins pref of 30 below, which tells the value coins (20) from
        // pref.int("coins") (30).
        host.coinCount = 20;
        host.promptText = "Clean the window";
        host.selectedName = "PlayButton";
        host.prefInts = {{"coins", 30}};
        host.prefFloats = {{"volume", 0.5f}};
        host.prefStrings = {{"name", "Ann"}};
        // speed is a 32-bit float, about 0.10000000149 when widened to double, so ctl.speed == 0.1
        // holds only if the comparison is made at float precision.
        host.fields = {{"roomCount", 3}, {"speed", 0.1f},  {"title", "Kitchen"}, {"target", glm::vec3(1, 2.5f, -3)},
                       {"list", "1/2/"}, {"none", nullptr}};
        // Maps a field to the name of the object it points at. RoomName is added below but Nothing
        // is not, so ctl.gone reads as null.
        host.objectFields = {{"roomName", "RoomName"}, {"gone", "Nothing"}};
        host.typeFields = {{"CustomAds.currentAdIndex", 6}, {"CustomAds.AdsSequence", "0/1/"}};
        FakeObject& door = host.add("Door");
        door.props[ObjectProperty::Active] = true;
        door.props[ObjectProperty::X] = 1.5f;
        door.props[ObjectProperty::Text] = "30";
        FakeObject& room = host.add("RoomName");
        // Set by hand, apart from the children list below; the two have to agree.
        room.props[ObjectProperty::ChildCount] = 1;
        FakeObject& label = host.add("Label");
        label.props[ObjectProperty::Text] = "Hall";
        // Keeps the address of label while more objects are added after it, so add must not move
        // objects it has already handed out.
        room.children = {&label};
        host.add("Coin1").tag = "Coin";
        host.add("type WindowCleanerScript");
        // log.count matches part of a line: "saved" is in the first and third, giving 2.
        host.logLines = {"saved 3 rows", "loaded", "saved again"};
        host.events = {"room:kitchen:done", "room:kitchen:start"};
        host.ads = {"banner", "rewarded", "banner"};
        host.urls = {"https://a", "https://b"};
        host.shares = {{"My house", "Look", "/tmp/shot.png"}};
        host.vibrations = 4;
        host.sounds = {"Sounds/pop", "Sounds/coin"};
    }

    std::string eval(const std::string& text) {
        try {
            std::vector<Token> tokens = tokenize(text);
            // The names the parser accepts after $. The value comes separately, from the Variables
            // given to the Evaluator, so both must hold v; $v + 1 is then 41 + 1 = 42.
            std::set<std::string> known{"v"};
            ExprParser p(tokens, known);
            ExprPtr e = p.parse();
            // parse can stop before the end of the tokens; without this check a text with
            // something left over would pass on its first part alone.
            if (!p.atEnd()) return "error: left over";
            return Evaluator(&host, Variables{{"v", 41}}).evaluate(*e).quoted();
        } catch (const ScenarioError& e) {
            // The message has no file or line in front, unlike those from a scenario run. An
            // exception of another type would escape and fail the test.
            return std::string("error: ") + e.what();
        }
    }

    FakeHost host;
};

TEST_P(ExprTest, Evaluates) { EXPECT_EQ(eval(GetParam().expr), GetParam().value) << GetParam().expr; }

// Dividing whole numbers keeps the fraction: 7 / 2 is 3.5, and 10 / 4 * 2 runs left to right as
// 2.5 * 2, printed as 5. 9223372036854775807 is the largest signed 64-bit integer, so adding 1
// must give an error and not wrap round. Adding a number to a string joins them as text, but
// adding to a bool is refused.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExprTest,
    ::testing::Values(ExprCase{"1 + 2 * 3", "7"}, ExprCase{"(1 + 2) * 3", "9"}, ExprCase{"2 - 3 - 4", "-5"},
                      ExprCase{"10 / 4 * 2", "5"}, ExprCase{"7 / 2", "3.5"}, ExprCase{"-2 * -3", "6"},
                      ExprCase{"-(1 + 1)", "-2"}, ExprCase{"0.1 + 0.2", "0.3"}, ExprCase{"1.25 * 2", "2.5"},
                      ExprCase{"94.0", "94"}, ExprCase{"1 / 0", "error: division by zero"},
                      ExprCase{"9223372036854775807 + 1", "error: whole number too large"}, ExprCase{"abs(-3)", "3"},
                      ExprCase{"abs(-2.5)", "2.5"}, ExprCase{"sqrt(16)", "4"},
                      ExprCase{"sqrt(-1)", "error: sqrt() of a negative number"}, ExprCase{"min(3, 1.5, 2)", "1.5"},
                      ExprCase{"max(1, 4) + 1", "5"}, ExprCase{"\"coins: \" + 3", "\"coins: 3\""},
                      ExprCase{"true + 1", "error: cannot add bool true and int 1"}, ExprCase{"$v + 1", "42"}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.expr); });

// A string that reads as a number is compared as one: "9" < 10 is true, though as text 9 sorts
// after 10. For kinds that don't match, == is just false while < is an error, as "abc" == 0 and
// "abc" < 1 show. contains works on the text of its left side, so 123 contains 2 holds.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, ExprTest,
    ::testing::Values(
        ExprCase{"2 < 3", "true"}, ExprCase{"3 <= 3", "true"}, ExprCase{"2 >= 2.5", "false"},
        ExprCase{"2 == 2.0", "true"}, ExprCase{"1 != 1", "false"}, ExprCase{"\"30\" == 30", "true"},
        ExprCase{"30 == \"30.0\"", "true"}, ExprCase{"\"abc\" == 0", "false"}, ExprCase{"\"9\" < 10", "true"},
        ExprCase{"\"abc\" < 1", "error: cannot compare string \"abc\" < int 1"}, ExprCase{"\"b\" > \"a\"", "true"},
        ExprCase{"true == 1", "false"}, ExprCase{"true < false", "error: cannot compare bool true < bool false"},
        ExprCase{"null == null", "true"}, ExprCase{"null == 0", "false"}, ExprCase{"1 + 1 == 2", "true"},
        ExprCase{"\"hello world\" contains \"lo w\"", "true"}, ExprCase{"\"hello\" contains \"x\"", "false"},
        ExprCase{"123 contains 2", "true"}, ExprCase{"null contains \"x\"", "false"}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.expr); });

// Binding order, tightest first: comparison, not, and, or. true or false and false is true because
// and groups first; left to right it would be false. not 1 == 1 or true is (not true) or true.
// Once the left side of or is true the right goes unchecked, so true or 1 is no type error,
// whereas 1 and true fails on its left side.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ExprTest,
    ::testing::Values(ExprCase{"true and false or true", "true"}, ExprCase{"true or false and false", "true"},
                      ExprCase{"not false and false", "false"}, ExprCase{"not (1 == 2)", "true"},
                      ExprCase{"not 1 == 2", "true"}, ExprCase{"not 1 == 1 or true", "true"},
                      ExprCase{"not 1", "error: not takes true or false, got 1"}, ExprCase{"1 < 2 and 3 > 4", "false"},
                      ExprCase{"1 + 1 == 2 and not false", "true"},
                      ExprCase{"1 and true", "error: and takes true or false, got 1"}, ExprCase{"true or 1", "true"}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.expr); });

// Something missing may read as null or be an error. An unset pref, an object that isn't there and
// a field pointing at nothing are null, but reading a property through such an object or field is
// an error. So are an unknown field and a child index out of range: RoomName has just child 0.
// time is 0 because no frame has run.
INSTANTIATE_TEST_SUITE_P(
    Values, ExprTest,
    ::testing::Values(ExprCase{"pref.int(\"coins\")", "30"}, ExprCase{"pref.int(\"nope\")", "null"},
                      ExprCase{"pref.float(\"volume\")", "0.5"}, ExprCase{"pref.string(\"name\")", "\"Ann\""},
                      ExprCase{"pref.has(\"name\")", "true"}, ExprCase{"pref.has(\"nope\")", "false"},
                      ExprCase{"pref.int(3)", "error: expected a string, got 3"}, ExprCase{"ctl.roomCount", "3"},
                      ExprCase{"ctl.speed == 0.1", "true"}, ExprCase{"ctl.title", "\"Kitchen\""},
                      ExprCase{"ctl.target", "(1, 2.5, -3)"}, ExprCase{"ctl.target.y", "2.5"},
                      ExprCase{"ctl.list contains \"2/\"", "true"}, ExprCase{"ctl.roomName", "\"RoomName\""},
                      ExprCase{"ctl.roomName.childCount", "1"}, ExprCase{"ctl.roomName.child(0).text", "\"Hall\""},
                      ExprCase{"ctl.roomName.child(0)", "\"Label\""},
                      ExprCase{"ctl.roomName.child(5).text", "error: ctl.roomName has no child 5"},
                      ExprCase{"ctl.gone", "null"}, ExprCase{"ctl.gone.text", "error: ctl.gone is null"},
                      ExprCase{"ctl.title.text", "error: ctl.title is not an object (it is \"Kitchen\")"},
                      ExprCase{"ctl.nope", "error: the controller has no field nope"},
                      ExprCase{"type(CustomAds).currentAdIndex + 1", "7"},
                      ExprCase{"type(CustomAds).AdsSequence contains \"1/\"", "true"},
                      ExprCase{"type(CustomAds).nope", "error: CustomAds has no field nope"},
                      ExprCase{"type(CustomAds).currentAdIndex.name",
                               "error: type(CustomAds).currentAdIndex is not an object (it is 6)"},
                      ExprCase{"obj(\"Door\")", "\"Door\""}, ExprCase{"obj(\"Door\").active", "true"},
                      ExprCase{"obj(\"Door\").x", "1.5"}, ExprCase{"obj(\"Door\").text == 30", "true"},
                      ExprCase{"obj(\"Door\").sprite", "error: Door has no sprite"},
                      ExprCase{"obj(\"RoomName\").child(0).text", "\"Hall\""},
                      ExprCase{"obj(name:\"Label\").text", "\"Hall\""}, ExprCase{"obj(tag:\"Coin\").name", "\"Coin1\""},
                      ExprCase{"obj(type:WindowCleanerScript).name", "\"type WindowCleanerScript\""},
                      ExprCase{"obj(\"Missing\")", "null"},
                      ExprCase{"obj(\"Missing\").active", "error: no object \"Missing\""}, ExprCase{"player.x", "1"},
                      ExprCase{"player.y + player.z", "5"}, ExprCase{"player.yaw", "90"},
                      ExprCase{"player.pitch", "-10"}, ExprCase{"player.grounded", "true"},
                      ExprCase{"selected", "\"PlayButton\""}, ExprCase{"count.tag(\"Coin\")", "1"},
                      ExprCase{"count.name(\"Door\")", "1"}, ExprCase{"prompt", "\"Clean the window\""},
                      ExprCase{"coins", "20"}, ExprCase{"time", "0"}, ExprCase{"log.count(\"saved\")", "2"},
                      ExprCase{"events.count(\":done\")", "1"}, ExprCase{"ads.count(\"banner\")", "2"},
                      ExprCase{"urls.last", "\"https://b\""}, ExprCase{"urls.count", "2"},
                      ExprCase{"shares.count", "1"}, ExprCase{"shares.last.text", "\"My house\""},
                      ExprCase{"shares.last.subject", "\"Look\""}, ExprCase{"shares.last.file", "\"/tmp/shot.png\""},
                      ExprCase{"vibrations.count", "4"}, ExprCase{"sounds.count(\"Sounds/pop\")", "1"}),
    [](const auto& test) { return rv::testing::caseName(test.index, test.param.expr); });

TEST_F(ExprTest, MissingRecordsReadAsNull) {
    host.urls.clear();
    host.shares.clear();
    host.selectedName.reset();
    EXPECT_EQ(eval("urls.last"), "null");
    // Reading on from a missing last share gives null, unlike ctl.gone.text, which is an error.
    EXPECT_EQ(eval("shares.last.file"), "null");
    EXPECT_EQ(eval("selected == null"), "true");
}

TEST_F(ExprTest, HostFailuresBecomeErrors) {
    // The failure must arrive as a ScenarioError, the one type eval turns into text.
    host.playerState.reset();
    EXPECT_EQ(eval("player.x"), "error: there is no player");
}

TEST(ValueText, PrintsCompactly) {
    EXPECT_EQ(ScenarioValue(0.5f).text(), "0.5");
    EXPECT_EQ(ScenarioValue(94.0f).text(), "94");
    EXPECT_EQ(ScenarioValue(1.25f).text(), "1.25");
    // Negative zero loses its sign, which plain float formatting would print as -0.
    EXPECT_EQ(ScenarioValue(-0.0f).text(), "0");
    EXPECT_EQ(ScenarioValue(1e7f).text(), "10000000");
    EXPECT_EQ(ScenarioValue(glm::vec3(0, -1.5f, 2)).text(), "(0, -1.5, 2)");
    // quoted turns quotes and newlines back into the escapes a string literal takes.
    EXPECT_EQ(ScenarioValue("a \"b\"\n").quoted(), "\"a \\\"b\\\"\\n\"");
    EXPECT_EQ(ScenarioValue().text(), "null");
}

}  // namespace
}  // namespace rv::app
