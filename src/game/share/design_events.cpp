/*
 * Joins product name, version and suffix into one event id; without a Services object the event is
 * silently dropped.
 */
#include "game/share/design_events.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

void sendDesignEvent(Engine& engine, std::string_view suffix) {
    Services* s = engine.find<Services>();
    if (!s) return;
    s->analytics().designEvent(s->appInfo().productName() + ":" + s->appInfo().version() + std::string(suffix));
}

}  // namespace rv::game
