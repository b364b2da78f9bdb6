#pragma once
// What the reveal and map tests share: a game in one of the houses, standing in a room by the
// plan, and a room's work finished through the activities' own last steps.
#include <filesystem>
#include <string>

#include "../play_houses/house_visit.h"
#include "game/core/play_parts.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_map.h"
#include "game/reveal/house_plan.h"
#include "game/reveal/room_progress.h"
#include "game/reveal/room_reveal.h"
#include "game/tasks/task_kinds.h"
#include "support/play_session.h"

namespace rv::testing {

inline game::HousePlan* housePlan(PlaySession& s) {
    const auto c = s.parts();
    return c && c->mailState().currHouse ? c->mailState().currHouse->getComponent<game::HousePlan>() : nullptr;
}

inline game::RoomReveal& reveal(PlaySession& s) { return *game::RoomReveal::of(s.engine()); }
inline game::HouseMap& houseMap(PlaySession& s) { return *s.engine().findObjectOfType<game::HouseMap>(); }

inline Object* roomObject(PlaySession& s, const std::string& name) {
    Object* house = s.parts()->mailState().currHouse.get();
    for (int i = 0; house && i < house->childCount(); ++i)
        if (house->child(i)->name() == name) return house->child(i);
    return nullptr;
}

// Puts the player in the middle of the room and lets a frame or two pass.
inline void standIn(PlaySession& s, int room) {
    const game::PlanRoom& r = housePlan(s)->rooms[static_cast<size_t>(room)];
    const glm::vec2 c = r.centre();
    s.run("teleport " + std::to_string(c.x) + " 0.95 " + std::to_string(c.y) + "\nframes 8\n");
}

// Finishes `count` open items of the room (all when negative) as each activity's last step does
// (reveal_steps.cpp).
int finishItems(PlaySession& s, const std::string& room, int count = -1);

}  // namespace rv::testing
