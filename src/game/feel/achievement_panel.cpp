// The tablet's awards screen: opened from its app on the tablet's home screen, closed by its
// back button or the back key, back to the home screen.
#include "game/core/ray_cast_sript.h"
#include "game/core/scene_refs.h"
#include "game/feel/achievements.h"
#include "game/ui/panel_state.h"
#include "platform/scene/engine.h"

namespace rv::game {

void rayCastSript::openAchievements() {
    ClickSound();
    Ref<Object> panel = panelState().achievementsPanel;
    if (!panel) return;
    if (panel->activeSelf()) {
        closePanel(panel, {panelState().tabScreeenPanel});
        return;
    }
    if (auto* shown = engine().findObjectOfType<Achievements>()) shown->refresh();
    openPanel(panel, true);
}

void rayCastSript::describeFeel(TypeBuilder<rayCastSript>& b) {
    b.field("achievementsPanel", &rayCastSript::panelState, &PanelState::achievementsPanel);
    b.op("openAchievements", &rayCastSript::openAchievements);
}

}  // namespace rv::game
