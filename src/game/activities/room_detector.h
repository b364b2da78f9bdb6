#pragma once
// Rides with the player and shows the room the player walks into on the room label: the room
// object's name holds its display name and its size, separated by a comma.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class RoomDetector : public ComponentT<RoomDetector> {
public:
    Ref<Object> roomName;  // the label; children 0 and 1 carry its two texts

    void start() override;
    void onTriggerEnter(Collider& other) override;

    static void describe(TypeBuilder<RoomDetector>& b);

private:
    Object* label();
};

}  // namespace rv::game
