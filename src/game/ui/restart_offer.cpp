// The end of the series: the "ALL DONE" offer can be put off with "Later", and once every
// house is finished the tablet offers the same fresh start ("Start over", asked first), so a
// player who closed the offer or quit while it showed can still start over.
#include <string>

#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"

namespace rv::game {

bool rayCastSript::allHousesFinished() const {
    const PrefsStore* prefs = engine().find<PrefsStore>();
    if (!prefs || houses.empty()) return false;
    // House i is visited through e-mail i - 1 (the own house through none, -1); a finished
    // visit has stored its e-mail flag.
    for (size_t i = 0; i < houses.size(); ++i) {
        if (!houses[i]) return false;
        const std::string visit = houses[i]->name() + std::to_string(static_cast<int>(i) - 1);
        if (prefs->getInt("email" + visit, 0) != 1) return false;
    }
    return true;
}

void rayCastSript::RestartLater() {
    ClickSound();
    setActive(RestartPnl, false);
}

void rayCastSript::StartOver() {
    ClickSound();
    if (!startOverQuestion) return;
    setActive(startOverQuestion, !isActive(startOverQuestion));
}

void rayCastSript::describe_interruptions(TypeBuilder<rayCastSript>& b) {
    b.op("RestartLater", &rayCastSript::RestartLater);
    b.op("StartOver", &rayCastSript::StartOver);
    b.field("startOverButton", &rayCastSript::startOverButton);
    b.field("startOverQuestion", &rayCastSript::startOverQuestion);
    b.field("wipedWindow_", &rayCastSript::wipedWindow_);
    b.field("allHousesFinished", std::function<FieldValue(const rayCastSript&)>(
                                     [](const rayCastSript& c) { return FieldValue(c.allHousesFinished()); }));
}

}  // namespace rv::game
