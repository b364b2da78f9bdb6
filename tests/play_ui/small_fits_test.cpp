// Small things a player notices on the play screen's panels, at every screen shape: labels
// that belong together share one size and one line, and notes stay off the buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "game/activities/activity_state.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/ui/panel_state.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

struct Shape {
    int width, height;
};
const Shape kShapes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}, {720, 1280}, {844, 390}};

class SmallFits : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        s = std::make_unique<testing::PlaySession>(1, [](PrefsStore& p) {
            p.setInt(game::pref::kTutorial, 1);
            p.setInt(game::pref::kRated, 1);
        });
        const Shape k = GetParam();
        s->engine().get<UiSystem>().setScreenSize(k.width, k.height);
        s->engine().get<Services>().appInfo().setScreenSize(k.width, k.height);
        ASSERT_EQ(s->run("call Tutorial\nwait 1.5\n").status, 0) << s->lastOutput();
    }
    // The text of the first active object of that name (itself or its first text child).
    Text* text(const std::string& name) {
        Text* found = nullptr;
        s->engine().visit([&](Object& o) {
            if (found || !o.activeInHierarchy()) return false;
            if (o.name() == name) found = o.getComponentInChildren<Text>();
            return !found;
        });
        return found;
    }
    std::unique_ptr<testing::PlaySession> s;
};

TEST_P(SmallFits, TheTabletsAppNamesEachTakeOneLineAtOneSizeSideBySide) {
    ASSERT_EQ(s->run("call tabBtn\nwait 1\n").status, 0) << s->lastOutput();
    Text* jobs = text("EmailApp");
    Text* home = text("MyHouseApp");
    ASSERT_TRUE(jobs && home);
    ASSERT_EQ(jobs->text, "Jobs");
    ASSERT_EQ(home->text, "Go Home");
    EXPECT_EQ(jobs->computedLayout().lines.size(), 1u);
    EXPECT_EQ(home->computedLayout().lines.size(), 1u);
    EXPECT_EQ(jobs->computedLayout().fontSize, home->computedLayout().fontSize);
    const float yJobs = jobs->rectTransform()->screenRect().center().y;
    const float yHome = home->rectTransform()->screenRect().center().y;
    EXPECT_NEAR(yJobs, yHome, 0.5f);
}

TEST_P(SmallFits, BothPictureButtonsOfTheSettingsShareOneTextSize) {
    ASSERT_EQ(s->run("call pauseResumeButton\nwait 0.6\ncall settingsBtn\nwait 1\n").status, 0) << s->lastOutput();
    Text* save = text("SavePictureButton");
    Text* del = text("DeletePicturesButton");
    ASSERT_TRUE(save && del);
    EXPECT_EQ(save->computedLayout().fontSize, del->computedLayout().fontSize);
    EXPECT_EQ(del->computedLayout().lines.size(), 1u);
    // And at the largest text size, where the shorter name alone could grow further.
    s->engine().get<UiSystem>().setTextScale(1.5f);
    s->frames(2);
    EXPECT_EQ(save->computedLayout().fontSize, del->computedLayout().fontSize);
    EXPECT_GT(del->computedLayout().fontSize, 0.f);
}

// The prompt answers what the crosshair is on; it must not hide that thing (the patch being
// mopped lies around the crosshair), and the bucket question must not hide the prompt.
TEST_P(SmallFits, ThePromptStaysClearOfTheCrosshairAndTheBucketQuestion) {
    game::rayCastSript& c = *s->controller();
    Object* prompt = c.lookState().actionCall_textPanel.get();
    ASSERT_NE(prompt, nullptr);
    prompt->setActive(true);
    ASSERT_EQ(s->run("call getBucket\nwait 1\n").status, 0) << s->lastOutput();
    ASSERT_TRUE(c.shopState().BucketPurchaseConfirmation->activeInHierarchy());
    const Rect p = prompt->getComponent<RectTransform>()->screenRect();
    const Rect cross = c.activityState().canvas->findChild("Crosshair")->getComponent<RectTransform>()->screenRect();
    const Rect ask = c.shopState().BucketPurchaseConfirmation->getComponent<RectTransform>()->screenRect();
    // A portrait window lays the UI out in a 4:3 band across its middle.
    const float height = std::min(static_cast<float>(GetParam().height), GetParam().width * 0.75f);
    EXPECT_LE(p.max().y, cross.center().y - 0.15f * height) << "the prompt sits right under the crosshair";
    EXPECT_LE(p.max().y, ask.min.y) << "the bucket question covers the prompt";
}

// Where a shared picture went is a note, not a warning, and it hides none of the pause panel.
TEST_P(SmallFits, TheShareNoteIsNoWarningAndCoversNoButton) {
    game::rayCastSript& c = *s->controller();
    ASSERT_EQ(s->run("call pauseResumeButton\nwait 0.6\npress ShareScreenshotWithText\nwait 0.5\n"
                     "expect obj(\"NoticeToast\").text contains \"Picture saved\"\n")
                  .status,
              0)
        << s->lastOutput();
    Object* note = nullptr;
    s->engine().visit([&](Object& o) {
        if (!note && o.activeInHierarchy() && o.name() == "NoticeToast") note = &o;
        return !note;
    });
    ASSERT_NE(note, nullptr);
    const Rect n = note->getComponent<RectTransform>()->screenRect();
    for (auto* b : c.panelState().pauseScreenPanel->getComponentsInChildren<Button>()) {
        const Rect r = b->object().getComponent<RectTransform>()->screenRect();
        const bool cover = n.min.x < r.max().x && r.min.x < n.max().x && n.min.y < r.max().y && r.min.y < n.max().y;
        EXPECT_FALSE(cover) << "the note covers " << b->object().name();
    }
    EXPECT_NE(note->getComponent<Image>()->sprite,
              c.shopState().purchasingPanel->child(4)->getComponent<Image>()->sprite)
        << "drawn like the warning toast";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SmallFits, ::testing::ValuesIn(kShapes), [](const auto& test) {
    return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
});

}  // namespace
}  // namespace rv
