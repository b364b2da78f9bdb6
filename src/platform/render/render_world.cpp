/*
 * Publishes the world on the engine and answers the renderer's questions from its member lists:
 * which camera and light lead, in what order cameras draw, and in which part of the screen.
 * Construction scans the scene once for components already live; after that the queries read the
 * lists and never search the scene.
 */
#include "platform/render/render_world.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/visibility.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace rv {

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {
    engine_.provide<RenderWorld>(this);
    adoptExisting();
}

RenderWorld::~RenderWorld() {
    // Another world may have been provided since, and that one must stay registered.
    if (engine_.find<RenderWorld>() == this) engine_.provide<RenderWorld>(nullptr);
}

RenderWorld* RenderWorld::of(const Engine& engine) { return engine.find<RenderWorld>(); }

// A tagged camera wins at once; otherwise the first in list order, which a removal can change,
// since the last member fills the gap.
Camera* RenderWorld::mainCamera() const {
    Camera* first = nullptr;
    for (size_t i = 0; i < cameras_.size(); ++i) {
        Camera* c = cameras_[i];
        if (c->object().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

// The strict comparison leaves equal depths in list order: A, B, C draw so, but once A is removed
// the list reads C, B.
void RenderWorld::camerasInOrder(std::vector<Camera*>& out) const {
    out.clear();
    for (size_t i = 0; i < cameras_.size(); ++i) out.push_back(cameras_[i]);
    // Few cameras: an insertion sort keeps equal depths in order and needs no buffer.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j) std::swap(out[j - 1], out[j]);
}

glm::ivec4 RenderWorld::viewRectFor(glm::ivec2 screen) {
    const glm::ivec2 s = glm::max(screen, glm::ivec2(1));
    if (s.y <= s.x) return {0, 0, s.x, s.y};
    // With an aspect of 16:9, say, 1080x1920 gives a band 608 high starting at y = 656. The clamp
    // keeps it at least one pixel high and within the screen.
    const int h =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(s.x) / CanvasScaler::kLetterboxAspect)), 1, s.y);
    return {0, (s.y - h) / 2, s.x, h};
}

void RenderWorld::setHighlight(Object* o) { highlight_ = o; }

Object* RenderWorld::highlight() const {
    // The reference is kept while the object is inactive, so the highlight returns when it is
    // activated again.
    Object* o = highlight_.get();
    return o && o->activeInHierarchy() ? o : nullptr;
}

void RenderWorld::setBeacon(Object* o) { beacon_ = o; }

Object* RenderWorld::beacon() const {
    Object* o = beacon_.get();
    return o && o->activeInHierarchy() ? o : nullptr;
}

Light* RenderWorld::mainLight() const { return lights_.empty() ? nullptr : lights_[0]; }

void RenderWorld::adoptExisting() {
    engine_.visit([&](Object& o) {
        // Nothing under an inactive object is active in the hierarchy, so no component there could
        // qualify.
        if (!o.activeInHierarchy()) return false;
        for (auto* c : o.getComponents<Camera>())
            if (c->isActiveAndEnabled()) cameras_.add(c, c->slot_);
        for (auto* c : o.getComponents<Light>())
            if (c->isActiveAndEnabled()) lights_.add(c, c->slot_);
        for (auto* c : o.getComponents<MeshRenderer>())
            if (c->isActiveAndEnabled()) meshes_.add(c, c->slot_);
        for (auto* c : o.getComponents<ParticleSystem>())
            if (c->isActiveAndEnabled()) particles_.add(c, c->slot_);
        for (auto* c : o.getComponents<LineRenderer>())
            if (c->isActiveAndEnabled()) lines_.add(c, c->slot_);
        for (auto* c : o.getComponents<RenderCell>())
            if (c->isActiveAndEnabled()) cells_.add(c, c->slot_);
        for (auto* c : o.getComponents<RenderPortal>())
            if (c->isActiveAndEnabled()) portals_.add(c, c->slot_);
        return true;
    });
}

}  // namespace rv
