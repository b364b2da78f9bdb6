// Making each look ready to draw before it is first seen: its texture uploaded and the
// rasteriser's shader variants compiled for every pass it can be drawn in, by drawing one of its
// triangles into a single pixel the frame then paints over (ScenePass::draw).
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/scene_pass.h"

namespace rv {
namespace {

bool blended(const Material* m) { return m && (m->transparent() || m->color.a < 0.999f); }

}  // namespace

void ScenePass::prepare(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj, size_t start) {
    if (unprepared_.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (int pass = 0; pass < 2; ++pass) {
        const bool inBlend = pass == 1;
        if (inBlend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
        }
        for (size_t i = 0; i < unprepared_.size(); ++i) {
            const Item& it = unprepared_[i];
            if (inBlend != blended(it.key.material)) continue;
            bindMaterial(it.key.material, inBlend);
            drawRun(it.key, it.range, start + i, 1);
            if (!foldGlow_) continue;
            // And as the look target.
            bindMaterial(it.key.material, inBlend, true);
            if (inBlend) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
            drawRun(it.key, it.range, start + i, 1);
            if (inBlend) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glDepthMask(GL_TRUE);
    }
    // The glow pass: every look's glow under fog, a beacon's through everything always.
    std::vector<Item> glows, beacons;
    glows.swap(glowing_);
    beacons.swap(beaconing_);
    if (foldGlow_) beaconing_.push_back(unprepared_.front());
    else glowing_ = unprepared_;
    drawGlow(world, camera, viewProj, start);
    glows.swap(glowing_);
    beacons.swap(beaconing_);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    current_ = nullptr;
    boundMaterial_ = nullptr;
}

}  // namespace rv
