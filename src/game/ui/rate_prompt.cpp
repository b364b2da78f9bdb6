// The rate prompt: a panel that pops in with its five stars when the own house has loaded,
// and opens the store page. It is never deactivated, only scaled between nothing and full.
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/share/design_events.h"
#include "game/ui/rate_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"

namespace rv::game {
namespace {

constexpr int kStarCount = 5;
constexpr const char* kNotNowKey = pref::kRateNotNow;
constexpr int kNotNowLimit = 2;

// The stars, in order, are the children of the card's star row.
Object& starRow(Object& panel) {
    Object* frame = panel.child(rate_layout::kCard);
    Object* row = frame ? frame->child(rate_layout::kStars) : nullptr;
    if (!row) throw NullReferenceError("the rate panel has no star row");
    return *row;
}

}  // namespace

void rayCastSript::OpanRatePanel() {
    // A player who has rated is not asked again.
    if (engine().get<PrefsStore>().getInt(pref::kRated) == 1) return;
    tween::scaleTo(*tutorialState().ratePanel,
                   tween::args("scale", glm::vec3(1.f), "time", 0.5f, "easetype", "spring", "oncomplete",
                               opName<&rayCastSript::Stars>(), "oncompletetarget", object()));
}

void rayCastSript::Stars() {
    Object& row = starRow(*tutorialState().ratePanel);
    for (int i = 0; i < kStarCount; ++i)
        if (Object* star = row.child(i))
            tween::scaleTo(*star, tween::args("scale", glm::vec3(1.f), "time", 0.3f, "easetype", "spring", "delay",
                                              0.125f * static_cast<float>(i)));
}

void rayCastSript::HideRatePanel() {
    ClickSound();
    tween::scaleTo(*tutorialState().ratePanel,
                   tween::args("scale", glm::vec3(0.f), "time", 0.3f, "easetype", "linear", "oncomplete",
                               opName<&rayCastSript::HideStars>(), "oncompletetarget", object()));
}

// Shrunk again, so they pop in anew next time.
void rayCastSript::HideStars() {
    Object& row = starRow(*tutorialState().ratePanel);
    for (int i = 0; i < kStarCount; ++i)
        if (Object* star = row.child(i))
            tween::scaleTo(*star, tween::args("scale", glm::vec3(0.f), "time", 0.1f, "easetype", "linear"));
}

bool rayCastSript::mayAskForRating() const {
    const PrefsStore& prefs = engine().get<PrefsStore>();
    return tutorialState().isTutorialCompleted && !tutorialState().rateAskedThisRun &&
           prefs.getInt(pref::kRated) != 1 && prefs.getInt(kNotNowKey) < kNotNowLimit;
}

void rayCastSript::RateNotNow() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(kNotNowKey, prefs.getInt(kNotNowKey) + 1);
    prefs.save();
    HideRatePanel();
}

void rayCastSript::YesGoingForRate() {
    engine().get<PrefsStore>().setInt(pref::kRated, 1);
    sendDesignEvent(engine(), ":Social:Rate");
    Services& s = engine().get<Services>();
    s.urls().open("https://play.google.com/store/apps/details?id=" + s.appInfo().packageId());
    HideRatePanel();
}

}  // namespace rv::game
