/*
 * Turns finished work into stored counts, earned marks and a queue of toasts. The free functions
 * write to the preferences store: count() adds to a stat, earnReached() compares the stats with
 * their goals, and the indices it returns go on to Achievements::announce(). The component's
 * update() also runs earnReached() at intervals, for stats that change without a call to count().
 * An index into kAchievements ties together the earned mark, the row on the panel and the queued
 * toast, so the rows must be in the list's order.
 */
#include "game/feel/achievements.h"

#include <algorithm>
#include <cmath>

#include "game/core/camera_sound.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

constexpr double kToastIn = 0.3, kToastHold = 2.6, kToastOut = 0.35;  // real seconds
constexpr float kToastRise = 260.f;                                   // canvas units above its place while hidden
constexpr double kCheckEvery = 0.5;  // the shop's looks and the daily gift are looked at this often
constexpr const char* kHousesDone = pref::kAchHouseList;

// Index 1 gives the prefix followed by "Bag25". The key is built from the id, so reordering the
// list keeps what was earned while renaming an id loses it. The index is not checked here.
std::string earnedKey(int index) {
    return std::string(pref::kAchEarnedPrefix) + kAchievements[static_cast<size_t>(index)].id;
}

std::string visitOf(const rayCastSript& c) {
    return c.mailState().HouseName + std::to_string(c.mailState().OpenedEmail);
}

// With no Achievements component in the scene the toast is skipped for good: the mark is already
// stored, so earnReached() won't return that index again.
void announceAll(Engine& engine, const std::vector<int>& fresh) {
    if (fresh.empty()) return;
    if (auto* shown = engine.findObjectOfType<Achievements>())
        for (int i : fresh) shown->announce(i);
}

}  // namespace

namespace achievements {

bool earned(const PrefsStore& prefs, int index) { return prefs.getInt(earnedKey(index), 0) == 1; }

// Each achievement is returned only once, because its mark is set in the same pass. With 25 bags
// thrown and Bag1 earned before, only index 1 (Bag25) comes back.
std::vector<int> earnReached(PrefsStore& prefs) {
    std::vector<int> fresh;
    for (size_t i = 0; i < kAchievements.size(); ++i) {
        const int index = static_cast<int>(i);
        if (earned(prefs, index)) continue;
        if (achievementStatValue(prefs, kAchievements[i].stat) < kAchievements[i].goal) continue;
        prefs.setInt(earnedKey(index), 1);
        fresh.push_back(index);
    }
    // What the player earned reaches the disk at once.
    if (!fresh.empty()) prefs.save();
    return fresh;
}

void count(Engine& engine, AchievementStat stat, int by) {
    auto* prefs = engine.find<PrefsStore>();
    const std::string key = achievementCountKey(stat);
    // Stats read from elsewhere have an empty key and stop here, so nothing is written for them.
    if (!prefs || key.empty() || by <= 0) return;
    prefs->setInt(key, std::max(0, prefs->getInt(key, 0)) + by);
    announceAll(engine, earnReached(*prefs));
    // earnReached() saves only when something new was earned; this save keeps the plain count too.
    prefs->save();
}

std::string bucketsKey(const rayCastSript& c) { return pref::kBucketsBoughtPrefix + visitOf(c); }

void bucketBought(rayCastSript& c) {
    if (auto* prefs = c.engine().find<PrefsStore>()) prefs->setInt(bucketsKey(c), prefs->getInt(bucketsKey(c), 0) + 1);
}

void taskDone(rayCastSript& c, rayCastSript::TaskKind kind) {
    using K = rayCastSript::TaskKind;
    count(c.engine(), kind == K::Trash    ? AchievementStat::Thrown
                      : kind == K::Dirt   ? AchievementStat::Mopped
                      : kind == K::Window ? AchievementStat::Wiped
                                          : AchievementStat::Plastered);
    // The total must be above zero, or a house without tasks would pass as finished with 0 == 0.
    if (c.taskState().totalTasks > 0 && c.taskState().taskDone == c.taskState().totalTasks) houseFinished(c);
}

void houseFinished(rayCastSript& c) {
    auto* prefs = c.engine().find<PrefsStore>();
    if (!prefs) return;
    const std::string visit = visitOf(c) + "/";
    std::string done = prefs->getString(kHousesDone, "");
    // Houses are told apart by their visit, so the own house played again after a fresh
    // start is the same house.
    if (("/" + done).find("/" + visit) == std::string::npos) {
        // Each visit ends in a slash and the search puts one in front, so only whole entries
        // match: "Mill3/" is not found inside "OldMill3/". The list is written before count(),
        // whose save then stores both.
        prefs->setString(kHousesDone, done + visit);
        count(c.engine(), AchievementStat::Houses);
    }
    // A missing key reads as 0, so a house finished without buying a bucket is thrifty as well.
    if (prefs->getInt(bucketsKey(c), 0) <= 1) count(c.engine(), AchievementStat::ThriftyHouses);
}

}  // namespace achievements

