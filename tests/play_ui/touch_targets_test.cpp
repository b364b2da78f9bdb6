// On a phone-sized screen (844x390, the common landscape phone) every button and toggle a
// player can press in any screen is at least 44 pixels each way: the smallest target a thumb
// hits reliably. The pressable area counts: an invisible hit image around a small icon is fine.
#include <functional>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "game/core/pref_keys.h"
#include "game/tasks/task_state.h"
#include "game/ui/tutorial_state.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

constexpr int kWidth = 844, kHeight = 390;
constexpr float kMinSide = 44.f;

constexpr const char* kStart = "call Tutorial\nwait 1.5\n";

struct Screen {
    const char* name;
    const char* steps;  // scenario text that opens it, from a game started in the own house
    std::function<void(rayCastSript&)> before = {};
    int tutorial = 1;       // the stored "Tutorial" before the game starts
    bool houseAds = false;  // the desktop's own ad cards
    const char* start = kStart;
    const char* shows = "";  // a widget this screen must show
};

const Screen kScreens[] = {
    {"Play", ""},
    {"Menu", "call mainMenuButton\nwait 1.5\n"},
    {"Pause", "call pauseResumeButton\nwait 1\n"},
    {"Settings", "call pauseResumeButton\nwait 0.6\ncall settingsBtn\nwait 1\n"},
    {"Tablet", "call tabBtn\nwait 1\n"},
    {"Inbox", "call tabBtn\nwait 1\ncall openEmails\nwait 1\n"},
    {"Shop", "call pauseResumeButton\nwait 0.6\ncall Shop\nwait 1\n"},
    {"ShopSecondTab", "call pauseResumeButton\nwait 0.6\ncall Shop\nwait 1\ncall SelectedCatagory 1\nwait 0.5\n"},
    {"Exit", "call Exit\nwait 1\n"},
    {"MoreGames", "call mainMenuButton\nwait 1.5\ncall MoreGames\nwait 1\n", {}, 1, false, kStart, "CloseButton"},
    {"MovingFurniture",
     "call setHandActive\napproach name:\"Chair1\" 1.6\nframes 2\ntap center\nwait 0.5\n",
     {},
     1,
     false,
     kStart,
     "RevertButton"},
    {"Bucket", "call getBucket\nwait 1\n"},
    {"Rate", "call OpanRatePanel\nwait 1.5\n",
     [](rayCastSript& c) { c.engine().get<PrefsStore>().setInt(game::pref::kRated, 0); }, 1, false, kStart,
     "RateButton"},
    {"Restart", "call RestrtPnlDelay\nwait 1\n"},
    {"HouseCleaned", "wait 2.5\n",
     [](rayCastSript& c) {
         while (c.taskState().taskDone < c.taskState().totalTasks) c.IncTasks();
     }},
    {"Wiping",
     "approach tag:\"dirtWindow\" 1.3\nframes 3\ntap center\nwait 0.6\n",
     {},
     1,
     false,
     kStart,
     "CloseWipeView"},
    {"TutorialIntro",
     "",
     {},
     0,
     false,
     "until count.name(\"Splash\") == 0 2\nframes 2\ncall Tutorial\nwait 6\n",
     "DontShowAgain"},
    {"TutorialTaskCard", "wait 0.5\n",
     [](rayCastSript& c) {
         c.tutorialState().skip_Tutorial->setActive(true);
         for (int i = 0; i < c.tutorialState().skip_Tutorial->childCount(); ++i)
             c.tutorialState().skip_Tutorial->child(i)->setActive(true);
     }},
    {"InterstitialCard", "call ads_Interstational\nwait 2.5\n", {}, 1, true, kStart, "CloseButton"},
    {"RewardCard",
     "call mainMenuButton\nwait 1.5\npress rewardedAdsReward\nwait 5.5\n",
     {},
     1,
     true,
     kStart,
     "CloseButton"},
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// What a press lands on: the widget's own hit image and every hit image under it that no
// other widget claims.
bool hitArea(const Object& o, bool top, Rect& area, bool& any) {
    if (!o.activeInHierarchy()) return false;
    if (!top && o.getComponent<Selectable>()) return false;
    const auto* rt = o.getComponent<RectTransform>();
    const auto* g = o.getComponent<Graphic>();
    if (rt && g && g->raycastTarget && g->enabled()) {
        const Rect local = g->hitRect();
        glm::vec2 from(1e9f), to(-1e9f);
        for (glm::vec2 corner :
             {local.min, local.max(), glm::vec2(local.min.x, local.max().y), glm::vec2(local.max().x, local.min.y)}) {
            const glm::vec2 p(rt->transform().transformPoint({corner.x, corner.y, 0.f}));
            from = glm::min(from, p);
            to = glm::max(to, p);
        }
        const Rect r{from, to - from};
        if (!any) area = r;
        else {
            const glm::vec2 lo = glm::min(area.min, r.min), hi = glm::max(area.max(), r.max());
            area = {lo, hi - lo};
        }
        any = true;
    }
    for (int i = 0; i < o.childCount(); ++i) hitArea(*o.child(i), false, area, any);
    return any;
}

class TouchTargets : public ::testing::TestWithParam<Screen> {};

TEST_P(TouchTargets, EveryButtonAndToggleIsAThumbWide) {
    const Screen& k = GetParam();
    testing::PlaySession s(
        1,
        [&](PrefsStore& p) {
            p.setInt(game::pref::kTutorial, k.tutorial);
            p.setInt(game::pref::kRated, 1);
            // Past the first minutes, when the house ads may show a card.
            if (k.houseAds) p.setInt(game::pref::kNewPlayerSeconds, 300);
        },
        "",
        [&](app::Options& o) {
            if (k.houseAds) o.ads = app::AdsMode::House;
        });
    rayCastSript& c = *s.controller();
    s.engine().get<UiSystem>().setScreenSize(kWidth, kHeight);
    s.engine().get<Services>().appInfo().setScreenSize(kWidth, kHeight);
    ASSERT_EQ(s.run(k.start).status, 0) << s.lastOutput();
    if (k.before) k.before(c);
    ASSERT_EQ(s.run(k.steps).status, 0) << s.lastOutput();
    s.frames(2);

    int checked = 0;
    std::string small;
    bool seen = *k.shows == 0;
    s.engine().visit([&](Object& o) {
        if (!o.activeInHierarchy()) return false;
        if (const auto* canvas = o.getComponent<Canvas>(); canvas && !canvas->enabled()) return false;
        const Selectable* w = o.getComponent<Button>();
        if (!w) w = o.getComponent<Toggle>();
        if (!w || !w->isInteractable()) return true;
        Rect area;
        bool any = false;
        if (!hitArea(o, true, area, any)) return true;
        // Scaled to nothing: a panel waiting to pop in, not on the screen yet.
        if (area.size.x < 1.f || area.size.y < 1.f) return true;
        ++checked;
        if (o.name() == k.shows) seen = true;
        if (area.size.x + 0.5f < kMinSide || area.size.y + 0.5f < kMinSide)
            small += " " + o.name() + " " + std::to_string(static_cast<int>(area.size.x)) + "x" +
                     std::to_string(static_cast<int>(area.size.y));
        return true;
    });
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(seen) << k.shows << " is not on the screen";
    EXPECT_EQ(small, "") << "under " << kMinSide << " px";
}

INSTANTIATE_TEST_SUITE_P(Phone, TouchTargets, ::testing::ValuesIn(kScreens),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace rv
