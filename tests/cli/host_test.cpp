// Scenarios driving a small scene through the game's own host: input takes the player's path.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/game_host.h"
#include "app/runtime.h"
#include "app/scenario/parser.h"
#include "app/scenario/runner.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_system.h"

namespace rv::app {
namespace {

// Sits on the full-screen panel and measures one gesture along two routes: inputTotal sums the
// mouse movement polled from Input at each update, dragTotal sums the deltas carried by the drag
// events. Comparing the two shows where movement is held back.
class Recorder : public ComponentT<Recorder>, public DragHandler, public BeginDragHandler {
public:
    int clicks = 0;
    glm::vec2 dragTotal{0.f};
    glm::vec2 inputTotal{0.f};
    void Clicked() { ++clicks; }
    void onBeginDrag(const PointerEvent&) override {}
    void onDrag(const PointerEvent& e) override { dragTotal += e.delta; }
    void update() override { inputTotal += engine().get<Input>().mouseDelta(); }
    // The operation has to be described under this name, because the button's listener is bound by
    // the text "Clicked" and not by a function pointer.
    static void describe(TypeBuilder<Recorder>& b) { b.op("Clicked", &Recorder::Clicked); }
};

// Gives each test its own headless runtime with a one-scene UI. The recorder pointer is not owned
// here: it is set by the scene builder and belongs to the panel's object.
struct HostFixture : ::testing::Test {
    std::unique_ptr<Runtime> rt;
    Recorder* recorder = nullptr;

    void SetUp() override {
        Options o;
        o.headless = true;
        // Test name and process id in the folder name keep tests that run at the same time out of
        // each other's saved data.
        o.dataDir = (std::filesystem::temp_directory_path() /
                     ("renovara-host-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "-" + std::to_string(getpid())))
                        .string();
        // A process id can come round again, so leftovers of an earlier run under the same name
        // are removed before the runtime opens the folder.
        std::filesystem::remove_all(o.dataDir);
        std::string error;
        rt = Runtime::create(o, &error);
        ASSERT_TRUE(rt) << error;
        rt->engine().log().setEcho(false);
        // The builder runs during the loadSceneNow call below, so recorder is set by the time a
        // test body starts.
        rt->engine().registerScene("Test", [this](Engine& e) {
            Object& canvas = ui::createCanvas(e, "Canvas");
            // Anchors from 0,0 to 1,1 stretch the panel over the whole canvas, so a tap beside the
            // button still lands on something.
            RectTransform& panel = ui::createRect(e, "Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
            panel.object().addComponent<Image>();
            recorder = &panel.object().addComponent<Recorder>();
            RectTransform& b = ui::createBox(e, "PlayButton", canvas, {0.5f, 0.5f}, {0, 0}, {300, 120});
            b.object().addComponent<Image>();
            b.object().addComponent<Button>().onClick().addListener(recorder, "Clicked");
        });
        rt->engine().loadSceneNow(0);
    }

    // Each call makes a new host and runner over the same runtime, so the scene, the selection and
    // the recorder's counts carry over from one call to the next within a test. A parse error is
    // reported with the first message, and the run still goes on.
    RunOutcome play(const std::string& text, std::string* out = nullptr) {
        ParsedScenario p = parseScenario(text, "t.scn");
        EXPECT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0]);
        GameHost host(*rt);
        std::ostringstream o, e;
        ScenarioRunner runner(host, o, e);
        RunOutcome r = runner.run(p.scenario);
        // The two streams are joined one after the other, so the text does not show how output and
        // errors were interleaved.
        if (out) *out = o.str() + e.str();
        return r;
    }
};

TEST_F(HostFixture, TapOnAButtonRunsItsHandlerAndSelectsIt) {
    std::string out;
    RunOutcome r = play("frames 1\ntap @\"PlayButton\"\nexpect selected == \"PlayButton\"\n", &out);
    EXPECT_EQ(r.status, 0) << out;
    EXPECT_EQ(recorder->clicks, 1);
    r = play("tap 20 20\nexpect selected == null\n", &out);  // the plain panel clears it
    EXPECT_EQ(r.status, 0) << out;
    EXPECT_EQ(recorder->clicks, 1);
    // Here the script names the operation and not the button, yet the button that carries it must
    // end up selected, just as after a tap.
    r = play("press Clicked\nexpect selected == \"PlayButton\"\n", &out);
    EXPECT_EQ(r.status, 0) << out;
    EXPECT_EQ(recorder->clicks, 2);
}

// The pointer goes from 100,100 to 300,150, so the polled input must add up to 200 across and 50
// down the second axis, within half a pixel.
TEST_F(HostFixture, DragDeltasReachTheInputStateAndTheHandler) {
    std::string out;
    RunOutcome r = play("frames 1\ndrag 100 100 300 150 10\n", &out);
    EXPECT_EQ(r.status, 0) << out;
    EXPECT_NEAR(recorder->inputTotal.x, 200.f, 0.5f);
    EXPECT_NEAR(recorder->inputTotal.y, 50.f, 0.5f);
    // The first 10 px travel before the drag begins; the handler sees the rest.
    EXPECT_GT(recorder->dragTotal.x, 150.f);
    // The handler may lose the start of the movement but must not see more than the pointer
    // travelled: 200 plus the same half pixel.
    EXPECT_LE(recorder->dragTotal.x, 200.5f);
}

// Both scripts parse, so the failure comes from the host while running. Status 2 marks it, and the
// message points at the script's name and line. The second script fails because this scene has no
// play controller for "call" to reach.
TEST_F(HostFixture, HostErrorsStopTheRun) {
    std::string out;
    RunOutcome r = play("press NoSuchOperation\nframes 1\n", &out);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(out.find("t.scn:1:"), std::string::npos) << out;
    r = play("call Anything\n", &out);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(out.find("no play controller"), std::string::npos) << out;
}

}  // namespace
}  // namespace rv::app
