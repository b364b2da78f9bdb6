// Pointer routing: press, release and click; selection; drags; what takes hits.
#include "platform/ui/event_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

using Lines = std::vector<std::string>;

// Drives pointer routing with scripted input and checks who receives what. A test puts boxes on a
// canvas, queues presses, moves and releases in screen pixels, and runs a frame to have them
// delivered. The boxes append lines such as "click a" to the fixture's events, so the order is
// checked as well as the content. The button and scroll tests check listener calls, the selection
// or the scroll offset instead. tap() runs its own frames, so its results can be read at once.
struct ClickCase {
    const char* name;
    glm::vec2 releaseAt;
    bool sameFrame;
    Lines expected;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class ClickTest : public UiFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ClickOnlyWhenReleasedOverThePressedObject) {
    box("a", *canvas, {100, 100}, {100, 100});
    box("b", *canvas, {300, 100}, {100, 100});
    const ClickCase& c = GetParam();
    press({100, 100});
    // Without this frame, press and release arrive in one update, and the press must still find
    // its object before the release is handled.
    if (!c.sameFrame) frame();
    release(c.releaseAt);
    frame();
    EXPECT_EQ(events, c.expected);
}

// SameObject releases 5 right and 3 down, about 5.8 px away, so it stays under the 10 px drag
// threshold and is a plain click. In Nothing the release hits no box, yet a still gets "up" and
// "end", because both go to the object that took the press and the drag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickTest,
    ::testing::Values(ClickCase{"SameObject", {105, 97}, false, {"down a", "up a", "click a"}},
                      ClickCase{"SameObjectSameFrame", {100, 100}, true, {"down a", "up a", "click a"}},
                      // The move to b is a drag: a gets it, and since a also took the press the
                      // release over b just ends it.
                      ClickCase{
                          "OtherObject", {300, 100}, false, {"down a", "begin a", "drag 200,0 a", "up a", "end a"}},
                      ClickCase{"Nothing", {900, 900}, true, {"down a", "begin a", "drag 800,800 a", "up a", "end a"}}),
    [](const auto& test) { return test.param.name; });

// Stands in for a game script: it counts calls and keeps the last argument, so a test can tell a
// missing call from one with the wrong value.
class Flag : public ComponentT<Flag> {
public:
    int clicks = 0;
    std::string lastArg;
    void Clicked(std::string arg) {
        ++clicks;
        lastArg = std::move(arg);
    }
    // Listeners name their operation as text, so "Clicked" must be registered here for addListener
    // to have something to call.
    static void describe(TypeBuilder<Flag>& b) { b.op("Clicked", &Flag::Clicked); }
};

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, ButtonCallsItsListenerByNameAndPressesSetTheSelection) {
    Flag& flag = engine.createObject("controller").addComponent<Flag>();
    RectTransform& b = box("button", *canvas, {100, 100}, {100, 50}, false);
    Button& button = b.object().addComponent<Button>();
    // The argument is stored with the listener; the click itself supplies no value.
    button.onClick().addListener(&flag, "Clicked", Value(std::string("open")));
    box("panel", *canvas, {500, 500}, {300, 300}, false);

    tap({100, 100});
    EXPECT_EQ(flag.clicks, 1);
    EXPECT_EQ(flag.lastArg, "open");
    EXPECT_EQ(eventSystem().selectedObject(), &b.object());
    EXPECT_TRUE(button.onClick().callsOperation("Clicked"));

    tap({500, 500});  // a plain panel
    EXPECT_EQ(eventSystem().selectedObject(), nullptr);

    tap({100, 100});
    button.setInteractable(false);  // drops the selection and greys the button
    EXPECT_EQ(eventSystem().selectedObject(), nullptr);
    // Read with no frame in between, so setInteractable must change the tint and the selection
    // itself.
    EXPECT_EQ(b.object().getComponent<Image>()->tint(), button.colors.disabled);
    tap({100, 100});
    // The second click came from the tap before the button was disabled; the tap after it adds
    // nothing.
    EXPECT_EQ(flag.clicks, 2);
    EXPECT_EQ(eventSystem().selectedObject(), nullptr);

    button.setInteractable(true);
    // A simulated click takes no pointer position, yet it calls the listener and selects the
    // button just as a tap does.
    eventSystem().simulateClick(b.object());
    EXPECT_EQ(flag.clicks, 3);
    EXPECT_EQ(eventSystem().selectedObject(), &b.object());
}

TEST_F(EventSystemTest, DragBeginsAfterTheThresholdAndCarriesDeltas) {
    box("a", *canvas, {200, 200}, {300, 300});
    press({100, 100});
    frame();
    moveTo({104, 103});  // under the 10 px threshold
    frame();
    // The move to (104, 103) is 5 px from the press and reports nothing. This one is 20 px away
    // and starts the drag, but its delta counts from the last position: 120 - 104 = 16 and 100 -
    // 103 = -3.
    moveTo({120, 100});
    frame();
    moveTo({130, 110});
    frame();
    release({130, 110});
    frame();
    // A drag does not cancel the click when the same object took the press and the release is
    // still over it; compare the scroll view test below.
    EXPECT_EQ(events, (Lines{"down a", "begin a", "drag 16,-3 a", "drag 10,10 a", "up a", "click a", "end a"}));
}

