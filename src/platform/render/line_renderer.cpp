/*
 * Converts line points to world space and keeps the renderer in its world's list while enabled.
 */
#include "platform/render/line_renderer.h"

#include "platform/scene/engine.h"

namespace rv {

// The caller keeps i within 0 to positionCount() - 1.
glm::vec3 LineRenderer::worldPoint(int i) const {
    const glm::vec3 p = points[static_cast<size_t>(i)];
    return useWorldSpace ? p : transform().transformPoint(p);
}

void LineRenderer::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->lineRenderers().add(this, slot_);
}

void LineRenderer::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->lineRenderers().remove(slot_);
}

}  // namespace rv
