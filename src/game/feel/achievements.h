#pragma once
// The player's achievements: counts the work done, marks an achievement earned once its count
// reaches the goal (stored and saved at once), announces it with a toast and shows every one
// with its progress on the tablet's awards screen. Counting works on the store alone, so it
// goes on with no awards screen in the scene; the component only shows.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/feel/achievement_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Engine;
class Image;
class PrefsStore;
class Text;
struct Sprite;
}  // namespace rv

namespace rv::game {

namespace achievements {
// Adds to a counted stat, then earns what it reaches.
void count(Engine& engine, AchievementStat stat, int by = 1);
// The house being played is finished: counts it once per house (whatever the restarts) and,
// when it took one bought bucket at most, as a thrifty one.
void houseFinished(rayCastSript& c);
// A work item was finished (counted once per item): its kind's count, and the house when it
// was the last.
void taskDone(rayCastSript& c, rayCastSript::TaskKind kind);
// A bucket was bought in the house being played.
void bucketBought(rayCastSript& c);
// The key of the bought buckets of the house being played (not kept by the full restart: the
// house starts afresh).
std::string bucketsKey(const rayCastSript& c);
// Marks everything whose stat reached its goal as earned and saves; the ones newly earned.
std::vector<int> earnReached(PrefsStore& prefs);
bool earned(const PrefsStore& prefs, int index);
}  // namespace achievements

class Achievements : public ComponentT<Achievements> {
public:
    // One row of the awards screen: its trophy, bar and "n / goal" text.
    struct Row {
        Ref<Image> trophy, bar;
        Ref<Text> count;
    };
    std::vector<Row> rows;
    Ref<Object> panel;  // the awards screen
    Ref<Object> toast;  // the banner that announces one; child texts set by show()
    Ref<Text> toastTitle;
    std::shared_ptr<Sprite> trophyOn, trophyOff;

    // Shows the rows as the store has them now.
    void refresh();
    // Puts an earned one in line for the toast.
    void announce(int index);
    bool toastShowing() const { return toastAge_ >= 0.; }

    void start() override;
    void update() override;

    static void describe(TypeBuilder<Achievements>& b);

private:
    // One in line: earned in play, it waits until the player is back in play (a panel over
    // play, the menu or a card would hide it or cut it short); earned in a panel (the shop,
    // the daily gift), it shows over that panel at once.
    struct Waiting {
        int index = 0;
        bool inPanel = false;
    };
    void showNext();
    bool covered() const;  // a panel, the menu or the loading screen is over play

    std::deque<Waiting> waiting_;
    bool showingInPanel_ = false;
    mutable Ref<rayCastSript> controller_;
    double toastAge_ = -1.;  // real seconds the toast has shown; negative when none
    double nextCheck_ = 0.;
    float toastRestY_ = 0.f;
};

}  // namespace rv::game
