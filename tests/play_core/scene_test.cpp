/*
 * Loads the play scene in a plain session and checks that its controller sits under Main Camera
 * with four houses.
 */
#include <gtest/gtest.h>

#include "game/mail/mail_state.h"
#include "support/play_session.h"

namespace rv {
namespace {

TEST(PlayScene, HasOneControllerOnTheCamerasFirstChild) {
    testing::PlaySession s;
    auto c = s.parts();
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->object().parent()->name(), "Main Camera");
    EXPECT_EQ(c->mailState().houses.size(), 4u);
}

}  // namespace
}  // namespace rv
