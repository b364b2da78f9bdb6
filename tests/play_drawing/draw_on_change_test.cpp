// A window draws only frames that differ from the one on the screen: the real play scene,
// drawn off screen with the window's skipping on, standing still and then changed one way at
// a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/draw_pacing.h"
#include "game/core/pref_keys.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/case_name.h"
#include "support/play_session.h"

namespace rv {
namespace {

// Each test runs a real play session off screen and measures drawing as the growth of the
// renderer's counter of drawn frames while further frames run. SetUp brings the scene to rest
// first, so a draw counted later belongs to what the test did. The parameterized suite takes one
// entry of kChanges per test, applies it, and expects one draw on the next frame and then rest.
// The remaining tests cover writes of equal values, a capture, pausing, a minimum draw interval,
// and the pacing that turns window events and flags into calls on the same renderer.
class DrawOnChange : public ::testing::Test {
public:
public:
    void SetUp() override {
        s = std::make_unique<testing::PlaySession>(
            1,
            [](PrefsStore& p) {
                p.setInt(game::pref::kTutorial, 1);
                p.setInt(game::pref::kRated, 1);
            },
            "", [](app::Options& o) { o.drawOffscreen = true; });
        // The macro returns from SetUp, and the test body is then not run, so a machine that
        // cannot draw reports a skip and not a failure.
        if (!render().drawing()) GTEST_SKIP() << "no off-screen drawing here";
        render().skipUnchanged = true;
        ASSERT_EQ(s->run("call Tutorial\nwait 3\n").status, 0) << s->lastOutput();
        ASSERT_TRUE(settles()) << "the house in play never stands still";
    }
    // Whatever moves comes to rest within a few seconds (an opening panel, a tween).
    bool settles() {
        // The condition itself runs the frames, so the body stays empty: at most 30 rounds of 10,
        // which is 300 frames, ending at the first round with no draw.
        for (int i = 0; i < 30 && drawnOver(10) > 0; ++i) {
        }
        // Thirty more frames must pass undrawn, so a pause of ten frames between two movements is
        // not taken for rest.
        return drawnOver(30) == 0;
    }
    RenderSystem& render() { return s->runtime().render(); }
    // Frames drawn over the next n frames.
    long drawnOver(int n) {
        const long before = render().framesDrawn();
        s->frames(n);
        return render().framesDrawn() - before;
    }
    // Searches in draw list order and returns null when nothing fits. Graphics of another type
    // give a null cast, and the test of g before fits keeps them from reaching the predicate.
    template <class T>
    T* firstDrawn(const std::function<bool(T&)>& fits) {
        for (const UiDrawItem& item : s->engine().get<UiSystem>().drawList())
            if (auto* g = dynamic_cast<T*>(item.graphic); g && fits(*g)) return g;
        return nullptr;
    }
    // The material is checked here because the colour change writes through it without a test of
    // its own.
    MeshRenderer* aRenderer() {
        const auto& list = RenderWorld::of(s->engine())->meshRenderers();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->sharedMaterial() && list[i]->mesh) return list[i];
        return nullptr;
    }

    // Built in SetUp and new for each test, as the framework makes a fresh fixture every time, so
    // one change cannot carry over into the next case.
    std::unique_ptr<testing::PlaySession> s;
};

struct Change {
    const char* what;
    // Makes the change; false when the scene has nothing to change that way.
    std::function<bool(DrawOnChange&, testing::PlaySession&)> make;
};

class EachChange : public DrawOnChange, public ::testing::WithParamInterface<Change> {};

// The first expectation is exact: no draw in the one frame after the change means that it went
// unnoticed. A change may start an animation and draw for longer, as an opening panel does, but
// that has to end too.
TEST_P(EachChange, IsDrawnAtOnceThenTheWindowRestsAgain) {
    ASSERT_TRUE(GetParam().make(*this, *s)) << "nothing to change in the scene";
    EXPECT_EQ(drawnOver(1), 1) << GetParam().what;
    EXPECT_TRUE(settles()) << GetParam().what;
}

// The lambdas that look something up return "pointer && (change, true)". A null pointer gives
// false and fails the assertion before anything is written; otherwise the comma operator makes the
// change and yields true.
const Change kChanges[] = {
    {"the view turns", [](DrawOnChange&, testing::PlaySession& s) { return s.run("look 10 40\n").status == 0; }},
    {"a text changes",
     [](DrawOnChange& t, testing::PlaySession&) {
         // A label the game does not write every frame.
         Text* x = t.firstDrawn<Text>([](Text& label) { return label.text == "TASKS"; });
         return x && (x->text += "!", true);
     }},
    {"an image fills less",
     [](DrawOnChange& t, testing::PlaySession&) {
         Image* i = t.firstDrawn<Image>([](Image& image) { return image.sprite != nullptr; });
         return i && (i->color.a *= 0.5f, true);
     }},
    {"a UI part is hidden",
     [](DrawOnChange& t, testing::PlaySession&) {
         Image* i = t.firstDrawn<Image>([](Image&) { return true; });
         return i && (i->object().setActive(false), true);
     }},
    {"a material's colour changes",
     [](DrawOnChange& t, testing::PlaySession&) {
         MeshRenderer* r = t.aRenderer();
         return r && (r->sharedMaterial()->color.r *= 0.5f, true);
     }},
    {"a mesh moves",
     [](DrawOnChange& t, testing::PlaySession&) {
         MeshRenderer* r = t.aRenderer();
         return r && (r->transform().setPosition(r->transform().position() + glm::vec3(0, 0.05f, 0)), true);
     }},
    {"a render setting changes",
     [](DrawOnChange&, testing::PlaySession& s) {
         RenderWorld::of(s.engine())->settings().ambientColor *= 0.9f;
         return true;
     }},
    {"the text size changes",
     [](DrawOnChange&, testing::PlaySession& s) {
         s.engine().get<UiSystem>().setTextScale(1.5f);
         return true;
     }},
    {"the pause panel opens",
     [](DrawOnChange&, testing::PlaySession& s) { return s.run("key press Escape\n").status == 0; }},
};

// Each case is named from its index and its text, so a new entry in the table needs no name of its
// own.
INSTANTIATE_TEST_SUITE_P(Scene, EachChange, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return testing::caseName(test.index, test.param.what); });

