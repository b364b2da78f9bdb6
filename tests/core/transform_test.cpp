// Axes, Euler order and read-back ranges of transforms.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace rv {
namespace {

// Checks rotations, parent chains and version numbers of transforms against values worked out by
// hand. Angles are in degrees, and an unturned object faces +Z with +X to its right and +Y up.
// Vectors are compared one component at a time with a small tolerance, since the trigonometry
// leaves float rounding; rotations are compared by the dot product of their quaternions. Versions
// are compared for change, not for a particular value.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, AxesOfTurns) {
    struct Case {
        glm::vec3 euler, forward, right, up;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // clockwise seen from above
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  // positive pitch looks down
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
    };
    Engine e;
    Object& o = e.createObject("o");
    for (const auto& c : cases) {
        // Sets the whole rotation, so the turns of earlier cases do not add up.
        o.transform().setEulerAngles(c.euler);
        expectNear(o.transform().forward(), c.forward);
        expectNear(o.transform().right(), c.right);
        expectNear(o.transform().up(), c.up);
    }
}

TEST(Transform, EulerOrderZThenXThenYAndReadBackRange) {
    const glm::vec3 e{30, 45, 60};
    const glm::quat q = math::fromEuler(e);
    // Quaternion products apply from right to left: roll about Z first, then pitch about X, then
    // yaw about Y.
    const glm::quat manual = glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(60.f), glm::vec3(0, 0, 1));
    // q and -q are the same rotation, so the sign of the dot product is ignored.
    EXPECT_NEAR(std::abs(glm::dot(q, manual)), 1.f, 1e-5);
    const glm::vec3 cases[] = {{30, 45, 60}, {-10, -90, 0}, {10, 370, -5}, {89, 10, 0}, {0, 180, 0}};
    for (auto c : cases) {
        glm::vec3 back = math::toEuler(math::fromEuler(c));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
        // Same rotation either way.
        EXPECT_NEAR(std::abs(glm::dot(math::fromEuler(back), math::fromEuler(c))), 1.f, 1e-4);
    }
    expectNear(math::toEuler(math::fromEuler({-10, -90, 0})), {350, 270, 0});
}

TEST(Transform, WorldAndLocalThroughParents) {
    Engine e;
    Object& body = e.createObject("body");
    Object& cam = e.createObject("cam", &body);
    body.transform().setPosition({1, 0, 1});
    body.transform().setEulerAngles({0, 90, 0});
    body.transform().setLocalScale({2, 2, 2});
    cam.transform().setLocalPosition({0, 1, 1});
    // Scaled by 2, the local offset is (0, 2, 2); the yaw of 90 turns +Z to +X, giving (2, 2, 0),
    // and adding the body's position makes (3, 2, 1).
    expectNear(cam.transform().position(), {3, 2, 1});
    cam.transform().setLocalEulerAngles({20, 0, 0});
    expectNear(cam.transform().eulerAngles(), {20, 90, 0});
    cam.transform().setPosition({0, 0, 0});
    // The reverse path: (-1, 0, -1) from the body, turned back to (1, 0, -1), then halved.
    expectNear(cam.transform().localPosition(), {0.5f, 0, -0.5f});
    expectNear(cam.transform().lossyScale(), {2, 2, 2});
    expectNear(body.transform().inverseTransformPoint(body.transform().transformPoint({1, 2, 3})), {1, 2, 3});
    const auto v = cam.transform().worldVersion();
    body.transform().translate({0, 1, 0}, true);
    // cam itself was not touched; moving its parent must still change its version.
    EXPECT_NE(cam.transform().worldVersion(), v);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// A cache keyed on worldVersion must never take a copy or a moved child for its old self.
TEST(Transform, WorldVersionChangesForCopiesAndNewParents) {
    Engine e;
    Object& tmpl = e.createObject("tmpl", nullptr, false);
    Object& kid = e.createObject("kid", &tmpl);
    const auto before = kid.transform().worldVersion();
    Object& copy = e.instantiate(tmpl);
    EXPECT_NE(copy.child(0)->transform().worldVersion(), before);
    Object& other = e.createObject("other");
    const auto v = kid.transform().worldVersion();
    kid.setParent(&other, false);
    EXPECT_NE(kid.transform().worldVersion(), v);
    // Read again after the change of parent, to show that the kid now follows the new one.
    const auto w = kid.transform().worldVersion();
    other.transform().setPosition({1, 0, 0});
    EXPECT_NE(kid.transform().worldVersion(), w);
}

}  // namespace
}  // namespace rv
