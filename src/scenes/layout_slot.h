#pragma once
// The builders place the children the game's code reads by index (the named indices in the
// game's *_layout.h headers) and check each one here, so that a builder whose order no longer
// matches fails when the scene is built, by name, instead of breaking the readers silently.
namespace rv {
class Object;
}

namespace rv::scenes {

// Throws std::logic_error unless `child` is child `index` of its parent; returns `child`.
Object& atSlot(Object& child, int index);

}  // namespace rv::scenes