void Achievements::refresh() {
    const auto* prefs = engine().find<PrefsStore>();
    if (!prefs) return;
    for (size_t i = 0; i < rows.size() && i < kAchievements.size(); ++i) {
        const AchievementInfo& a = kAchievements[i];
        const bool got = achievements::earned(*prefs, static_cast<int>(i));
        // Earned stays earned: a count read from elsewhere (the daily gift's streak) may fall.
        const int value = got ? a.goal : std::min(achievementStatValue(*prefs, a.stat), a.goal);
        if (Image* bar = ensureRef(rows[i].bar, "rows[i].bar"))
            bar->setFillAmount(static_cast<float>(value) / static_cast<float>(a.goal));
        if (Text* t = ensureRef(rows[i].count, "rows[i].count"))
            t->text = got ? tx("awards.earned") : txf("common.count", value, a.goal);
        if (Image* trophy = ensureRef(rows[i].trophy, "rows[i].trophy")) {
            // A missing sprite leaves the trophy's present one; the tint still tells the two
            // states apart.
            if (got ? trophyOn : trophyOff) trophy->sprite = got ? trophyOn : trophyOff;
            trophy->color = got ? glm::vec4(1.f) : glm::vec4(1.f, 1.f, 1.f, 0.55f);
        }
    }
}

void Achievements::announce(int index) {
    if (index < 0 || static_cast<size_t>(index) >= kAchievements.size()) return;
    // Whether a panel covers play is noted now, at the moment of earning, since it may have closed
    // by the time this one's turn comes.
    waiting_.push_back({index, covered()});
    if (!toastShowing()) showNext();
    refresh();
}

// Starts the toast at the front of the queue, or goes idle with toastAge_ at -1. Only the front is
// looked at, so one earned in play that waits for a panel to close also holds back those behind
// it.
void Achievements::showNext() {
    if (waiting_.empty() || !toast) {
        toastAge_ = -1.;
        if (toast) toast->setActive(false);
        return;
    }
    if (!waiting_.front().inPanel && covered()) {
        toastAge_ = -1.;
        toast->setActive(false);
        return;
    }
    const AchievementInfo& a = kAchievements[static_cast<size_t>(waiting_.front().index)];
    showingInPanel_ = waiting_.front().inPanel;
    waiting_.pop_front();
    if (Text* t = ensureRef(toastTitle, "toastTitle")) t->text = tx(a.title);
    toast->setActive(true);
    toastAge_ = 0.;
    if (rayCastSript* c = findController(engine())) playActionSound(*c, "Sounds/Achievement");
}

// Play counts as covered while the touch field is inactive in the scene. With no controller or no
// touch field the answer is false, so toasts are not held back.
bool Achievements::covered() const {
    if (!controller_) controller_ = findController(engine());  // the search walks the scene
    const rayCastSript* c = controller_.get();
    const Object* field = c ? c->panelState().touchFieldPanel.get() : nullptr;
    return field && !field->activeInHierarchy();
}

void Achievements::start() {
    // The resting height has to be read before update() first moves the toast, as every later
    // position is measured from it.
    if (auto* rt = toast ? toast->getComponent<RectTransform>() : nullptr) toastRestY_ = rt->anchoredPosition().y;
    if (toast && !toastShowing()) toast->setActive(false);
    refresh();
}

void Achievements::update() {
    const double now = engine().time().realtimeSinceStartup();
    if (now >= nextCheck_) {
        nextCheck_ = now + kCheckEvery;
        if (auto* prefs = engine().find<PrefsStore>()) announceAll(engine(), achievements::earnReached(*prefs));
        if (panel && panel->activeInHierarchy()) refresh();
    }
    if (!toast) return;
    if (!toastShowing()) {
        // Tried again each frame, so a toast held back by a panel appears once play is uncovered.
        if (!waiting_.empty()) showNext();
        return;
    }
    // One earned in play waits out a panel hidden, and goes on where it was after.
    const bool held = !showingInPanel_ && covered();
    toast->setActive(!held);
    // The age stands still while held, so the toast resumes with its remaining time.
    if (held) return;
    toastAge_ += engine().time().unscaledDeltaTime();
    float lift = 0.f;
    if (toastAge_ < kToastIn) lift = static_cast<float>(1. - toastAge_ / kToastIn);
    else if (toastAge_ > kToastIn + kToastHold)
        lift = static_cast<float>((toastAge_ - kToastIn - kToastHold) / kToastOut);
    lift = std::clamp(lift, 0.f, 1.f);
    if (auto* rt = toast->getComponent<RectTransform>()) {
        const glm::vec2 p = rt->anchoredPosition();
        // Squaring the lift slows the toast as it settles and lets it leave gently. At 0.15 s the
        // lift is 0.5, which puts it 260 * 0.25 = 65 units above its place.
        rt->setAnchoredPosition({p.x, toastRestY_ + kToastRise * lift * lift});
    }
    if (toastAge_ >= kToastIn + kToastHold + kToastOut) showNext();
}

void Achievements::describe(TypeBuilder<Achievements>& b) {
    b.field("panel", &Achievements::panel);
    b.field("toast", &Achievements::toast);
    b.field("toastShowing", std::function<FieldValue(const Achievements&)>(
                                [](const Achievements& a) { return FieldValue(a.toastShowing()); }));
    b.op("refresh", &Achievements::refresh);
}

}  // namespace rv::game
