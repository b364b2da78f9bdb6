// What the queries ask of their callers: checked in debug builds, and in every build a bad
// query finds nothing rather than failing.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace rv::test {
namespace {

using QueryPreconditions = PhysicsFixture;

// NaN compares false with everything, so a test such as "less than zero" does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(QueryPreconditions, ABadQueryFindsNothingAndIsReportedInDebugBuilds) {
    // Its near face is at z = 2.5, straight ahead of the origin, so finding nothing is due to the
    // bad argument and not to an empty world.
    box("target", {0, 0, 3}, {1, 1, 1}, TestLayers::Objects);
    engine.log().setEcho(false);
    // A query with one bad argument, and the text its report must hold in a debug build.
    struct Case {
        const char* name;
        std::function<bool(PhysicsWorld&)> query;  // true when it found something
        std::string line;
    };
    const glm::vec3 o(0.f), fwd(0, 0, 1);
    const std::vector<Case> cases = {
        {"zero direction", [&](PhysicsWorld& w) { return w.raycast(o, glm::vec3(0.f), 10.f).has_value(); },
         "the direction is zero or not finite"},
        {"origin not finite", [&](PhysicsWorld& w) { return !w.raycastAll(glm::vec3(kNaN), fwd, 10.f).empty(); },
         "the origin is not finite"},
        {"negative distance", [&](PhysicsWorld& w) { return w.raycast(o, fwd, -1.f).has_value(); },
         "the distance is negative"},
        {"no radius", [&](PhysicsWorld& w) { return w.sphereCast(o, 0.f, fwd, 10.f).has_value(); },
         "sphereCast: the radius is not a positive number"},
        {"box size not finite",
         [&](PhysicsWorld& w) {
             // Centred on the target, so a sound size would find it.
             return !w.overlapBox({0, 0, 3}, glm::vec3(kNaN), glm::quat(1, 0, 0, 0)).empty();
         },
         "overlapBox: the centre or the size is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the counts below belong to one query.
        engine.log().clearLines();
        // Checked in both kinds of build; only the report depends on NDEBUG.
        EXPECT_FALSE(c.query(*world));
#ifndef NDEBUG
        EXPECT_EQ(engine.log().count("precondition failed: "), 1);
        EXPECT_EQ(engine.log().count(c.line), 1);
#else
        EXPECT_EQ(engine.log().count("precondition failed"), 0);
#endif
    }
    // A sound query reports nothing.
    engine.log().clearLines();
    // An infinite distance is accepted, unlike a negative one.
    EXPECT_TRUE(world->raycast(o, fwd, std::numeric_limits<float>::infinity()).has_value());
    EXPECT_EQ(engine.log().count("precondition failed"), 0);
}

}  // namespace
}  // namespace rv::test
