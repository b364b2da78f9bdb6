#pragma once
// Null-safe steps on scene references: a reference the scene did not set is skipped.
#include "platform/core/ref.h"
#include "platform/scene/object.h"

namespace rv::game {

inline void setActive(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

inline bool isActive(const Ref<Object>& o) { return o && o->activeSelf(); }

inline void setChildActive(const Ref<Object>& o, int index, bool on) {
    if (Object* p = o.get())
        if (Object* c = p->child(index)) c->setActive(on);
}

}  // namespace rv::game
