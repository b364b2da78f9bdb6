/*
 * Forwards the button's named Close operation to the play controller the engine has now, and does
 * nothing without one.
 */
#include "game/activities/wipe_view_closer.h"

#include "game/core/ray_cast_sript.h"

namespace rv::game {

void WipeViewCloser::Close() {
    if (rayCastSript* c = findController(engine())) c->CloseWipeView();
}

void WipeViewCloser::describe(TypeBuilder<WipeViewCloser>& b) { b.op("Close", &WipeViewCloser::Close); }

}  // namespace rv::game
