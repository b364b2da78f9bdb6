// The main menu at phone sizes: once its entrance has settled, every control lies on the
// screen and no two of them overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime.h"
#include "game/economy/shop_state.h"
#include "game/ui/main_manu.h"
#include "game/ui/panel_state.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

struct Control {
    std::string name;
    Rect rect;
};

// The buttons, the captions under them, the title and the balance.
std::vector<Control> menuControls(const game::PlayParts& c) {
    std::vector<Control> out;
    auto add = [&](const Object& o) {
        if (auto* rt = o.getComponent<RectTransform>(); rt && o.activeInHierarchy())
            out.push_back({o.name(), rt->screenRect()});
    };
    for (Button* b : c.panelState().MainMenu->getComponentsInChildren<Button>()) add(b->object());
    for (Text* t : c.panelState().MainMenu->getComponentsInChildren<Text>())
        if (t->object().name().find("Caption") != std::string::npos && !t->object().parent()->getComponent<Button>())
            add(t->object());
    auto* mm = c.panelState().MainMenu->getComponent<game::MainManu>();
    add(*mm->title.at(0));
    add(*c.shopState().coinCash->object().parent());
    return out;
}

class MenuAtSize : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(MenuAtSize, ControlsLieOnScreenApart) {
    const glm::ivec2 size = GetParam();
    testing::PlaySession s;
    const game::PlayParts c = *s.parts();
    s.runtime().ui().system().setScreenSize(size.x, size.y);
    // The entrance's places are the layout's: let one frame lay the menu out at this size.
    s.frames(1);
    // Replay the entrance at this size and let the springs settle.
    c.panelState().MainMenu->setActive(false);
    c.panelState().MainMenu->setActive(true);
    s.seconds(2.f);

    const std::vector<Control> controls = menuControls(c);
    ASSERT_GE(controls.size(), 10u);
    const Rect screen{{0, 0}, glm::vec2(size)};
    for (size_t i = 0; i < controls.size(); ++i) {
        const Rect& r = controls[i].rect;
        EXPECT_EQ(r.intersect(screen), r) << controls[i].name << " leaves the screen";
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Rect both = r.intersect(controls[j].rect);
            EXPECT_TRUE(both.width() <= 0.5f || both.height() <= 0.5f)
                << controls[i].name << " overlaps " << controls[j].name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, MenuAtSize, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const auto& test) {
                             return std::to_string(test.param.x) + "x" + std::to_string(test.param.y);
                         });

// The title and the lower bar keep to the layout's places when the window changes shape: with
// the menu up, during its entrance (a window the desktop resizes as it opens), and when it
// comes back after a change made while it was hidden (in play).
class MenuResized : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(MenuResized, TitleAndBarStayAtTheirPlaces) {
    const glm::ivec2 size = GetParam();
    enum When { Shown, Entering, Hidden };
    for (const When when : {Shown, Entering, Hidden}) {
        SCOPED_TRACE(when == Shown      ? "resized while shown"
                     : when == Entering ? "resized while entering"
                                        : "resized while hidden");
        testing::PlaySession s;
        const game::PlayParts c = *s.parts();
        s.seconds(when == Entering ? 0.2f : 2.f);
        if (when == Hidden) c.panelState().MainMenu->setActive(false);
        s.frames(1);
        s.runtime().ui().system().setScreenSize(size.x, size.y);
        s.frames(2);
        if (when == Hidden) c.panelState().MainMenu->setActive(true);
        s.seconds(2.f);
        auto* mm = c.panelState().MainMenu->getComponent<game::MainManu>();
        auto centre = [](const Object& o) { return o.getComponent<RectTransform>()->screenRect().center(); };
        for (const auto* group : {&mm->title, &mm->lowerBar}) {
            const glm::vec2 shown = centre(*group->at(0)), place = centre(*group->at(1));
            EXPECT_NEAR(shown.x, place.x, 1.f) << group->at(0)->name();
            EXPECT_NEAR(shown.y, place.y, 1.f) << group->at(0)->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuResized,
                         ::testing::Values(glm::ivec2(1024, 768), glm::ivec2(1920, 1080), glm::ivec2(2560, 1080),
                                           glm::ivec2(720, 1280)),
                         [](const auto& test) {
                             return std::to_string(test.param.x) + "x" + std::to_string(test.param.y);
                         });

}  // namespace
}  // namespace rv
