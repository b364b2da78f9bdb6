// The text size the player chose is the one both scenes lay their texts out at, from their
// first frame, and a choice made on the settings panel is still there at the next start.
#include <gtest/gtest.h>

#include "game/core/pref_keys.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

struct Case {
    int scene;   // 0 the start scene, 1 the play scene
    int stored;  // -1: nothing stored
    float scale;
};

class StoredTextScale : public ::testing::TestWithParam<Case> {};

TEST_P(StoredTextScale, IsWhatTheSceneLaysTextsOutAt) {
    const Case c = GetParam();
    testing::PlaySession s(c.scene, [&](PrefsStore& p) {
        if (c.stored >= 0) p.setInt(game::pref::kTextScale, c.stored);
    });
    EXPECT_FLOAT_EQ(s.engine().get<UiSystem>().textScale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoredTextScale,
                         ::testing::Values(Case{0, 150, 1.5f}, Case{0, -1, 1.f}, Case{1, 125, 1.25f},
                                           Case{1, 140, 1.5f}, Case{1, 0, 1.f}, Case{1, 900, 1.5f}),
                         [](const auto& test) {
                             const Case& c = test.param;
                             return std::string(c.scene == 0 ? "Start" : "Play") + "Stored" +
                                    (c.stored < 0 ? std::string("Nothing") : std::to_string(c.stored));
                         });

const char* kOpenSettings =
    "pref set-int Tutorial 1\npref set-int Rated 1\ncall Tutorial\nwait 1.5\ncall pauseResumeButton\nwait 0.6\n"
    "call settingsBtn\nwait 0.6\n";

TEST(TextScale, AChoiceIsStoredAndLaysTheNextStartOut) {
    {
        testing::PlaySession s(1, {}, "-text");
        ASSERT_EQ(s.run(kOpenSettings).status, 0) << s.lastOutput();
        ASSERT_EQ(s.run("press NextTextScale\npress NextTextScale\nframes 1\n").status, 0) << s.lastOutput();
        EXPECT_EQ(s.prefs().getInt(game::pref::kTextScale), 150);
        s.runtime().saveState();  // as leaving the game does
    }
    testing::PlaySession again(1, {}, "-text");
    EXPECT_FLOAT_EQ(again.engine().get<UiSystem>().textScale(), 1.5f);
    ASSERT_EQ(again.run(kOpenSettings).status, 0) << again.lastOutput();
    ASSERT_EQ(again
                  .run("expect type(TextScaleSetting).value.text == \"150%\"\n"
                       "expect obj(\"SoundToggle\").textSize == 60\n")
                  .status,
              0)
        << again.lastOutput();
}

}  // namespace
}  // namespace rv
