// A full-screen card that comes up by itself drops every press in its first half second and
// never gets a press that began before it came up.
#include "platform/ui/press_guard.h"

#include "platform/scene/transform.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

using Lines = std::vector<std::string>;

struct PressGuardTest : UiFixture {
    // The game's view under everything, and later the card over it.
    void SetUp() override {
        UiFixture::SetUp();
        box("game", *canvas, {960, 540}, {1920, 1080});
    }
    Object& showCard(glm::vec3 scale = glm::vec3(1.f)) {
        RectTransform& card = box("card", *canvas, {960, 540}, {800, 600});
        card.object().transform().setLocalScale(scale);
        card.object().addComponent<PressGuard>();
        return card.object();
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) frame();
    }
};

TEST_F(PressGuardTest, PressesInTheFirstHalfSecondAreDroppedWhole) {
    showCard();
    frame();
    tap({960, 540});
    press({960, 540});  // held past the quiet time, released after it
    seconds(0.6f);
    release({960, 540});
    frame();
    EXPECT_TRUE(events.empty()) << events.front();
    tap({960, 540});
    EXPECT_EQ(events, (Lines{"down card", "up card", "click card"}));
}

TEST_F(PressGuardTest, APressThatBeganBeforeTheCardNeverReachesIt) {
    press({960, 540});
    frame();
    showCard();
    seconds(0.7f);
    release({960, 540});
    frame();
    EXPECT_EQ(events, (Lines{"down game", "up game"})) << "no click, on the card or under it";
}

TEST_F(PressGuardTest, ACardShownByGrowingFromNothingIsQuietFromThen) {
    Object& card = showCard(glm::vec3(0.f));
    seconds(1.f);
    card.transform().setLocalScale(glm::vec3(1.f));
    tap({960, 540});
    seconds(0.3f);
    tap({960, 540});
    EXPECT_TRUE(events.empty());
    seconds(0.3f);
    tap({960, 540});
    EXPECT_EQ(events, (Lines{"down card", "up card", "click card"}));
}

TEST_F(PressGuardTest, ACardShownAgainIsQuietAgain) {
    Object& card = showCard();
    seconds(1.f);
    card.setActive(false);
    frame();
    card.setActive(true);
    tap({960, 540});
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace rv::testing
