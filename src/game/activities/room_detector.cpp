#include "game/activities/room_detector.h"

#include <string>
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/top_bar_layout.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts(1);
    for (char ch : s) {
        if (ch == sep) parts.emplace_back();
        else parts.back() += ch;
    }
    return parts;
}

void setLine(Object& label, int i, const std::string& line) {
    Object* row = label.child(i);
    if (!row) return;
    if (Text* t = row->getComponentInChildren<Text>(true)) t->text = line;
}

}  // namespace

void RoomDetector::start() { label(); }

Object* RoomDetector::label() {
    // The label is built after the player; take it from the controller once everything is there.
    if (!roomName)
        if (rayCastSript* c = findController(engine())) roomName = c->panelState().roomName;
    return roomName.get();
}

void RoomDetector::onTriggerEnter(Collider& other) {
    // The player's own capsule and volume share this layer's contacts; they are no room.
    if (&other.object().root() == &object().root()) return;
    Object* room = other.object().parent();
    if (!room) return;
    Object* shown = label();
    if (!shown) return;
    const std::vector<std::string> parts = split(room->name(), ',');
    setLine(*shown, top_bar_layout::kRoomName, roomText(parts[0]));
    if (parts.size() > 1) setLine(*shown, top_bar_layout::kRoomSize, parts[1]);
}

void RoomDetector::describe(TypeBuilder<RoomDetector>& b) { b.field("roomName", &RoomDetector::roomName); }

}  // namespace rv::game