TEST_F(EventSystemTest, DraggingAButtonInAScrollViewScrollsWithoutClicking) {
    Flag& flag = engine.createObject("controller").addComponent<Flag>();
    RectTransform& view = box("view", *canvas, {500, 500}, {400, 400}, false);
    RectTransform& content = ui::createRect(engine, "content", view.object(), {0, 1}, {0, 1}, {0, 0}, {400, 1000});
    content.setPivot({0, 1});
    ScrollRect& scroll = view.object().addComponent<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    // With inertia on, the content could glide on after the release and the exact offsets below
    // would not hold.
    scroll.inertia = false;
    RectTransform& item = ui::createBox(engine, "item", content.object(), {0, 1}, {200, -100}, {200, 80});
    item.object().addComponent<Image>();
    item.object().addComponent<Button>().onClick().addListener(&flag, "Clicked", Value(std::string("row")));
    frame();
    const glm::vec2 at = item.screenRect().center();
    press(at);
    frame();
    for (int i = 1; i <= 5; ++i) {
        // Steps of 20 px pass the 10 px threshold on the first move.
        moveTo(at + glm::vec2(0, 20.f * static_cast<float>(i)));
        frame();
    }
    release(at + glm::vec2(0, 100));
    frame();
    // The row moved up 80 while the pointer moved 100, so the release is 20 px above the row's
    // centre and still inside its 40 px half height. The click is missing because the view took
    // over the drag, not because the pointer left the button.
    EXPECT_EQ(flag.clicks, 0);
    EXPECT_EQ(eventSystem().pressedObject(Input::kMousePointerId), nullptr);
    // The scroll follows the pointer from where the drag began, one threshold step after the press.
    EXPECT_NEAR(content.anchoredPosition().y, 80.f, 0.01f);
    // The content is 1000 high in a view of 400, which leaves 600 to scroll; 1 is the top and 0
    // the bottom.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.f - 80.f / 600.f, 1e-4);
    scroll.setVerticalNormalizedPosition(0.f);  // the bottom of the content shows
    EXPECT_NEAR(content.anchoredPosition().y, 600.f, 0.01f);
}

struct HiddenCase {
    const char* name;
    // Gets both the front box and its canvas, so a case can hide either one; a plain function
    // pointer is enough as the lambdas capture nothing.
    void (*hide)(Object& front, Object& frontCanvas);
    friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenTest : public UiFixture, public ::testing::WithParamInterface<HiddenCase> {};

// The front box covers the tapped point on a canvas of higher order. If hiding it failed, the log
// would name "front" instead of "back".
TEST_P(HiddenTest, HiddenElementsTakeNoHits) {
    box("back", *canvas, {100, 100}, {200, 200});
    Object& top = ui::createCanvas(engine, "TopCanvas", 5);
    RectTransform& front = box("front", top, {100, 100}, {50, 50});
    GetParam().hide(front.object(), top);
    tap({100, 100});
    EXPECT_EQ(events, (Lines{"down back", "up back", "click back"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenTest,
    ::testing::Values(
        HiddenCase{"Inactive", [](Object& f, Object&) { f.setActive(false); }},
        HiddenCase{"CanvasDisabled", [](Object&, Object& c) { c.getComponent<Canvas>()->setEnabled(false); }},
        HiddenCase{"NoHitTarget", [](Object& f, Object&) { f.getComponent<Image>()->raycastTarget = false; }},
        HiddenCase{"ScaledToNothing", [](Object& f, Object&) { f.transform().setLocalScale(glm::vec3(0.f)); }}),
    [](const auto& test) { return test.param.name; });

TEST_F(EventSystemTest, TopmostElementTakesThePress) {
    // Later siblings lie on top; a canvas of higher sort order lies over one made later.
    Object& high = ui::createCanvas(engine, "High", 2);
    // Made after High but with the lower order, so creation order alone would give the wrong
    // answer at (300, 100).
    Object& low = ui::createCanvas(engine, "Low", 1);
    box("lowA", low, {100, 100}, {100, 100});
    box("lowB", low, {120, 100}, {100, 100});
    box("high", high, {300, 100}, {100, 100});
    box("lowC", low, {300, 100}, {100, 100});
    tap({110, 100});
    tap({300, 100});
    EXPECT_EQ(events, (Lines{"down lowB", "up lowB", "click lowB", "down high", "up high", "click high"}));
    // raycastAll also returns what lies underneath: high and lowC both cover this point.
    EXPECT_EQ(eventSystem().raycastAll({300, 100}).size(), 2u);
}

// The label fills the row and its Image takes the hit, but it has no handler of its own, so the
// events climb to the row.
TEST_F(EventSystemTest, HitOnAChildGoesToTheNearestHandlerAbove) {
    RectTransform& row = box("row", *canvas, {300, 300}, {400, 100});
    RectTransform& label = ui::createRect(engine, "label", row.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label.object().addComponent<Image>();
    tap({300, 300});
    EXPECT_EQ(events, (Lines{"down row", "up row", "click row"}));
}

}  // namespace
}  // namespace rv::testing
