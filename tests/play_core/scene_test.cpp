/*
 * Checks in a fresh play session that the controller hangs under the main camera and that its mail
 * state holds four houses.
 */
#include <gtest/gtest.h>

#include "game/mail/mail_state.h"
#include "support/play_session.h"

namespace rv {
namespace {

TEST(PlayScene, HasOneControllerOnTheCamerasFirstChild) {
    testing::PlaySession s;
    game::rayCastSript* c = s.controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->object().parent()->name(), "Main Camera");
    EXPECT_EQ(c->mailState().houses.size(), 4u);
}

}  // namespace
}  // namespace rv
