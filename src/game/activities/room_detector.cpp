#include "game/activities/room_detector.h"

#include <string>
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/top_bar_layout.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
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

Object* RoomDetector::roomOf(Collider& other) const {
    // The player's own capsule and volume share this layer's contacts; they are no room.
    if (&other.object().root() == &object().root()) return nullptr;
    return other.object().parent();
}

void RoomDetector::show(Object& room) {
    Object* shown = label();
    if (!shown || shown_.get() == &room) return;
    shown_ = room;
    const std::vector<std::string> parts = split(room.name(), ',');
    setLine(*shown, top_bar_layout::kRoomName, roomText(parts[0]));
    if (parts.size() > 1) setLine(*shown, top_bar_layout::kRoomSize, parts[1]);
}

void RoomDetector::onTriggerEnter(Collider& other) {
    Object* room = roomOf(other);
    if (!room) return;
    touching_.emplace_back(other);
    show(*room);
}

void RoomDetector::onTriggerExit(Collider& other) {
    std::erase_if(touching_, [&](const Ref<Collider>& c) { return !c || c.get() == &other; });
    update();
}

void RoomDetector::update() {
    // One volume: that room. Two (a doorway): the one under the player's middle, else the
    // one shown stays.
    if (touching_.size() == 1 && touching_.front()) {
        if (Object* room = roomOf(*touching_.front())) show(*room);
        return;
    }
    const glm::vec3 at = transform().position();
    // The latest entered first: a volume inside another names the smaller place.
    for (auto it = touching_.rbegin(); it != touching_.rend(); ++it) {
        const Ref<Collider>& c = *it;
        if (!c) continue;
        const Bounds b = c->bounds();
        if (at.x >= b.min().x && at.x <= b.max().x && at.z >= b.min().z && at.z <= b.max().z)
            if (Object* room = roomOf(*c)) return show(*room);
    }
}

void RoomDetector::describe(TypeBuilder<RoomDetector>& b) { b.field("roomName", &RoomDetector::roomName); }

}  // namespace rv::game
