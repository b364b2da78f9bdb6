#pragma once
// The volume around a doorway, on the door frame. An open door closes by itself two seconds
// after the last thing has left the volume, unless something has come in since. Furniture
// copies standing in the doorway are marked as occupied.
//
// The frame's first child is the door (tag "Door"); its name ends in "0" while the door is
// closed and in "1" while it is open.
#include <string>

#include "platform/scene/component.h"

namespace rv::game {

class DoorScript : public ComponentT<DoorScript> {
public:
    bool CloseFlag = false;  // the last contact was an exit

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // The state digit flipped: a last "0" turns every "0" of the name into "1", a last "1"
    // every "1" into "0"; any other ending leaves the name alone.
    static std::string toggledName(const std::string& name);

    static void describe(TypeBuilder<DoorScript>& b);

private:
    void CloseDoor();
    void ToggleName(Ref<Object> door);
};

}  // namespace rv::game
