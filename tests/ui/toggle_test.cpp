// Toggles: silent and notified changes, the check mark, clicks and groups.
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

// Keeps the reported values in call order, so a test can check the order and number of calls.
// Toggles find the method through the text "SoundChanged", so the name given in describe and the
// one in makeToggle must match.
class Settings : public ComponentT<Settings> {
public:
    std::vector<bool> calls;
    void SoundChanged(bool on) { calls.push_back(on); }
    static void describe(TypeBuilder<Settings>& b) { b.op("SoundChanged", &Settings::SoundChanged); }
};

struct ToggleTest : UiFixture {
    Settings* settings = nullptr;
    // Needs settings to be set already, so it can only be called after SetUp. The toggle takes its
    // hits on the box's own image, while graphic is a second image on a child object that the
    // tests watch for the check mark.
    Toggle* makeToggle(const std::string& name, glm::vec2 at) {
        RectTransform& rt = box(name, *canvas, at, {80, 80}, false);
        RectTransform& check = ui::createRect(engine, name + "Check", rt.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Toggle& t = rt.object().addComponent<Toggle>();
        t.graphic = &check.object().addComponent<Image>();
        t.onValueChanged().addValueListener(settings, "SoundChanged");
        return &t;
    }
    // The base runs first because it readies the engine and canvas that the toggles are built on.
    void SetUp() override {
        UiFixture::SetUp();
        settings = &engine.createObject("controller").addComponent<Settings>();
    }
};

TEST_F(ToggleTest, SilentChangeCallsNothingAndNotifiedChangeCallsOnce) {
    Toggle& t = *makeToggle("sound", {100, 100});
    Object& check = t.graphic->object();
    ASSERT_TRUE(t.isOn());
    t.setIsOnWithoutNotify(false);
    EXPECT_TRUE(settings->calls.empty());
    EXPECT_FALSE(check.activeSelf());
    t.setIsOn(true);
    // The silent change left the toggle off, so this is a real change and the first one recorded.
    EXPECT_EQ(settings->calls, std::vector<bool>{true});
    EXPECT_TRUE(check.activeSelf());
    t.setIsOn(true);  // no change, no call
    EXPECT_EQ(settings->calls.size(), 1u);
    // The tap lands on the box's centre and flips on to off, which adds false to the list.
    tap({100, 100});
    EXPECT_EQ(settings->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.activeSelf());
    EXPECT_EQ(eventSystem().selectedObject(), &t.object());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    Toggle& a = *makeToggle("a", {100, 100});
    Toggle& b = *makeToggle("b", {300, 100});
    // Toggles start on, so b is put off before joining and the group begins with a alone on.
    b.setIsOnWithoutNotify(false);
    ToggleGroup& g = engine.createObject("group").addComponent<ToggleGroup>();
    a.setGroup(&g);
    b.setGroup(&g);
    // Drops anything recorded while the group was set up, so the list below holds the tap's calls
    // alone.
    settings->calls.clear();
    tap({300, 100});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(settings->calls, (std::vector<bool>{false, true}));  // a went off, then b on
    tap({300, 100});                                               // the last one on stays on
    EXPECT_TRUE(b.isOn());
}

}  // namespace
}  // namespace rv::testing
