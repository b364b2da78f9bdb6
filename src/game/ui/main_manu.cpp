/*
 * Stores the first tool choice once, then plays the menu's entrance each time it is enabled.
 * onEnable puts the title and the lower bar at their start places and moves the title, which in
 * turn schedules the bar. Both lists need their entries 0 to 2, since these are read without a
 * null check.
 */
#include "game/ui/main_manu.h"

#include "game/core/pref_keys.h"
#include "game/share/design_events.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"

namespace rv::game {

void MainManu::awake() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    // Any value but 0 means the looks were stored before; writing the defaults again would undo
    // the player's choice.
    if (prefs.getInt(pref::kIsToolSelected) != 0) return;
    // The first look of each tool category is the one held.
    prefs.setInt(pref::kToolLook[0], 0);
    prefs.setInt(pref::kToolLook[1], 4);
    prefs.setInt(pref::kToolLook[2], 8);
    prefs.setInt(pref::kIsToolSelected, 1);
}

void MainManu::onEnable() {
    // Back to the start place first, or a menu shown again would have nothing left to slide.
    title.at(0)->transform().setPosition(title.at(2)->transform().position());
    lowerBar.at(0)->transform().setPosition(lowerBar.at(2)->transform().position());
    // Play hides the daily gift with the menu; it comes back with the menu, taken or not.
    for (auto& gift : dailyReward)
        if (gift) gift->setActive(true);
    TitleAnimation();
}

void MainManu::TitleAnimation() {
    tween::moveTo(*title.at(0),
                  tween::args("position", title.at(1)->transform().position(), "time", 0.8f, "easetype", "spring"));
    // The bar sets off 0.4 into the title's 0.8 slide, so the two overlap.
    invoke(opName<&MainManu::PlayBtn>(), 0.4f);
}

// Only slides the lower bar in; it does not start the game.
void MainManu::PlayBtn() {
    tween::moveTo(*lowerBar.at(0),
                  tween::args("position", lowerBar.at(1)->transform().position(), "time", 0.6f, "easetype", "spring"));
}

void MainManu::LikeUs() {
    sendDesignEvent(engine(), ":Social:LikeUs");
    engine().get<Services>().urls().open(GetLink());
}

std::string MainManu::GetLink() { return checkPackageAppIsPresent("com.facebook.katana") ? fb : facebook; }

bool MainManu::checkPackageAppIsPresent(const std::string& package) {
    try {
        return engine().get<Services>().appInstalled().isInstalled(package);
    } catch (const std::exception& e) {
        engine().log().traceError("Exception catch");
        engine().log().info(e.what());
        return false;
    }
}

void MainManu::describe(TypeBuilder<MainManu>& b) {
    b.op("TitleAnimation", &MainManu::TitleAnimation).op("PlayBtn", &MainManu::PlayBtn).op("LikeUs", &MainManu::LikeUs);
    b.field("fb", &MainManu::fb).field("facebook", &MainManu::facebook).field("title", &MainManu::title);
    b.field("lowerBar", &MainManu::lowerBar).field("dailyReward", &MainManu::dailyReward);
}

}  // namespace rv::game
