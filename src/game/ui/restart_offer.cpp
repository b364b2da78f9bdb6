// The end of the series: the "ALL DONE" offer can be put off with "Later", and once every
// house is finished the tablet offers the same fresh start ("Start over", asked first), so a
// player who closed the offer or quit while it showed can still start over.
#include <string>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"

namespace rv::game {

bool rayCastSript::allHousesFinished() const {
    const PrefsStore* prefs = engine().find<PrefsStore>();
    if (!prefs || mailState().houses.empty()) return false;
    // House i is visited through e-mail i - 1 (the own house through none, -1); a finished
    // visit has stored its e-mail flag.
    for (size_t i = 0; i < mailState().houses.size(); ++i) {
        if (!mailState().houses[i]) return false;
        const std::string visit = mailState().houses[i]->name() + std::to_string(static_cast<int>(i) - 1);
        if (prefs->getInt(pref::kEmailPrefix + visit, 0) != 1) return false;
    }
    return true;
}

void rayCastSript::RestartLater() {
    if (!isActive(panelState().RestartPnl)) return;
    closePanel(panelState().RestartPnl, playHud());
}

void rayCastSript::ShowAllDone() {
    mailState().allDoneAfterCard = false;
    if (!panelState().RestartPnl) return;
    openPanel(panelState().RestartPnl, true);
}

void rayCastSript::StartOver() {
    ClickSound();
    if (!panelState().startOverQuestion) return;
    setActive(panelState().startOverQuestion, !isActive(panelState().startOverQuestion));
}

}  // namespace rv::game
