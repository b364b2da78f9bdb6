// The player's text size: every text grows by the UI's text scale as far as its box holds,
// never below its own size, never by breaking a word, and boxes that fit their text grow too.
#include <functional>

#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

// The estimate measures 0.55 x size a letter and 1.15 x size a line.
struct ScaleCase {
    const char* name;
    const char* text;
    glm::vec2 box;
    std::function<void(Text&)> setUp;
    float at100, at150;
};

class TextScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TextScaleTest, GrowsAsFarAsItsBoxHolds) {
    const ScaleCase& c = GetParam();
    RectTransform& rt = ui::createRect(engine, "label", *canvas, {0, 0}, {0, 0}, {400, 400}, c.box);
    Text& t = rt.object().addComponent<Text>();
    t.text = c.text;
    t.fontSize = 20;
    c.setUp(t);
    frame();
    EXPECT_FLOAT_EQ(t.computedLayout().fontSize, c.at100);
    ui->system().setTextScale(1.5f);
    frame();
    EXPECT_FLOAT_EQ(t.computedLayout().fontSize, c.at150);
    ui->system().setTextScale(1.f);
    frame();
    EXPECT_FLOAT_EQ(t.computedLayout().fontSize, c.at100);
}

auto bestFit(int minSize, int maxSize) {
    return [=](Text& t) {
        t.bestFit = true;
        t.minSize = minSize;
        t.maxSize = maxSize;
    };
}

INSTANTIATE_TEST_SUITE_P(Texts, TextScaleTest,
                         ::testing::Values(
                             // 4 letters at 30: 66 wide, 34.5 high.
                             ScaleCase{"FixedWithRoom", "abcd", {200, 100}, [](Text&) {}, 20, 30},
                             // Room for 25 only (4 x 0.55 x 25 = 55).
                             ScaleCase{"FixedInATightBox", "abcd", {56, 100}, [](Text&) {}, 20, 25},
                             // Does not fit even at its own size: it stays at that size, as before.
                             ScaleCase{"FixedThatNeverFit", "abcdefgh", {40, 20}, [](Text&) {}, 20, 20},
                             ScaleCase{"BestFitWithRoom", "abcd", {200, 100}, bestFit(12, 20), 20, 30},
                             ScaleCase{"BestFitKeepsItsSmallest", "abcdefghij", {60, 100}, bestFit(12, 20), 12, 12},
                             // "150%" is split nowhere: 4 letters in 100 units hold 45 at most.
                             ScaleCase{"BestFitBreaksNoWord", "150%", {100, 200}, bestFit(12, 40), 40, 45},
                             ScaleCase{
                                 "NotScalable", "abcd", {200, 100}, [](Text& text) { text.scalable = false; }, 20, 20}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UiFixture, ABoxThatFitsItsTextGrowsWithTheTextScale) {
    RectTransform& rt = ui::createRect(engine, "label", *canvas, {0, 0}, {0, 0}, {400, 400}, {100, 10});
    Text& t = rt.object().addComponent<Text>();
    t.text = "abcd";
    t.fontSize = 20;
    auto& fit = rt.object().addComponent<ContentSizeFitter>();
    fit.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    frame();
    EXPECT_NEAR(rt.rect().width(), 44.f, 1e-3);
    ui->system().setTextScale(1.5f);
    frame();
    EXPECT_NEAR(rt.rect().width(), 66.f, 1e-3);
    EXPECT_NEAR(rt.rect().height(), 34.5f, 1e-3);
    EXPECT_FLOAT_EQ(t.computedLayout().fontSize, 30.f);
}

// A pair that reads as one row keeps one size: the largest both fit at, at every text scale.
TEST_F(UiFixture, TextsOfOneSizeGroupShareTheSmallestFit) {
    auto make = [&](const char* name, const char* text, float x) -> Text& {
        RectTransform& rt = ui::createRect(engine, name, *canvas, {0, 0}, {0, 0}, {x, 400}, {120, 100});
        Text& t = rt.object().addComponent<Text>();
        t.text = text;
        t.fontSize = 20;
        t.wrap = false;
        t.sizeGroup = "pair";
        return t;
    };
    Text& shortText = make("short", "ab", 200);
    Text& longText = make("long", "abcdefghij", 600);  // 120 / (10 x 0.55) = 21.8 at most
    frame();
    EXPECT_FLOAT_EQ(shortText.computedLayout().fontSize, 20.f);
    EXPECT_FLOAT_EQ(longText.computedLayout().fontSize, 20.f);
    ui->system().setTextScale(1.5f);
    frame();
    EXPECT_FLOAT_EQ(longText.computedLayout().fontSize, 21.f);
    EXPECT_FLOAT_EQ(shortText.computedLayout().fontSize, 21.f);
    // Nothing changed: the canvas is not laid out again frame after frame.
    const long runs = ui->system().layoutPass().layoutsRun();
    frame();
    frame();
    EXPECT_EQ(ui->system().layoutPass().layoutsRun(), runs);
    // A hidden member does not hold the others back.
    longText.object().setActive(false);
    frame();
    EXPECT_FLOAT_EQ(shortText.computedLayout().fontSize, 30.f);
}

}  // namespace
}  // namespace rv::testing
