/*
 * Runs tweens frame by frame in an engine of the test's own. TweenTest installs the tween
 * facility, makes objects and ticks the engine in fixed steps, while callbacks reach a Receiver by
 * operation name and are noted in order of arrival. Errors and warnings in the engine's log are
 * collected, so a test can expect a complaint or silence.
 */
#pragma once
// An engine with the tween facility and a receiver of tween callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace rv::testing {

class Receiver : public ComponentT<Receiver> {
public:
    std::vector<std::string> calls;
    std::vector<float> values;

    void Done() { calls.push_back("Done"); }
    void DoneInt(int n) { calls.push_back("DoneInt " + std::to_string(n)); }
    void DoneText(const std::string& s) { calls.push_back("DoneText " + s); }
    void DoneObj(const Ref<Object>& o) { calls.push_back("DoneObj " + (o ? o->name() : std::string("null"))); }
    void OnValue(float v) { values.push_back(v); }
    // Throws on purpose, to show what a failing callback does to the tweens around it.
    void Boom() { throw std::runtime_error("boom"); }

    // The names given here are the ones that tween arguments such as "oncomplete" refer to.
    static void describe(TypeBuilder<Receiver>& b) {
        b.op("Done", &Receiver::Done).op("DoneInt", &Receiver::DoneInt).op("DoneText", &Receiver::DoneText);
        b.op("DoneObj", &Receiver::DoneObj).op("OnValue", &Receiver::OnValue).op("Boom", &Receiver::Boom);
    }
};

struct TweenTest : ::testing::Test {
    Engine engine;
    // Declared after the engine it is installed in, and so destroyed before it.
    std::unique_ptr<Tween> tweens = Tween::install(engine);
    std::vector<std::string> errors, warnings;

    void SetUp() override {
        engine.log().setEcho(false);
        engine.log().setListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
    }
    // At the default step ten frames make one second.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.tick(dt);
    }
    // The position is relative to the parent when there is one.
    Object& make(const char* name, glm::vec3 at = glm::vec3(0.f), Object* parent = nullptr) {
        Object& o = engine.createObject(name, parent);
        o.transform().setLocalPosition(at);
        return o;
    }
};

inline void expectNear(glm::vec3 got, glm::vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace rv::testing
