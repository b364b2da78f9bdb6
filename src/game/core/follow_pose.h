#pragma once
// Keeps an object on a fixed pose relative to another one it is not parented to, such as the
// plaster blob riding on the trowel's blade: the trowel's children are its shop looks, which
// the shop switches wholesale, so the blob cannot live among them.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class FollowPose : public ComponentT<FollowPose> {
public:
    Ref<Object> target;
    glm::vec3 localOffset{0.f};                   // in the target's local space
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};  // relative to the target's rotation

    // Puts the object on its pose now.
    void snap();

    void onEnable() override { snap(); }
    void update() override { snap(); }

    static void describe(TypeBuilder<FollowPose>& b);
};

}  // namespace rv::game
