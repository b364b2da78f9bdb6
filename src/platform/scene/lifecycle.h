#pragma once
// Activation and deactivation of objects and components: the order of the moments.
#include "platform/scene/fwd.h"

namespace rv {

class Lifecycle {
public:
    // o has just become active in the hierarchy: creation moments of components not yet
    // created, then activation moments, then the same for its active children in order.
    static void becameActive(Object& o);
    // o has just stopped being active in the hierarchy: deactivation moments of its live
    // components and its children's, and its routines stop.
    static void becameInactive(Object& o);
    static void enableComponent(Component& c);
    static void disableComponent(Component& c);
    static void awakeComponent(Component& c);
};

}  // namespace rv
