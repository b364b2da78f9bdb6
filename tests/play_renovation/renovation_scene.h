#pragma once
// The real play scene with the own house in play (started as the menu's play does), the rate
// prompt out of the way. Tests drive it with scenario text (approach, aim, tap, drag) and look
// at the controller and the house.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "support/house_item.h"
#include "support/play_session.h"

#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace rv::testing {

class RenovationScene {
public:
    explicit RenovationScene(const std::function<void(PrefsStore&)>& prepare = {})
        : s(1, [prepare](PrefsStore& p) {
              p.setInt(game::pref::kRated, 1);
              if (prepare) prepare(p);
          }) {
        c = s.controller();
        if (!c) throw std::runtime_error("no controller");
        c->play();
        s.seconds(1.5f);
        house = c->mailState().currHouse.get();
        if (!house) throw std::runtime_error("no house in play");
    }

    Object* item(const std::string& tag, int nth = 0) { return testing::item(s.engine(), *house, tag, nth); }

    // Scenario text that must run through.
    void run(const std::string& text) {
        auto outcome = s.run(text);
        ASSERT_EQ(outcome.status, 0) << s.lastOutput();
    }

    // Takes a tool with the tool bar, as a player does (unfold, then pick).
    void take(const char* op) { run(std::string("call ") + op + "\nframes 1\ncall " + op + "\nframes 1\n"); }

    // Puts the player's body `d` metres (level distance) from the object's origin, on the side
    // where the player stands now, and aims at the object.
    void standFrom(Object& o, float d) {
        const glm::vec3 at = o.transform().position(), me = body()->transform().position();
        glm::vec3 dir(me.x - at.x, 0.f, me.z - at.z);
        dir /= std::max(1e-4f, std::sqrt(dir.x * dir.x + dir.z * dir.z));
        const glm::vec3 to = at + dir * d;
        run("teleport " + std::to_string(to.x) + " " + std::to_string(me.y) + " " + std::to_string(to.z) +
            "\naim name:\"" + o.name() + "\"\nframes 2");
    }

    std::string prompt() const { return c->lookState().text ? c->lookState().text->text : ""; }
    Object* body() const { return c->object().parent()->parent(); }

    PlaySession s;
    game::rayCastSript* c = nullptr;
    Object* house = nullptr;
};

}  // namespace rv::testing
