// Every house starts the player looking at work: from the spawn point, a look ray swept over
// the middle of the view meets a work item of the starting room before anything else.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/core/look_state.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "house_visit.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

bool isWorkItem(const Object& o) {
    for (const char* t : {"TRASH BAG", "mould", "dirtWindow", "DryWall"})
        if (o.compareTag(t)) return true;
    return false;
}

class SpawnView : public ::testing::TestWithParam<int> {};

TEST_P(SpawnView, TheFirstViewShowsAWorkItem) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.2f));
    game::rayCastSript& c = *s.controller();

    // The starting room, as the room label names it ("Living Area" for "Living Area,20m").
    const std::string room = c.panelState().roomName->child(0)->getComponent<Text>()->text + ",";
    PhysicsWorld& physics = s.engine().get<PhysicsWorld>();
    const Transform& eye = c.transform();
    std::string seen;
    // The middle of the view: 20 degrees to each side, from the floor ahead to the horizon.
    for (float pitch = -35.f; pitch <= 5.f; pitch += 5.f)
        for (float yaw = -20.f; yaw <= 20.f; yaw += 5.f) {
            const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                                   glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0));
            const glm::vec3 dir = eye.rotation() * (turn * glm::vec3(0, 0, 1));
            const auto hit = physics.raycast(eye.position(), dir, 5.f, c.lookState().layerMask);
            const Object* parent = hit && hit->object ? hit->object->parent() : nullptr;
            if (parent && isWorkItem(*hit->object) && hit->object->activeInHierarchy() &&
                parent->name().rfind(room, 0) == 0) {
                SUCCEED();
                return;
            }
            if (hit && hit->object && seen.size() < 400) seen += " " + hit->object->name();
        }
    ADD_FAILURE() << "no work item in the first view of House " << GetParam() + 1 << "; the rays meet:" << seen;
}

// Nor does it start with the player's nose against a wall or a window: straight ahead and a
// little to each side, nothing solid stands within arm's reach and a step.
TEST_P(SpawnView, NothingStandsRightInFrontOfTheFace) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.2f));
    game::rayCastSript& c = *s.controller();
    PhysicsWorld& physics = s.engine().get<PhysicsWorld>();
    const Transform& eye = c.transform();
    constexpr float kClear = 2.f;
    for (float yaw = -20.f; yaw <= 20.f; yaw += 10.f) {
        const glm::vec3 dir =
            eye.rotation() * (glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1));
        const glm::vec3 level = glm::normalize(glm::vec3(dir.x, 0.f, dir.z));
        const auto hit = physics.raycast(eye.position(), level, kClear, ~0);
        EXPECT_FALSE(hit && hit->object) << "House " << GetParam() + 1 << ": "
                                         << (hit && hit->object ? hit->object->name() : "") << " "
                                         << (hit ? hit->distance : 0.f) << " m ahead at " << yaw << " degrees";
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, SpawnView, ::testing::Values(0, 1, 2, 3),
                         [](const auto& test) { return "House" + std::to_string(test.param + 1); });

}  // namespace
}  // namespace rv
