#pragma once
// The start scene's only behaviour: a moment after it shows, the play scene loads.
#include "platform/scene/component.h"

namespace rv::game {

class HomeScene : public ComponentT<HomeScene> {
public:
    void start() override;
    void LoadScene();

    static void describe(TypeBuilder<HomeScene>& b);
};

}  // namespace rv::game
