#pragma once
// The work item a test acts on: the nth active object with the tag inside the house in play,
// counted in the engine's visiting order (null when there are fewer).
#include <string>

#include "platform/scene/engine.h"

namespace rv::testing {

inline Object* item(Engine& engine, const Object& house, const std::string& tag, int nth = 0) {
    Object* found = nullptr;
    engine.visit([&](Object& o) {
        if (!o.activeInHierarchy() || found) return false;
        if (o.compareTag(tag) && o.isChildOf(house) && nth-- == 0) found = &o;
        return true;
    });
    return found;
}

}  // namespace rv::testing
