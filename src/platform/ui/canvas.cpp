/*
 * Works out how a reference layout scales to the window, finds the canvas around a nested one, and
 * tells the UI system when a canvas goes live or away.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_system.h"

namespace rv {

Canvas* Canvas::parentCanvas() const {
    // Starts at the parent, so a canvas never finds itself.
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

float CanvasScaler::scaleFactorFor(glm::vec2 screen) const {
    if (mode == Mode::ConstantPixelSize || referenceHeight <= 0 || referenceWidth <= 0) return 1.f;
    if (mode == Mode::ScaleWithScreenHeight) return screen.y / referenceHeight;
    // Portrait: the 4:3 band across the width is what gets laid out.
    const float height = screen.y > screen.x ? screen.x / kLetterboxAspect : screen.y;
    // A 1440 x 1080 window against 1920 x 1080 gives min(0.75, 1) = 0.75, hence a canvas of 1920 x
    // 1440 units.
    return std::min(screen.x / referenceWidth, height / referenceHeight);
}

glm::vec2 CanvasScaler::canvasSizeFor(glm::vec2 screen) const {
    const float scale = scaleFactorFor(screen);
    // Written as a negation so that NaN fails too; a window of zero size gives scale 0 and must
    // not be divided by.
    if (!(scale > 0) || !std::isfinite(scale)) return screen;
    glm::vec2 size = screen / scale;
    if (mode == Mode::Expand && screen.y > screen.x) size.y = size.x / kLetterboxAspect;
    return size;
}

void Canvas::onEnable() {
    if (auto* ui = engine().find<UiSystem>()) ui->canvasLive(*this, true);
}

void Canvas::onDisable() {
    if (auto* ui = engine().find<UiSystem>()) ui->canvasLive(*this, false);
}

}  // namespace rv
