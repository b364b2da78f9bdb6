// Calls by name written through the member function they call.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace rv {
namespace {

// Close is registered as "CloseDoor", so a name taken from the C++ spelling instead of the
// registration would fail the tests.
class Door : public ComponentT<Door> {
public:
    int closed = 0;
    std::string said;
    void Close() { ++closed; }
    void Say(const std::string& s) { said = s; }
    void NotAnOperation() {}
    void CloseLater(float delay) { invoke(opName<&Door::Close>(), delay); }
    static void describe(TypeBuilder<Door>& b) { b.op("CloseDoor", &Door::Close).op("Say", &Door::Say); }
};

TEST(OpName, GivesTheNameTheMemberFunctionIsRegisteredUnder) {
    // No engine is created here: the lookup needs only the registration in describe.
    EXPECT_EQ(opName<&Door::Close>(), "CloseDoor");
    EXPECT_EQ(opName<&Door::Say>(), "Say");
}

TEST(OpName, ADelayedCallWrittenThroughItReachesTheOperation) {
    Engine engine;
    Door& d = engine.createObject("door").addComponent<Door>();
    d.CloseLater(0.1f);
    engine.tick(0.05f);
    EXPECT_EQ(d.closed, 0);
    // 0.05 s is short of the 0.1 s delay; 0.05 + 0.06 = 0.11 s is past it, and the call runs once.
    engine.tick(0.06f);
    EXPECT_EQ(d.closed, 1);
    EXPECT_TRUE(d.call(opName<&Door::Say>(), std::string("shut")));
    EXPECT_EQ(d.said, "shut");
}

TEST(OpName, AFunctionNeverRegisteredSaysWhereAndGivesNoName) {
    Engine engine;
    engine.log().setEcho(false);
    // The lookup has to stay on the next line, because its line number is expected in the log.
    const int line = __LINE__ + 1;
    EXPECT_EQ(opName<&Door::NotAnOperation>(), "");
    EXPECT_EQ(engine.log().count("operation not registered: "), 1);
    EXPECT_EQ(engine.log().count("Door (at tests/core/op_name_test.cpp:" + std::to_string(line) + ")"), 1);
}

}  // namespace
}  // namespace rv
