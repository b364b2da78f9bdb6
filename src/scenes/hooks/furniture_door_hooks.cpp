#include "scenes/hooks/house_hooks.h"

namespace rv::scenes {

void attachDoor(Engine&, Object&, Object&, const house::Opening&) {}
void attachRoom(Engine&, Object&, Object&, const house::Room&) {}
void attachFurniture(Engine&, Object&, const house::Furniture&) {}
void attachPlayerSensors(Engine&, const game::PlayerRig&) {}
void buildBucketTemplate(Engine&, game::rayCastSript&) {}

}  // namespace rv::scenes
