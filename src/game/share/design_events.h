#pragma once
// The game's analytics design events: each id is the product name, ":", the version, then
// the event's own suffix (":Social:Rate" ...).
#include <string_view>

namespace rv {
class Engine;
}

namespace rv::game {

void sendDesignEvent(Engine& engine, std::string_view suffix);

}  // namespace rv::game
