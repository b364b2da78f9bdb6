/*
 * Binds the attach functions to one engine as the callbacks a house builder takes; the lambdas
 * hold a plain pointer to that engine, so it must outlive the hooks, and a dirty window gets its
 * wiping view after its task component.
 */
#include "scenes/hooks/house_hooks.h"

namespace rv::scenes {

HouseBuildHooks makeHouseHooks(Engine& engine) {
    HouseBuildHooks hooks;
    Engine* e = &engine;
    hooks.onItem = [e](Object& item, const house::WorkItem& data, const house::Room& room) {
        attachTaskObject(*e, item, data, room);
        if (data.kind == house::ItemKind::DirtyWindow) attachWindowView(*e, item, data);
    };
    hooks.onDoor = [e](Object& frame, Object& door, const house::Opening& data) { attachDoor(*e, frame, door, data); };
    hooks.onRoom = [e](Object& room, Object& volume, const house::Room& data) { attachRoom(*e, room, volume, data); };
    hooks.onFurniture = [e](Object& piece, const house::Furniture& data) { attachFurniture(*e, piece, data); };
    return hooks;
}

}  // namespace rv::scenes
