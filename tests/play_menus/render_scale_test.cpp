// Both scenes draw at the render scale the player stored, from their first frame.
#include <gtest/gtest.h>

#include "support/play_session.h"

#include "game/core/pref_keys.h"
#include "platform/render/render_world.h"

namespace rv {
namespace {

// Each case starts one scene in a PlaySession, with the preference written or left out by the
// setup callback, then compares the engine's RenderWorld settings with the expected scale and
// automatic flag.
struct Case {
    int scene;   // 0 the start scene, 1 the play scene
    int stored;  // -1: nothing stored
    float scale;
    bool automatic;
};

class StoredRenderScale : public ::testing::TestWithParam<Case> {};

TEST_P(StoredRenderScale, IsWhatTheSceneDrawsAt) {
    const Case c = GetParam();
    testing::PlaySession s(c.scene, [&](PrefsStore& p) {
        // Zero is written like any other value, so a stored 0 and a missing key are separate
        // cases.
        if (c.stored >= 0) p.setInt(game::pref::kRenderScale, c.stored);
    });
    const RenderWorld* world = RenderWorld::of(s.engine());
    ASSERT_NE(world, nullptr);
    EXPECT_FLOAT_EQ(world->settings().renderScale, c.scale);
    EXPECT_EQ(world->settings().autoRenderScale, c.automatic);
}

// Stored values are percentages: 62 gives 0.62, while 20 is raised to 0.5 and 250 cut to 1. Zero
// or nothing stored expects automatic scaling, starting at 1.
INSTANTIATE_TEST_SUITE_P(Scenes, StoredRenderScale,
                         ::testing::Values(Case{0, 62, 0.62f, false}, Case{0, -1, 1.f, true}, Case{0, 20, 0.5f, false},
                                           Case{1, 75, 0.75f, false}, Case{1, 0, 1.f, true}, Case{1, 250, 1.f, false}),
                         [](const auto& test) {
                             const Case& c = test.param;
                             // GoogleTest names allow no minus sign, so -1 becomes "Nothing", as
                             // in StartStoredNothing.
                             return std::string(c.scene == 0 ? "Start" : "Play") + "Stored" +
                                    (c.stored < 0 ? std::string("Nothing") : std::to_string(c.stored));
                         });

}  // namespace
}  // namespace rv
