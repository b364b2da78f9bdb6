// What a tap would act on glows: the look ray's target while its prompt shows, nothing when
// the view is on a plain wall, and nothing while a panel has the look ray stopped.
#include <gtest/gtest.h>

#include "house_visit.h"
#include "platform/render/render_world.h"
#include "support/play_session.h"

namespace rv {
namespace {

TEST(LookGlow, FollowsTheLookTarget) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    auto* c = s.controller();
    ASSERT_NE(c, nullptr);
    RenderWorld* world = RenderWorld::of(s.engine());
    ASSERT_NE(world, nullptr);
    EXPECT_SCENARIO(s, "call Tutorial\nwait 1.2\napproach tag:\"Door\" 1.5\ncall setHandActive\nwait 0.2\n");
    ASSERT_NE(world->highlight(), nullptr);
    EXPECT_EQ(world->highlight()->tag(), "Door");
    EXPECT_EQ(s.run("expect prompt != \"\"\n").status, 0) << s.lastOutput();

    EXPECT_SCENARIO(s, "approach tag:\"TRASH BAG\" 1.2\nwait 0.2\n");
    ASSERT_NE(world->highlight(), nullptr);
    EXPECT_EQ(world->highlight()->tag(), "TRASH BAG");

    EXPECT_SCENARIO(s, "look 80 0\nwait 0.2\n");  // up at the ceiling: nothing to act on
    EXPECT_EQ(world->highlight(), nullptr);

    EXPECT_SCENARIO(s, "approach tag:\"TRASH BAG\" 1.2\nwait 0.2\n");
    ASSERT_NE(world->highlight(), nullptr);
    EXPECT_SCENARIO(s, "press pauseResumeButton\nwait 0.3\n");  // the pause panel stops the look ray
    EXPECT_EQ(world->highlight(), nullptr);
}

}  // namespace
}  // namespace rv
