// Rect placement by anchors, the canvas scale, moves through the Transform, layout groups.
#include <functional>
#include <memory>

#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

// Builds small trees of rects on the fixture's canvas, runs frames and checks where the rects end
// up, in screen pixels with y growing upwards. Offsets and sizes are given in canvas units, so
// expected pixels are units times the canvas scale. Layout happens in frame(), which is why a test
// changes something, runs a frame and then reads positions, sizes or wrapped lines. Other tests
// compare the layout pass's run counter before and after a change to see whether any layout was
// done at all.
struct SizeCase {
    int width, height;
    float scale;   // screen pixels per canvas unit
    float bottom;  // where the canvas starts on screen (the letterbox band of a portrait window)
    float top;
};

class AnchorTest : public UiFixture, public ::testing::WithParamInterface<SizeCase> {};

// Corners and bars of the 1920 x 1080 layout keep their distances from the canvas edges at
// every shape: wide screens scale by height, narrow ones by width, portrait letterboxes.
TEST_P(AnchorTest, AnchoredRectsFollowTheWindow) {
    const SizeCase k = GetParam();
    const float s = k.scale;
    // A 200 x 100 button 100 units in from the top-right corner, and a bar stretched along the
    // bottom with 50 units free at each end.
    RectTransform& corner = ui::createRect(engine, "corner", *canvas, {1, 1}, {1, 1}, {-100, -50}, {200, 100});
    // The anchors span the canvas width, so the size's x is added to that width: -100 leaves 50
    // units free on both sides of the centred bar. A y of 40 with a height of 80 puts its lower
    // edge exactly on the canvas bottom.
    RectTransform& bar = ui::createRect(engine, "bar", *canvas, {0, 0}, {1, 0}, {0, 40}, {-100, 80});
    // The size changes after the rects exist, so the frame has to place them anew. At 1280 x 720
    // the scale is 2/3, which puts the corner's centre at 1280 - 66.7 = 1213.3 across and 720 -
    // 33.3 = 686.7 up.
    ui->system().setScreenSize(k.width, k.height);
    frame();
    EXPECT_NEAR(canvas->getComponent<Canvas>()->scaleFactor(), s, 1e-5);
    const glm::vec3 p = corner.transform().position();
    EXPECT_NEAR(p.x, static_cast<float>(k.width) - 100.f * s, 1e-2);
    EXPECT_NEAR(p.y, k.top - 50.f * s, 1e-2);
    const Rect r = corner.screenRect();
    EXPECT_NEAR(r.width(), 200.f * s, 1e-3);
    EXPECT_NEAR(r.height(), 100.f * s, 1e-3);
    const Rect b = bar.screenRect();
    EXPECT_NEAR(b.min.x, 50.f * s, 1e-3);
    EXPECT_NEAR(b.max().x, static_cast<float>(k.width) - 50.f * s, 1e-2);
    EXPECT_NEAR(b.min.y, k.bottom, 1e-2);
    EXPECT_NEAR(b.height(), 80.f * s, 1e-3);
}

// The canvas is not 1920 x 1080 units in every case. At 2560 x 1080 the scale of 1 makes it 2560
// units wide, and at 1024 x 768 the scale of 1024 / 1920 makes it 1440 units high. The last case
// keeps those 1440 units: 540 / 0.375.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AnchorTest,
    ::testing::Values(SizeCase{1920, 1080, 1.f, 0, 1080}, SizeCase{1280, 720, 720 / 1080.f, 0, 720},
                      SizeCase{1024, 768, 1024 / 1920.f, 0, 768}, SizeCase{2560, 1080, 1.f, 0, 1080},
                      // 720 wide, a 540-high band in the middle of 1280
                      SizeCase{720, 1280, 720 / 1920.f, 370, 910}),
    [](const auto& test) { return std::to_string(test.param.width) + "x" + std::to_string(test.param.height); });

using LayoutTest = UiFixture;

