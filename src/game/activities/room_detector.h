#pragma once
// Rides with the player and shows the room the player walks into on the room label: the room
// object's name holds its display name and its size, separated by a comma. In a doorway it
// touches two rooms' volumes at once; the label then follows the one the player's middle stands
// in, so a step into a doorway and back leaves the label on the room the player is in.
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class RoomDetector : public ComponentT<RoomDetector> {
public:
    Ref<Object> roomName;  // the label; children 0 and 1 carry its two texts

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    static void describe(TypeBuilder<RoomDetector>& b);

private:
    Object* label();
    void show(Object& room);
    Object* roomOf(Collider& other) const;

    std::vector<Ref<Collider>> touching_;  // the room volumes the detector touches
    Ref<Object> shown_;                    // the room on the label
};

}  // namespace rv::game
