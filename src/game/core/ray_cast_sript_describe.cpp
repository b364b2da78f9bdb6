#include "game/core/ray_cast_sript.h"

namespace rv::game {

// Every field readable by name, every operation callable by name (buttons, tweens, scenarios).
void rayCastSript::describe(TypeBuilder<rayCastSript>& b) {
    describeLook(b);
    describeTasks(b);
    describeActivities(b);
    describePanels(b);
    describeTutorial(b);
    describeMail(b);
    describeShop(b);
    describeAds(b);
    describeFeel(b);
}

}  // namespace rv::game
