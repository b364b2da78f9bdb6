/*
 * Finishes a room's open items through the controller, with the call chosen by item kind, and
 * returns the number finished, or 0 for an unknown room.
 */
#include "reveal_steps.h"

#include "game/core/ray_cast_sript.h"

namespace rv::testing {

int finishItems(PlaySession& s, const std::string& room, int count) {
    auto* c = s.controller();
    Object* r = roomObject(s, room);
    if (!r) return 0;
    int done = 0;
    for (Object* item : game::openItems(*c, *r)) {
        // A count of 0 finishes nothing; a negative one never stops the loop.
        if (count >= 0 && done >= count) break;
        switch (game::itemKind(*item)) {
            case 0: c->DestroyTrash(item); break;
            case 1: c->completeTask(game::rayCastSript::TaskKind::Dirt, item); break;
            case 2: c->completeTask(game::rayCastSript::TaskKind::Window, item); break;
            default: c->Plasted(item); break;
        }
        ++done;
    }
    return done;
}

}  // namespace rv::testing
