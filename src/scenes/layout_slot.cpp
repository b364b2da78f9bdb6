/*
 * Turns a child's expected index into a build-time check. The comparison is by address, so a
 * same-named sibling in that slot still fails, and a missing parent or an empty slot gets its own
 * wording in the error.
 */
#include "scenes/layout_slot.h"

#include <stdexcept>
#include <string>

#include "platform/scene/object.h"

namespace rv::scenes {

Object& atSlot(Object& child, int index) {
    Object* parent = child.parent();
    Object* there = parent ? parent->child(index) : nullptr;
    if (there != &child)
        throw std::logic_error("layout: " + (parent ? "'" + parent->name() + "'" : std::string("no parent")) +
                               " child " + std::to_string(index) + " is " +
                               (there ? "'" + there->name() + "'" : std::string("missing")) + ", not '" + child.name() +
                               "'");
    return child;
}

}  // namespace rv::scenes
