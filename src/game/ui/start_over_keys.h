#pragma once
// What a fresh start (the restart after the last house, "START OVER" on the tablet) keeps:
// the coins, what the player bought and chose in the shop, the settings, the answer to the
// rate prompt, the daily gift's record and the awards. Everything else in the store (the
// houses' jobs and progress, the e-mails, the tutorial, the starting grant's marker) starts
// over.
#include <string_view>

namespace rv::game {

bool keptOnStartOver(std::string_view key);

}  // namespace rv::game