TEST_F(DrawOnChange, SettingTheSameValuesAgainDrawsNothing) {
    MeshRenderer* r = aRenderer();
    ASSERT_NE(r, nullptr);
    Text* x = firstDrawn<Text>([](Text& label) { return !label.text.empty(); });
    ASSERT_NE(x, nullptr);
    for (int i = 0; i < 10; ++i) {
        r->transform().setPosition(r->transform().position());
        // A separate string with the same characters is assigned, so whether the label changed has
        // to be judged by content and not by the write.
        x->text = std::string(x->text);
        s->frames(1);
    }
    EXPECT_EQ(drawnOver(5), 0);
}

TEST_F(DrawOnChange, ACaptureOfAStillFrameIsStillTaken) {
    const std::filesystem::path file = std::filesystem::path(s->dataDir()) / "still.png";
    // The scene is at rest here, so no change would cause a draw; the two frames give the request
    // time to be carried out before the file is looked for.
    ASSERT_EQ(s->run("screenshot \"" + file.string() + "\"\nframes 2\n").status, 0) << s->lastOutput();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(DrawOnChange, PausedDrawsNothingAndDrawsOnWaking) {
    render().setPaused(true);
    ASSERT_EQ(s->run("look 5 80\n").status, 0);
    EXPECT_EQ(drawnOver(10), 0);
    render().setPaused(false);
    // The turn made during the pause is shown once on waking, not once for every frame that was
    // held back.
    EXPECT_EQ(drawnOver(10), 1);
}

TEST_F(DrawOnChange, ALowRateHoldsChangesBackButARedrawGoesThrough) {
    render().setMinDrawInterval(1000);
    ASSERT_EQ(s->run("look 5 80\n").status, 0);
    // The view has turned, but all ten frames fall inside the interval, so the change stays
    // waiting.
    EXPECT_EQ(drawnOver(10), 0);
    render().redrawNext();
    EXPECT_EQ(drawnOver(10), 1);
    render().setMinDrawInterval(0);
    // Lifting the interval brings no late draw, because the forced frame already showed the turned
    // view.
    EXPECT_EQ(drawnOver(10), 0);
}

// The window's side: what its events and flags ask of the renderer.
TEST_F(DrawOnChange, TheWindowRedrawsOnExposeRestsWhenHiddenAndSlowsWhenLeftAlone) {
    using Clock = app::DrawPacing::Clock;
    // Time is handed to the pacing as values counted from t0, so idleness can be tested without
    // waiting for it.
    const Clock::time_point t0 = Clock::now();
    app::DrawPacing pacing(render(), t0);
    auto at = [&](double secs) {
        return t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(secs));
    };
    auto windowEvent = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };

    pacing.beforeFrame(0, at(0.1));
    EXPECT_FALSE(pacing.idle());
    pacing.event(windowEvent(SDL_WINDOWEVENT_EXPOSED), at(0.2));
    // The scene itself has not changed, so the single draw in three frames comes from the expose
    // event alone.
    EXPECT_EQ(drawnOver(3), 1) << "an exposed window draws its picture again";

    pacing.beforeFrame(SDL_WINDOW_MINIMIZED, at(0.3));
    EXPECT_TRUE(render().paused());
    pacing.beforeFrame(SDL_WINDOW_HIDDEN, at(0.4));
    EXPECT_TRUE(render().paused());
    pacing.beforeFrame(0, at(0.5));
    EXPECT_FALSE(render().paused());

    // This is more than the idle time after both t0 and the expose event at 0.2 seconds.
    pacing.beforeFrame(0, at(app::DrawPacing::kIdleAfterSeconds + 1));
    EXPECT_TRUE(pacing.idle());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    pacing.event(key, at(app::DrawPacing::kIdleAfterSeconds + 2));
    pacing.beforeFrame(0, at(app::DrawPacing::kIdleAfterSeconds + 2.1));
    EXPECT_FALSE(pacing.idle()) << "a key brings the full rate back";
    // The key came at the idle time plus 2, so this moment is the idle time plus 1 after it.
    // Without the last argument, that would be long enough to count as idle again.
    pacing.beforeFrame(0, at(2 * app::DrawPacing::kIdleAfterSeconds + 3), true);
    EXPECT_FALSE(pacing.idle()) << "an ad that plays is watched at the full rate";
}

}  // namespace
}  // namespace rv
