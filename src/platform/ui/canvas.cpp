#include "platform/ui/canvas.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_system.h"

namespace rv {

Canvas* Canvas::parentCanvas() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::onEnable() {
    if (auto* ui = engine().find<UiSystem>()) ui->canvasLive(*this, true);
}

void Canvas::onDisable() {
    if (auto* ui = engine().find<UiSystem>()) ui->canvasLive(*this, false);
}

}  // namespace rv
