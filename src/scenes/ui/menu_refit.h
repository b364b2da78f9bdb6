#pragma once
// Keeps the main menu's sliding parts in step with the window: their entrance tweens head for
// a screen position taken when they start, so a window that changes shape meanwhile (the
// desktop resizing it as it opens) would leave them where the old layout wanted them. When the
// screen changes while one is still on its way, it goes straight to its place in the new layout.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace rv::scenes {

class EntranceRefit : public ComponentT<EntranceRefit> {
public:
    std::vector<Ref<Object>> movers;  // each slides to the place of the same index
    std::vector<Ref<Object>> places;

    void onEnable() override;
    void update() override;

private:
    glm::vec2 screen_{0.f};
};

}  // namespace rv::scenes
