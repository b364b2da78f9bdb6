// The tutorial's decorations: the gesture flip-book and the blinking eyes.
#include <gtest/gtest.h>

#include "game/ui/tutorial_anim.h"
#include "platform/ui/image.h"
#include "support/play_session.h"

namespace rv {
namespace {

std::shared_ptr<Sprite> frame(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

TEST(TutorialDecor, TheGestureLoopsThroughItsFramesWhileShown) {
    testing::PlaySession s;
    Object& o = s.engine().createObject("Gesture", nullptr, false);
    Image& image = o.addComponent<Image>();
    auto& anim = o.addComponent<game::TutorialAnim>();
    anim.gestureSprites = {frame("A"), frame("B"), frame("C")};

    o.setActive(true);
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        seen += image.sprite->name;
        s.seconds(game::TutorialAnim::kFrameTime);
    }
    EXPECT_EQ(seen, "ABCAB");

    // Hidden, it stands still; shown again, it starts from the first frame.
    o.setActive(false);
    s.seconds(0.5f);
    EXPECT_EQ(image.sprite->name, "C");
    o.setActive(true);
    EXPECT_EQ(image.sprite->name, "A");
}

TEST(TutorialDecor, TheEyesBlinkFromThreeSecondsOnAndNeverStayShut) {
    testing::PlaySession s;
    Object& face = s.engine().createObject("Face");
    Object& open = s.engine().createObject("Open", &face);
    Object& shut = s.engine().createObject("Shut", &face, false);
    auto& eyes = face.addComponent<game::EyeBlinking>();

    s.seconds(2.9f);
    EXPECT_TRUE(open.activeSelf());
    int blinks = 0;
    bool wasShut = false;
    for (int i = 0; i < 60 * 6; ++i) {
        s.frames(1);
        EXPECT_NE(open.activeSelf(), shut.activeSelf());
        if (shut.activeSelf() && !wasShut) ++blinks;
        wasShut = shut.activeSelf();
    }
    EXPECT_GE(blinks, 2);  // at 3 s, then every 3 to 5 s
    EXPECT_LE(blinks, 3);

    // Hidden in the middle of a blink: the eyes come back open and stay so.
    while (!shut.activeSelf()) s.frames(1);
    face.setActive(false);
    EXPECT_FALSE(eyes.canBlink);
    face.setActive(true);
    EXPECT_TRUE(open.activeSelf());
    EXPECT_FALSE(shut.activeSelf());
    s.seconds(6.f);
    EXPECT_FALSE(shut.activeSelf());
}

}  // namespace
}  // namespace rv
