#pragma once
// The start the house tests share: a player who has done the tutorial and rated the game, in
// play in one of the houses.
#include <gtest/gtest.h>

#include <string>

#include "game/core/pref_keys.h"
#include "game/mail/mail_state.h"
#include "support/play_session.h"

namespace rv::testing {

inline void tutorialDoneAndRated(PrefsStore& p) {
    p.setInt(game::pref::kTutorial, 1);
    p.setInt(game::pref::kRated, 1);
}

// Starts play and moves to house `house` (0 is the own house), then lets it settle.
inline ::testing::AssertionResult enterHouse(PlaySession& s, int house, float settleSeconds) {
    game::rayCastSript* c = s.controller();
    if (!c) return ::testing::AssertionFailure() << "no controller";
    if (s.run("call Tutorial\nwait 1.2\n").status != 0) return ::testing::AssertionFailure() << s.lastOutput();
    if (house > 0) {
        c->ChangeHouse(c->mailState().houses[static_cast<size_t>(house)]);
        s.seconds(settleSeconds);
    }
    if (c->mailState().HouseName != "House " + std::to_string(house + 1))
        return ::testing::AssertionFailure() << "in \"" << c->mailState().HouseName << "\"";
    return ::testing::AssertionSuccess();
}

}  // namespace rv::testing
