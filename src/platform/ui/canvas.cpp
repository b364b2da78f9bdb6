#include "platform/ui/canvas.h"

#include "platform/scene/object.h"

namespace rv {

Canvas* Canvas::parentCanvas() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace rv
