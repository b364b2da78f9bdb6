/*
 * Decides whether a house ad may fill a request, by testing a snapshot of several clocks. update
 * counts play time and notes finished items, the app-state subscription measures absences, and
 * moment gathers the values for houseAdMayFill. While enabled, the component is the ads service's
 * fill policy, and filled restarts the pause between cards. The clocks differ: play seconds stand
 * still in menus, completions use game time and absences use real time.
 */
#include "game/ads/house_ad_pacing.h"

#include <cmath>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

namespace {
// A null reference counts as hidden, and so does an object under an inactive parent.
bool shown(const Ref<Object>& o) { return o && o->activeInHierarchy(); }

// The new player's play is stored in whole seconds, a few seconds at a time, and no more once
// the limit is reached: the store is not written every frame for it.
constexpr double kStoreEvery = 5.0;
constexpr const char* kPlayedKey = pref::kNewPlayerSeconds;
}  // namespace

// The shared refusals come first; after them an app-open card depends on the absence alone, an
// interstitial on the pause since the last card. Values exactly at a limit pass: 180 play seconds
// since the last card are enough, 179 are not.
bool houseAdMayFill(AdKind kind, const HouseAdMoment& m) {
    if (kind != AdKind::Interstitial && kind != AdKind::AppOpen) return true;  // asked for, or no card
    if (m.tutorial || m.rewardCardUp || m.away) return false;
    if (m.playedSeconds < kHouseAdNewPlayer) return false;
    if (m.sinceCompletion < kHouseAdAfterCompletion) return false;
    if (kind == AdKind::AppOpen) return m.awaySeconds >= kHouseAdAppOpenAway;
    return m.sinceLastCard >= kHouseAdEvery;
}

void HouseAdPacing::awake() {
    storedPlay_ = engine().get<PrefsStore>().getInt(kPlayedKey, 0);
    // Starting from the present count keeps items done earlier from looking newly finished.
    if (auto* c = object().getComponent<rayCastSript>()) lastTaskDone_ = c->taskState().taskDone;
}

void HouseAdPacing::onEnable() {
    Services* services = engine().find<Services>();
    if (!services) return;
    services->ads().setFillPolicy(this);
    Ref<HouseAdPacing> self(this);
    Engine* e = &engine();
    // Raised on the main thread by the window; only two numbers are kept here.
    subscription_ = services->ads().appStateNotifier().subscribe([self, e](AppState state) {
        // The notifier may still hold this handler when the component is gone.
        if (!self) return;
        const double now = e->time().realtimeSinceStartup();
        if (state == AppState::Background) {
            self->background_ = true;
            self->backgroundAt_ = now;
        } else if (self->background_) {
            // Only a return that follows a recorded departure sets the absence: away at 100 s and
            // back at 2000 s gives 1900 s, enough for an app-open card.
            self->background_ = false;
            self->awaySeconds_ = now - self->backgroundAt_;
        }
    });
}

void HouseAdPacing::onDisable() {
    Services* services = engine().find<Services>();
    if (!services) return;
    // Another policy registered in the meantime is left in place.
    if (services->ads().fillPolicy() == this) services->ads().setFillPolicy(nullptr);
    if (subscription_) services->ads().appStateNotifier().unsubscribe(subscription_);
    subscription_ = 0;
}

// Play needs a current house, the game in the foreground, and neither the main menu nor the
// loading screen showing.
bool HouseAdPacing::inPlay() const {
    const auto* c = object().getComponent<rayCastSript>();
    if (!c || background_ || !c->mailState().currHouse) return false;
    return !shown(c->panelState().MainMenu) && !shown(c->panelState().LoadingScreen);
}

void HouseAdPacing::update() {
    auto* c = object().getComponent<rayCastSript>();
    if (!c) return;
    // A finished item counts one more done; a house loading sets the count as stored, which
    // is no finish (the house is not in play yet).
    const int done = c->taskState().taskDone;
    const bool playing = inPlay();
    // Both this frame and the previous one must be in play, so a count that jumps on the frame
    // play begins is no finish. The count is followed outside play too, or such a jump would be
    // noticed later.
    if (done > lastTaskDone_ && playing && wasInPlay_) lastCompletion_ = engine().time().time();
    lastTaskDone_ = done;
    wasInPlay_ = playing;
    if (!playing) return;
    const double dt = engine().time().deltaTime();
    sessionPlay_ += dt;
    if (storedPlay_ >= kHouseAdNewPlayer) return;
    const double before = storedPlay_;
    storedPlay_ += dt;
    // Stores on crossing a multiple of five: going from 9.99 to 10.01 writes 10. Quitting between
    // writes loses less than five seconds.
    if (std::floor(storedPlay_ / kStoreEvery) != std::floor(before / kStoreEvery) || storedPlay_ >= kHouseAdNewPlayer)
        engine().get<PrefsStore>().setInt(kPlayedKey, static_cast<int>(storedPlay_));
}

HouseAdMoment HouseAdPacing::moment() const {
    HouseAdMoment m;
    m.playedSeconds = storedPlay_;
    // lastCard_ starts at -180, so a fresh scene begins with the full pause already served.
    m.sinceLastCard = sessionPlay_ - lastCard_;
    m.sinceCompletion = engine().time().time() - lastCompletion_;
    m.away = background_;
    // In the background this is the absence still running, otherwise the last one measured.
    m.awaySeconds = background_ ? engine().time().realtimeSinceStartup() - backgroundAt_ : awaySeconds_;
    if (const auto* c = object().getComponent<rayCastSript>()) {
        // From the intro to the end of its last step (or a skip).
        const auto& t = c->tutorialState();
        m.tutorial = shown(t.skip_Tutorial) || (t.isTutorialLoaded && !t.isTutorialCompleted);
        m.rewardCardUp = shown(c->mailState().houseCleanedPanel) || shown(c->panelState().RestartPnl);
    }
    return m;
}

bool HouseAdPacing::mayFill(AdKind kind) {
    const bool yes = houseAdMayFill(kind, moment());
    if (!yes) engine().log().info(std::string("ads: house ad held back (") + adKindName(kind) + ")");
    return yes;
}

// Other kinds leave the pause alone. An app-open card also uses up the absence, so the next one
// needs a new long stay away.
void HouseAdPacing::filled(AdKind kind) {
    if (kind == AdKind::Interstitial || kind == AdKind::AppOpen) lastCard_ = sessionPlay_;
    if (kind == AdKind::AppOpen) awaySeconds_ = 0.0;
}

void HouseAdPacing::describe(TypeBuilder<HouseAdPacing>& b) {
    using P = HouseAdPacing;
    // Wraps a double member as a getter that reports it as a float.
    auto num = [](double P::*m) {
        return std::function<FieldValue(const P&)>([m](const P& p) { return FieldValue(static_cast<float>(p.*m)); });
    };
    b.field("sessionPlay", num(&P::sessionPlay_)).field("storedPlay", num(&P::storedPlay_));
    b.field("sinceLastCard", std::function<FieldValue(const P&)>(
                                 [](const P& p) { return FieldValue(static_cast<float>(p.moment().sinceLastCard)); }));
}

}  // namespace rv::game
