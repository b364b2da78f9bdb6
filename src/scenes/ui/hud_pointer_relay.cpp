/*
 * Pointer events are forwarded to Press and Release, which pass the stored operation name and
 * argument to the target.
 */
#include "scenes/ui/hud_pointer_relay.h"

namespace rv::scenes {

void PointerRelay::onPointerDown(const PointerEvent&) { Press(); }

void PointerRelay::onPointerUp(const PointerEvent&) { Release(); }

void PointerRelay::Press() {
    // A null target or an empty name makes this half do nothing.
    if (target && !downOperation.empty()) target->call(downOperation, downArgument);
}

void PointerRelay::Release() {
    // The turn buttons call RotateCompleted here, with upArgument left as constructed.
    if (target && !upOperation.empty()) target->call(upOperation, upArgument);
}

void PointerRelay::describe(TypeBuilder<PointerRelay>& b) {
    b.field("target", &PointerRelay::target);
    b.field("downOperation", &PointerRelay::downOperation);
    b.field("upOperation", &PointerRelay::upOperation);
    b.op("Press", &PointerRelay::Press);
    b.op("Release", &PointerRelay::Release);
}

}  // namespace rv::scenes
