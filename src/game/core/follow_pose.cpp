/*
 * Recomputes the object's world pose from its target on enabling and on each update, and leaves
 * the object where it is while the target is null.
 */
#include "game/core/follow_pose.h"

#include "platform/scene/object.h"

namespace rv::game {

void FollowPose::snap() {
    const Object* t = target.get();
    if (!t) return;
    // localRotation stands on the right of the product, so it turns about the target's own axes.
    transform().setPositionAndRotation(t->transform().transformPoint(localOffset),
                                       t->transform().rotation() * localRotation);
}

void FollowPose::describe(TypeBuilder<FollowPose>& b) {
    b.field("target", &FollowPose::target);
    b.field("localOffset", &FollowPose::localOffset);
    b.op("snap", &FollowPose::snap);
}

}  // namespace rv::game
