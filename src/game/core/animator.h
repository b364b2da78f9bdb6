#pragma once
// The mop's scrubbing: while enabled, the object sways in a small loop about the local pose it
// had when it was created (forward and back, a little sideways, with a slight tilt), the way a
// held mop scrubs a patch. Disabling it straightens the tilt but leaves the position where the
// loop stands; the caller brings it back to rest (the mop slides back by a tween). The mop work enables and disables
// it through getComponent<Animator>() and the component's enable flag.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace rv::game {

class Animator : public ComponentT<Animator> {
public:
    Animator() { setEnabled(false); }
    Animator(const Animator&) = default;

    float strokesPerSecond = 2.5f;
    glm::vec3 reach{0.03f, 0.015f, 0.09f};  // metres: sideways, up and down, forward and back
    float tiltDegrees = 8.f;                // the head rocks with each stroke
    // Added to the centre of the loop while it runs, so the strokes land on the patch in view
    // (set by the mop's effects each frame; cleared when the loop stops).
    glm::vec3 aim{0.f};
    glm::quat aimTurn{1.f, 0.f, 0.f, 0.f};  // and turned about its grip (in the parent's space)

    // The pose the loop is centred on.
    const glm::vec3& restPosition() const { return restPosition_; }
    const glm::quat& restRotation() const { return restRotation_; }

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<Animator>& b);

private:
    glm::vec3 restPosition_{0.f};
    glm::quat restRotation_{1.f, 0.f, 0.f, 0.f};
    float phase_ = 0.f;  // strokes done, fraction included
};

}  // namespace rv::game
