// The wiping view of every window of every house can be finished by wiping what the player
// sees: the sponge's face passed over each glass section between the window's bars, its edge
// along the section's edges, row by row. Nothing hidden under a bar and nothing outside the
// sponge's reach may hold the window back below 90 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "game/activities/scratch_card_manager.h"
#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/play_session.h"

namespace rv {
namespace {

using Span = std::pair<float, float>;

Rect screenRect(const Object& o) { return o.getComponent<RectTransform>()->screenRect(); }

// The stretches of the pane between its bars along one axis.
std::vector<Span> sections(const Object& pane, const char* bar, bool alongX) {
    const Rect p = screenRect(pane);
    const float lo = alongX ? p.min.x : p.min.y, hi = lo + (alongX ? p.size.x : p.size.y);
    const Object* b = pane.findChild(bar);
    if (!b) return {{lo, hi}};
    const Rect r = screenRect(*b);
    const float b0 = alongX ? r.min.x : r.min.y, b1 = b0 + (alongX ? r.size.x : r.size.y);
    return {{lo, b0}, {b1, hi}};
}

// A drag that starts on the sponge and sweeps its face over every section, row by row.
std::string wipeEverySection(const Object& pane, const Rect& sponge) {
    const glm::vec2 half = sponge.size * 0.5f;
    std::ostringstream path;
    path << "drag " << sponge.center().x << " " << sponge.center().y;
    for (const Span& xs : sections(pane, "Mullion", true))
        for (const Span& ys : sections(pane, "Transom", false)) {
            bool right = true;
            for (float y = ys.first + half.y;; y = std::min(y + 2 * half.y, ys.second - half.y)) {
                const float from = right ? xs.first + half.x : xs.second - half.x;
                const float to = right ? xs.second - half.x : xs.first + half.x;
                path << " " << from << " " << y << " " << to << " " << y;
                right = !right;
                if (y >= ys.second - half.y - 0.5f) break;
            }
        }
    path << " 300\nframes 2\n";
    return path.str();
}

class WipingView : public ::testing::TestWithParam<int> {};

TEST_P(WipingView, WipingEveryVisiblePartFinishesIt) {
    testing::PlaySession s(1, [](PrefsStore& p) { p.setInt(game::pref::kTutorial, 1); });
    Object& house = *s.controller()->mailState().houses.at(static_cast<size_t>(GetParam()));
    int windows = 0;
    for (int r = 0; r < house.childCount(); ++r)
        for (int i = 0; i < house.child(r)->childCount(); ++i) {
            const Object& window = *house.child(r)->child(i);
            if (!window.getComponent<game::ScratchCardManager>()) continue;
            ++windows;
            // The window's own wiping view, opened on its own in the play scene.
            Object& w = s.engine().instantiate(window);
            w.setActive(true);
            w.child(0)->setActive(true);
            w.child(1)->setActive(true);
            s.frames(2);
            auto* manager = w.getComponent<game::ScratchCardManager>();
            const Object& pane = *w.child(0)->findChild("Pane");
            const Object& sponge = *manager->card->cleaner;
            const Object* goal = w.child(0)->findChild("Goal");
            ASSERT_NE(goal, nullptr) << "the view says what to do";
            EXPECT_EQ(goal->getComponent<Text>()->text, "Drag the sponge over the dirt");
            auto wiped = s.run(wipeEverySection(pane, screenRect(sponge)));
            ASSERT_EQ(wiped.status, 0) << s.lastOutput();
            EXPECT_EQ(manager->prog, 1.f)
                << house.child(r)->name() << "/" << window.name() << " stopped at " << manager->ProgTxt->text;
            s.engine().destroy(w);
            s.frames(1);
        }
    EXPECT_GT(windows, 0);
}

INSTANTIATE_TEST_SUITE_P(Houses, WipingView, ::testing::Values(0, 1, 2, 3),
                         [](const auto& test) { return "House" + std::to_string(test.param + 1); });

}  // namespace
}  // namespace rv
