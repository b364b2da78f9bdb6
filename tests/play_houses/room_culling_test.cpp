// Skipping rooms (and the garden) out of sight never changes the picture: in every house, from
// the middle of every room and from just inside each of its openings, looking all round, with
// the doors shut and then open, the frame drawn with room culling is the frame drawn without
// it, pixel for pixel. And the culling does skip rooms (else the test proves nothing), more of
// them with the doors shut: a shut leaf closes its doorway.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/mail/mail_state.h"
#include "house_visit.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/visibility.h"
#include "scenes/build/house_builder.h"
#include "support/play_session.h"

namespace rv {
namespace {

class RoomCulling : public ::testing::TestWithParam<int> {};

std::vector<std::uint8_t> draw(RenderSystem& r, bool cull) {
    r.world().settings().cullRooms = cull;
    r.drawFrame();
    auto shot = r.readScreen();
    return shot ? shot->pixels : std::vector<std::uint8_t>{};
}

TEST_P(RoomCulling, HidesNothingThatShows) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    auto c = s.parts();
    ASSERT_TRUE(c->mailState().currHouse);
    RenderSystem& r = s.runtime().render();
    r.setScreenSize({192, 108});
    if (!r.readScreen()) GTEST_SKIP() << "no GL context can be made here";
    Camera* cam = Camera::main(s.engine());
    ASSERT_NE(cam, nullptr);

    std::vector<glm::vec3> eyes;
    std::vector<Object*> doors;
    for (size_t i = 0; i < r.world().cells().size(); ++i) {
        const RenderCell& cell = *r.world().cells()[i];
        if (cell.outside) continue;
        const Aabb b = cell.worldBounds();
        eyes.push_back({b.center().x, 1.5f, b.center().z});
    }
    for (size_t i = 0; i < r.world().portals().size(); ++i) {
        const RenderPortal& p = *r.world().portals()[i];
        const Aabb b = p.worldBounds();
        const glm::vec3 in = p.worldInward();
        eyes.push_back(glm::vec3(b.center().x, 1.5f, b.center().z) + in * 0.6f);
        // The leaves swing whether or not their portal knows them.
        if (Object* leaf = p.object().findChild(scenes::kDoorName)) doors.push_back(leaf);
    }
    ASSERT_GT(r.world().cells().size(), 1u);
    ASSERT_FALSE(doors.empty());

    int views = 0, skipping = 0;
    long skippedWith[2] = {0, 0};  // renderers skipped with the doors shut, and open
    for (int doorState = 0; doorState < 2; ++doorState) {
        for (Object* d : doors) d->transform().setLocalEulerAngles({0, doorState ? 90.f : 0.f, 0});
        for (const glm::vec3& eye : eyes)
            for (int turn = 0; turn < 6; ++turn) {
                cam->transform().setPosition(eye);
                cam->transform().setRotation(glm::quat(glm::radians(glm::vec3(6.f, turn * 60.f, 0.f))));
                const auto all = draw(r, false);
                const auto culled = draw(r, true);
                skipping += r.stats().cellCulled > 0;
                skippedWith[doorState] += r.stats().cellCulled;
                ++views;
                ASSERT_EQ(all.size(), culled.size());
                size_t differ = 0;
                for (size_t i = 0; i < all.size(); ++i) differ += all[i] != culled[i];
                EXPECT_EQ(differ, 0u) << "house " << GetParam() + 1 << ", eye (" << eye.x << ", " << eye.z << "), turn "
                                      << turn * 60 << ", doors " << (doorState ? "open" : "shut");
            }
    }
    EXPECT_GT(skippedWith[0], skippedWith[1]) << "shut doors closed no doorway";
    EXPECT_GT(skipping, views / 4) << "the culling skipped rooms in only " << skipping << " of " << views << " views";
}

INSTANTIATE_TEST_SUITE_P(Houses, RoomCulling, ::testing::Values(0, 1, 2, 3),
                         [](const auto& test) { return "House" + std::to_string(test.param + 1); });

}  // namespace
}  // namespace rv
