#pragma once
// A headless run of the real game for tests: fresh data folder, the game's own scenes, the
// play scene loaded (or the start scene), frames of the virtual clock, scenario text run
// through the same host the command line uses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/game_host.h"
#include "app/runtime.h"
#include "app/scenario/parser.h"
#include "app/scenario/runner.h"
#include "game/core/play_parts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "scenes/scenes.h"

namespace rv::testing {

class PlaySession {
public:
    // sceneIndex 1 is the play scene, 0 the start scene. `prepare` runs on the fresh store
    // before the scene loads (first-run keys, stored settings ...).
    // `configure` changes the command-line options of the run (ads mode, frame rate ...).
    explicit PlaySession(int sceneIndex = 1, const std::function<void(PrefsStore&)>& prepare = {},
                         const std::string& folderTag = "", const std::function<void(app::Options&)>& configure = {}) {
        app::Options o;
        o.headless = true;
        o.seed = 1;
        if (configure) configure(o);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "session";
        for (char& c : name)
            if (c == '/') c = '_';
        dataDir_ = (std::filesystem::temp_directory_path() /
                    ("renovara-play-" + name + folderTag + "-" + std::to_string(getpid())))
                       .string();
        if (folderTag.empty()) std::filesystem::remove_all(dataDir_);
        o.dataDir = dataDir_;
        std::string error;
        rt_ = app::Runtime::create(o, &error);
        if (!rt_) throw std::runtime_error(error);
        rt_->engine().log().setEcho(false);
        if (!scenes::registerScenes(rt_->engine(), &error)) throw std::runtime_error(error);
        if (prepare) prepare(rt_->prefs());
        rt_->engine().loadSceneNow(sceneIndex);
        host_ = std::make_unique<app::GameHost>(*rt_);
        frames(1);
    }
    ~PlaySession() {
        host_.reset();
        rt_.reset();
    }

    app::Runtime& runtime() { return *rt_; }
    Engine& engine() { return rt_->engine(); }
    PrefsStore& prefs() { return rt_->prefs(); }
    app::GameHost& host() { return *host_; }
    const std::string& dataDir() const { return dataDir_; }
    // Null when the loaded scene has none. What calls its operations includes its header;
    // what reads or sets its state parts needs only parts().
    game::rayCastSript* controller() {
        auto p = game::findPlayParts(engine());
        return p ? &p->controller() : nullptr;
    }
    std::optional<game::PlayParts> parts() { return game::findPlayParts(engine()); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt_->virtualFrame();
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * rt_->options().fps))); }

    // Runs scenario text; the outcome's status is 0 when every expect held. Output and
    // errors land in lastOutput().
    app::RunOutcome run(const std::string& text) {
        app::ParsedScenario p = app::parseScenario(text, "inline.scn");
        if (!p.ok()) {
            lastOutput_ = p.errors.empty() ? "parse error" : p.errors[0];
            app::RunOutcome r;
            r.status = 2;
            return r;
        }
        std::ostringstream out, err;
        app::ScenarioRunner runner(*host_, out, err);
        app::RunOutcome r = runner.run(p.scenario);
        lastOutput_ = out.str() + err.str();
        return r;
    }
    const std::string& lastOutput() const { return lastOutput_; }

private:
    std::string dataDir_;
    std::unique_ptr<app::Runtime> rt_;
    std::unique_ptr<app::GameHost> host_;
    std::string lastOutput_;
};

// Runs scenario text in the session and fails the test with the runner's output otherwise.
#define EXPECT_SCENARIO(session, text)                           \
    do {                                                         \
        auto outcome_ = (session).run(text);                     \
        EXPECT_EQ(outcome_.status, 0) << (session).lastOutput(); \
    } while (0)

}  // namespace rv::testing
