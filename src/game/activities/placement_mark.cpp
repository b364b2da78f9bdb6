/*
 * Marks the piece being moved with a floating sign and, where its place is taken, with stripes.
 * update() reads the current copy and its script, restyles it only when the copy or its taken
 * state changes, then moves the sign to the copy's top on the screen. When the copy, its script or
 * the camera is missing, hide() puts the sign away and forgets the copy, so the next good frame
 * styles it afresh.
 */
#include "game/activities/placement_mark.h"

#include <algorithm>

#include "game/activities/moveable_script.h"
#include "game/core/global_values.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rv::game {
namespace {

// The slot that keeps a material's own main texture while the stripes stand in for it.
constexpr const char* kPlainSlot = "_PlainMainTex";

bool boundsOf(Object& copy, Aabb& out) {
    bool any = false;
    for (MeshRenderer* r : copy.getComponentsInChildren<MeshRenderer>()) {
        const Aabb b = r->bounds();
        // The first box replaces out, so whatever the caller passed in never widens the union;
        // with no renderer out stays untouched.
        out = any ? Aabb{glm::min(out.min, b.min), glm::max(out.max, b.max)} : b;
        any = true;
    }
    return any;
}

}  // namespace

void PlacementMark::describe(TypeBuilder<PlacementMark>& b) { b.field("sign", &PlacementMark::sign); }

void PlacementMark::setHatched(Object& copy, const std::shared_ptr<Texture2D>& hatch, bool on) {
    if (!hatch) return;
    for (MeshRenderer* part : copy.getComponentsInChildren<MeshRenderer>(true))
        for (const std::shared_ptr<Material>& m : part->materials()) {
            if (!m) continue;
            // A material without a main texture saves null in the slot, so the stripes themselves
            // are checked too. A material met twice is skipped, which keeps its saved texture from
            // being overwritten with the stripes.
            const bool hatched = m->hasTexture(kPlainSlot) || m->mainTexture() == hatch;
            if (on && !hatched) {
                m->setTexture(kPlainSlot, m->mainTexture());
                m->setMainTexture(hatch);
                m->textureScale = glm::vec2(kHatchTiles);
            } else if (!on && hatched) {
                m->setMainTexture(m->texture(kPlainSlot));
                m->setTexture(kPlainSlot, nullptr);
                m->textureScale = glm::vec2(1.f);
            }
        }
}

void PlacementMark::hide() {
    if (Image* s = sign.get(); s && s->object().activeSelf()) s->object().setActive(false);
    shownFor_ = nullptr;
}

void PlacementMark::onDisable() { hide(); }

void PlacementMark::update() {
    Object* copy = GlobalValues::cloneobject.get();
    Image* s = sign.get();
    const auto* script = copy ? copy->getComponent<moveableScript>() : nullptr;
    const Camera* cam = Camera::main(engine());
    Aabb box;
    // boundsOf comes last because it needs the copy that the first test has found.
    if (!copy || !copy->activeInHierarchy() || !s || !script || !script->material || !cam || !boundsOf(*copy, box))
        return hide();

    const bool taken = moveableScript::showsSignal(script->material.get(), moveableScript::kOccupied);
    if (shownFor_.get() != copy || taken != taken_) {
        setHatched(*copy, hatch, taken);
        s->sprite = taken ? takenSign : freeSign;
        taken_ = taken;
        shownFor_ = copy;
    }

    // A box from x 1 to 3 and z 0 to 2 with its top at y 1 gives (2, 1.3, 1).
    const glm::vec3 top((box.min.x + box.max.x) * 0.5f, box.max.y + kLift, (box.min.z + box.max.z) * 0.5f);
    const glm::vec3 at = cam->worldToScreenPoint(top);
    const bool inFront = at.z > 0.f;
    if (s->object().activeSelf() != inFront) s->object().setActive(inFront);
    if (!inFront) return;
    // Screen pixels into the units of the canvas the sign lies on.
    auto* rt = s->object().getComponent<RectTransform>();
    Object* root = s->object().parent();
    const auto* canvas = root ? root->getComponentInParent<Canvas>() : nullptr;
    const auto* rootRect = root ? root->getComponent<RectTransform>() : nullptr;
    if (!rt || !canvas || !rootRect) return;
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    rt->setAnchors(glm::vec2(0.f), glm::vec2(0.f));
    // With both anchors at the parent's lower left corner, pixel 500, a parent starting at 100 and
    // a scale of 2 give 200.
    rt->setAnchoredPosition((glm::vec2(at) - rootRect->screenRect().min) / scale);
}

}  // namespace rv::game