TEST_F(LayoutTest, MovingTheTransformMovesTheRect) {
    ui->system().setScreenSize(960, 540);  // scale 0.5
    RectTransform& panel = ui::createRect(engine, "panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform& marker = ui::createBox(engine, "marker", panel.object(), {1, 1}, {0, 0}, {10, 10});
    frame();
    // The panel's centre is at 480 pixels, and its right edge, where the marker is anchored, is
    // 200 units or 100 pixels further.
    EXPECT_NEAR(marker.transform().position().x, 480.f + 100.f, 1e-3);

    panel.transform().setPosition({300.f, 200.f, 0.f});  // as a position tween does, in pixels
    // Read before any frame has run: the move must show in the anchored position at once, as (300
    // - 480) pixels / 0.5 = -360 units.
    EXPECT_NEAR(panel.anchoredPosition().x, (300.f - 480.f) * 2.f, 1e-3);
    frame();
    EXPECT_NEAR(panel.transform().position().x, 300.f, 1e-3);
    EXPECT_NEAR(panel.transform().position().y, 200.f, 1e-3);
    EXPECT_NEAR(marker.transform().position().x, 300.f + 100.f, 1e-3);

    ui->system().setScreenSize(1920, 1080);  // the moved panel keeps its place relative to the centre
    frame();
    // The offset is kept in units, not pixels: at scale 1 the same -360 units put the panel at 960
    // - 360 = 600.
    EXPECT_NEAR(panel.transform().position().x, 960.f + (300.f - 480.f) * 2.f, 1e-3);
}

TEST_F(LayoutTest, VerticalListOfRowsFollowsRowsAddedAndDestroyed) {
    RectTransform& content = ui::createRect(engine, "content", *canvas, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the top edge, the height set by the fitter grows downwards and the first
    // row stays put. A centred pivot would push the top up by half of the height.
    content.setPivot({0.5f, 1.f});
    auto& list = content.object().addComponent<VerticalLayoutGroup>();
    list.spacing = 10;
    list.padding.top = 5;
    // The rows keep their own height of 50; the two height settings must both be off for the sums
    // below to hold. The width settings stay at their defaults, which stretch the 300-unit rows to
    // the full 1920.
    list.childControlHeight = false;
    list.childForceExpandHeight = false;
    content.object().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;

    Object& rowTemplate = engine.createObject("row", nullptr, false);
    rowTemplate.addComponent<RectTransform>().setSizeDelta({300, 50});
    std::vector<Object*> rows;
    for (int i = 0; i < 3; ++i) {
        Object& r = engine.instantiate(rowTemplate, &content.object());
        r.setActive(true);
        rows.push_back(&r);
    }
    frame();
    auto top = [](Object* o) { return o->getComponent<RectTransform>()->screenRect().max().y; };
    EXPECT_NEAR(top(rows[0]), 1080.f - 5.f, 1e-3);
    // A row's top is the one before it less 50 of height and 10 of spacing: 1075, 1015, 955.
    EXPECT_NEAR(top(rows[1]), 1080.f - 65.f, 1e-3);
    EXPECT_NEAR(top(rows[2]), 1080.f - 125.f, 1e-3);
    EXPECT_NEAR(content.rect().height(), 5.f + 3 * 50.f + 2 * 10.f, 1e-3);
    EXPECT_NEAR(rows[0]->getComponent<RectTransform>()->rect().width(), 1920.f, 1e-3);  // full width

    engine.destroy(*rows[1]);
    frame();
    frame();
    // The third row moves up into the second's place, and one row and one gap of spacing leave the
    // height: 175 - 60 = 115.
    EXPECT_NEAR(top(rows[2]), 1080.f - 65.f, 1e-3);
    EXPECT_NEAR(content.rect().height(), 5.f + 2 * 50.f + 10.f, 1e-3);
}

TEST_F(LayoutTest, GridFillsRowsOfTheColumnCount) {
    RectTransform& grid = ui::createRect(engine, "grid", *canvas, {0, 1}, {0, 1}, {0, 0}, {1000, 1000});
    grid.setPivot({0, 1});
    auto& g = grid.object().addComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 20};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // The width of 1000 would hold nine columns of 100 with gaps of 10, so it is this count that
    // breaks the rows after two cells.
    g.constraintCount = 2;
    std::vector<RectTransform*> cells;
    cells.reserve(5);
    for (int i = 0; i < 5; ++i)
        cells.push_back(
            &ui::createRect(engine, "cell" + std::to_string(i), grid.object(), {0, 0}, {0, 0}, {0, 0}, {1, 1}));
    frame();
    // Cell centres: the first is half a cell in from the top-left corner, at 50 and 1080 - 40. A
    // column adds 100 + 10, a row takes off 80 + 20, and the fifth cell stands alone in the third
    // row.
    const glm::vec2 expected[] = {{50, 1040}, {160, 1040}, {50, 940}, {160, 940}, {50, 840}};
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 p = cells[static_cast<size_t>(i)]->transform().position();
        EXPECT_NEAR(p.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(p.y, expected[i].y, 1e-3) << i;
    }
    // The cells were created 1 x 1, so this width can only come from the group's cell size.
    EXPECT_NEAR(cells[0]->rect().width(), 100.f, 1e-3);
}

TEST_F(LayoutTest, TextWrapsInItsRectAndBestFitShrinksToFit) {
    RectTransform& rt = ui::createRect(engine, "label", *canvas, {0, 0}, {0, 0}, {200, 200}, {60, 100});
    Text& t = rt.object().addComponent<Text>();
    t.text = "aaaa bbbb cccc";
    t.fontSize = 20;  // 11 units a letter with the estimate: one word to a line
    frame();
    // A word of four letters takes 44 of the 60 units, while two words need at least 88 and so
    // cannot share a line.
    EXPECT_EQ(t.computedLayout().lines, (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
    t.bestFit = true;
    t.minSize = 5;
    t.maxSize = 40;
    t.text = "aaaa\nbbbb\ncccc\ndddd\neeee";  // five lines must fit in 100 units
    frame();
    // The height decides here: size 18 would need 5 * 1.15 * 18 = 103.5 of the 100 units. The
    // fontSize of 20 set earlier no longer counts.
    EXPECT_EQ(t.computedLayout().fontSize, 17.f);  // 5 * 1.15 * 17 = 97.75
}

// The layout runs again only where something it is made from changed, and then the result is
// the new one.
struct RelayoutCase {
    const char* name;
    // Receives the parts the test has built: the list with its group and fitter, the row holding
    // the icon, the label and the icon. Cases leave the arguments they don't use unnamed.
    std::function<void(RectTransform& list, RectTransform& row, Text& label, Image& icon)> change;
    bool relays;
};

class RelayoutTest : public UiFixture, public ::testing::WithParamInterface<RelayoutCase> {};

TEST_P(RelayoutTest, OnlyAChangedInputLaysTheCanvasOutAgain) {
    RectTransform& list = ui::createRect(engine, "list", *canvas, {0, 1}, {0, 1}, {0, 0}, {400, 0});
    list.setPivot({0, 1});
    auto& group = list.object().addComponent<VerticalLayoutGroup>();
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    list.object().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    RectTransform& row = ui::createRect(engine, "row", list.object(), {0, 0}, {0, 0}, {0, 0}, {100, 50});
    Image& icon = row.object().addComponent<Image>();
    RectTransform& labelRect = ui::createRect(engine, "label", list.object(), {0, 0}, {0, 0}, {0, 0}, {100, 40});
    Text& label = labelRect.object().addComponent<Text>();
    label.text = "one";
    frame();
    frame();
    // Read after two frames, so that the layouts caused by building the list are not counted as
    // the change's.
    const long before = ui->system().layoutPass().layoutsRun();
    const float height = list.rect().height();
    GetParam().change(list, row, label, icon);
    frame();
    frame();
    const long runs = ui->system().layoutPass().layoutsRun() - before;
    if (GetParam().relays) {
        EXPECT_GE(runs, 1);
        EXPECT_LE(runs, 2);  // the change, and nothing after it
    } else {
        // With no run allowed, a change that merely reads values must not mark anything as
        // changed.
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(list.rect().height(), height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RelayoutTest,
    ::testing::Values(
        RelayoutCase{"Nothing", [](auto&, auto&, auto&, auto&) {}, false},
        RelayoutCase{"ReadingPositions",
                     [](auto& l, auto& r, auto&, auto&) { (void)l.anchoredPosition(), (void)r.screenRect(); }, false},
        RelayoutCase{"RectSize",
                     [](auto&, auto& r, auto&, auto&) {
                         r.setSizeDelta({100, 80});
                     },
                     true},
        RelayoutCase{"TransformMove",
                     [](auto& l, auto&, auto&, auto&) {
                         // Goes through the Transform instead of the rect's own setters, so a move
                         // made that way must be noticed as well.
                         l.transform().setPosition({10, 20, 0});
                     },
                     true},
        RelayoutCase{"Text", [](auto&, auto&, auto& text, auto&) { text.text = "two"; }, true},
        RelayoutCase{"TextSize", [](auto&, auto&, auto& text, auto&) { text.fontSize = 30; }, true},
        RelayoutCase{"TextScale",
                     [](auto&, auto&, auto& text, auto&) {
                         // The scale belongs to the UI system, so no field of the label itself
                         // changes. The word template is needed because the parameter is auto,
                         // which makes the engine's type a dependent one.
                         text.object().engine().template get<UiSystem>().setTextScale(1.25f);
                     },
                     true},
        RelayoutCase{
            "GroupSpacing",
            [](auto& l, auto&, auto&, auto&) { l.object().template getComponent<VerticalLayoutGroup>()->spacing = 7; },
            true},
        RelayoutCase{"GroupDisabled",
                     [](auto& l, auto&, auto&, auto&) {
                         l.object().template getComponent<VerticalLayoutGroup>()->setEnabled(false);
                     },
                     true},
        RelayoutCase{"ChildHidden", [](auto&, auto& r, auto&, auto&) { r.object().setActive(false); }, true},
        RelayoutCase{"Sprite", [](auto&, auto&, auto&, auto& i) { i.sprite = std::make_shared<Sprite>(); }, true},
        RelayoutCase{"ChildAdded",
                     [](auto& l, auto&, auto&, auto&) {
                         ui::createRect(l.object().engine(), "more", l.object(), {0, 0}, {0, 0}, {0, 0}, {10, 10});
                     },
                     true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LayoutTest, ListAndTextFollowTheirChangesWhenLaidOutAgain) {
    RectTransform& list = ui::createRect(engine, "list", *canvas, {0, 1}, {0, 1}, {0, 0}, {400, 0});
    list.setPivot({0, 1});
    auto& group = list.object().addComponent<VerticalLayoutGroup>();
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    list.object().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    RectTransform& a = ui::createRect(engine, "a", list.object(), {0, 0}, {0, 0}, {0, 0}, {100, 50});
    RectTransform& b = ui::createRect(engine, "b", list.object(), {0, 0}, {0, 0}, {0, 0}, {100, 40});
    Text& t = b.object().addComponent<Text>();
    t.text = "aaaa";
    t.fontSize = 20;
    frame();
    // The text's row counts with its own height of 40, not with the height of its line, because
    // the group doesn't control heights: 50 + 40 = 90.
    EXPECT_NEAR(list.rect().height(), 90.f, 1e-3);
    EXPECT_NEAR(b.screenRect().max().y, 1080.f - 50.f, 1e-3);
    a.setSizeDelta({100, 70});
    group.spacing = 5;
    t.text = "aaaa bbbb";
    // One frame has to bring in all three changes: the height becomes 70 + 5 + 40 = 115 and b
    // starts 70 + 5 below the top.
    frame();
    EXPECT_NEAR(list.rect().height(), 115.f, 1e-3);
    EXPECT_NEAR(b.screenRect().max().y, 1080.f - 75.f, 1e-3);
    // Nine characters at 11 units come to 99, which fits on one line.
    EXPECT_EQ(t.computedLayout().lines, (std::vector<std::string>{"aaaa bbbb"}));
    a.object().setActive(false);
    frame();
    // A hidden child takes its spacing with it: b's top is at the very top, not 5 below.
    EXPECT_NEAR(b.screenRect().max().y, 1080.f, 1e-3);
}

TEST_F(LayoutTest, AHiddenCanvasIsNotLaidOutAndCatchesUpWhenShown) {
    Object& other = ui::createCanvas(engine, "Other", 1);
    RectTransform& corner = ui::createRect(engine, "corner", other, {1, 1}, {1, 1}, {-100, -50}, {200, 100});
    frame();
    other.setActive(false);
    // Lets any layout caused by the hiding itself run before the counter is read.
    frame();
    const long before = ui->system().layoutPass().layoutsRun();
    ui->system().setScreenSize(960, 540);
    frame();
    const long whileHidden = ui->system().layoutPass().layoutsRun() - before;
    EXPECT_EQ(whileHidden, 1);  // the shown canvas only
    other.setActive(true);
    frame();
    // While shown at 1920 x 1080 the corner was at 1820, 1030. Reaching 910, 515 in one frame
    // proves that the size change missed while hidden was made up for.
    EXPECT_NEAR(corner.transform().position().x, 960.f - 50.f, 1e-3);
    EXPECT_NEAR(corner.transform().position().y, 540.f - 25.f, 1e-3);
}

}  // namespace
}  // namespace rv::testing
