// The spinner: 100 degrees per second about the world's vertical axis, tilt kept.
#include "game/player/rotate.h"
#include "player_fixture.h"

namespace rv::game::testing {
namespace {

struct SpinCase {
    const char* name;
    glm::vec3 euler;
    glm::vec3 afterHalfSecond;
    friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
};

class Spinning : public PlayerFixture, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spinning, TurnsAboutTheWorldVertical) {
    const SpinCase& c = GetParam();
    Object& o = engine.createObject("Pointer");
    o.transform().setEulerAngles(c.euler);
    o.addComponent<Rotate>();
    frame();  // first frame: takes the angles and turns by one frame
    const glm::vec3 up = o.transform().up();
    frames(30);
    const glm::vec3 e = o.transform().eulerAngles();
    EXPECT_NEAR(math::deltaAngle(e.y, c.afterHalfSecond.y + 100.f * kFrame), 0.f, 1e-2);
    EXPECT_NEAR(math::deltaAngle(e.x, c.afterHalfSecond.x), 0.f, 1e-2);
    EXPECT_NEAR(math::deltaAngle(e.z, c.afterHalfSecond.z), 0.f, 1e-2);
    EXPECT_NEAR(o.transform().up().y, up.y, 1e-4);  // the tilt does not wobble
}

INSTANTIATE_TEST_SUITE_P(Cases, Spinning,
                         ::testing::Values(SpinCase{"Level", {0, 30, 0}, {0, 80, 0}},
                                           SpinCase{"TiltedPastNorth", {20, 350, 0}, {20, 40, 0}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace rv::game::testing
