#pragma once
// How often the house ads stand-in fills a card the player did not ask for. The requests stay
// as the game makes them (every 90 s, on resume, on the main menu ...); what comes up is:
// at most one interstitial card per 3 minutes of play, none in the tutorial or in a player's
// first 5 minutes, none within 5 s of a finished item or over a reward card, and an app-open
// card only after 30 minutes away. It sits beside the play controller.
#include "platform/scene/component.h"
#include "platform/services/ads.h"

namespace rv::game {

inline constexpr double kHouseAdEvery = 180.0;          // seconds of play between two cards
inline constexpr double kHouseAdNewPlayer = 300.0;      // a new player's first seconds of play
inline constexpr double kHouseAdAfterCompletion = 5.0;  // game seconds after a finished item
inline constexpr double kHouseAdAppOpenAway = 1800.0;   // seconds away before an app-open card

struct HouseAdMoment {
    double playedSeconds = 0.0;    // the player's play so far (counted up to the new-player limit)
    double sinceLastCard = 1e9;    // play seconds since the last card that came up by itself
    double sinceCompletion = 1e9;  // game seconds since the last finished item
    double awaySeconds = 0.0;      // how long the game was away before this return
    bool tutorial = false;
    bool rewardCardUp = false;
    bool away = false;  // the game is in the background: nobody would see the card
};

bool houseAdMayFill(AdKind kind, const HouseAdMoment& m);

class HouseAdPacing : public ComponentT<HouseAdPacing>, public AdFillPolicy {
public:
    HouseAdPacing() = default;
    // A copy registers and subscribes on its own activation.
    HouseAdPacing(const HouseAdPacing& o) : ComponentT(o) {}

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    bool mayFill(AdKind kind) override;
    void filled(AdKind kind) override;
    HouseAdMoment moment() const;

    static void describe(TypeBuilder<HouseAdPacing>& b);

private:
    bool inPlay() const;

    SubscriptionHandle subscription_ = 0;
    double sessionPlay_ = 0.0;          // play seconds in this scene
    double lastCard_ = -kHouseAdEvery;  // sessionPlay_ when the last card came up
    double lastCompletion_ = -1e9;
    int lastTaskDone_ = 0;
    double storedPlay_ = 0.0;  // "NewPlayerSeconds"
    bool wasInPlay_ = false;
    bool background_ = false;
    double backgroundAt_ = 0.0, awaySeconds_ = 0.0;
};

}  // namespace rv::game
