/*
 * Shuts an open door some time after an exit from the doorway, and colours furniture copies that
 * touch the volume. An exit by anything but a bucket sets CloseFlag and schedules CloseDoor. An
 * entry only clears the flag: the pending call still runs, but finds the flag down and returns.
 * CloseDoor swings the leaf, and ToggleName flips its state digit once the swing is done.
 */
#include "game/activities/door_script.h"

#include <algorithm>

#include "game/activities/house_layout.h"
#include "game/activities/moveable_script.h"
#include "game/core/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace rv::game {
namespace {

constexpr float kCloseDelay = 2.f;
constexpr float kCloseTime = 0.25f;

// A bucket is no one passing through: one standing in the swing, settling or pushed about
// by the leaf, would put off the close for good. The closing leaf pushes it aside.
bool passesThrough(const Collider& other) { return !other.object().compareTag(tags::kBucket); }

void markCopy(const Collider& other, const glm::vec4& colour) {
    if (other.object().compareTag(tags::kMoveable) && moveableScript::copyBehind(other))
        moveableScript::tint(other.object(), colour);
}

}  // namespace

std::string DoorScript::toggledName(const std::string& name) {
    if (name.empty()) return name;
    std::string out = name;
    if (name.back() == '0') std::replace(out.begin(), out.end(), '0', '1');
    else if (name.back() == '1') std::replace(out.begin(), out.end(), '1', '0');
    return out;
}

void DoorScript::onTriggerEnter(Collider& other) {
    if (!passesThrough(other)) return;
    CloseFlag = false;
    markCopy(other, moveableScript::kOccupied);
}

// Repeating the mark matters when a copy overlaps several things: leaving one of them paints it
// green, and this paints it red again while it is still in the doorway.
void DoorScript::onTriggerStay(Collider& other) { markCopy(other, moveableScript::kOccupied); }

void DoorScript::onTriggerExit(Collider& other) {
    if (!passesThrough(other)) return;
    CloseFlag = true;
    invoke(opName<&DoorScript::CloseDoor>(), kCloseDelay);
    markCopy(other, moveableScript::kFree);
}

void DoorScript::CloseDoor() {
    Object* door = object().child(house_layout::kDoorLeaf);
    if (!door || door->name().find('1') == std::string::npos || !CloseFlag) return;
    // The name changes only when the tween completes, so for these 0.25 seconds the door still
    // reads as open to code that goes by its name.
    tween::rotateTo(
        *door, tween::args("y", 0.f, "islocal", true, "time", kCloseTime, "easetype", "linear", "oncomplete",
                           opName<&DoorScript::ToggleName>(), "oncompletetarget", object(), "oncompleteparams", door));
}

void DoorScript::ToggleName(Ref<Object> door) {
    if (Object* d = door.get()) d->setName(toggledName(d->name()));  // the door may be gone by now
}

void DoorScript::describe(TypeBuilder<DoorScript>& b) {
    b.op("CloseDoor", &DoorScript::CloseDoor);
    b.op("ToggleName", &DoorScript::ToggleName);
    b.field("CloseFlag", &DoorScript::CloseFlag);
}

}  // namespace rv::game
