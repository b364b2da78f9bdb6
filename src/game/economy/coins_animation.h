#pragma once
// A reward coin: pops up, flies to the coin counter and pays one coin when it arrives.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace rv::game {

class CoinsAnimation : public ComponentT<CoinsAnimation> {
public:
    glm::vec3 DestPoint{0.f};
    // Set by the daily gift, whose coins are paid (and saved) when it is opened: landing then
    // only moves the counter on by one.
    bool prepaid = false;

    void PopUpCoins(glm::vec3 pos);
    void MoveTowardPos();
    void AddCoin();

    static void describe(TypeBuilder<CoinsAnimation>& b);
};

}  // namespace rv::game
