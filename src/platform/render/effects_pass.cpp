/*
 * Turns particles and line segments into camera-facing quads in world space, collects them in
 * vertices_ and draws them in two blended passes: plain alpha first, lines included, then additive
 * particles. draw() and prepare() both fill the list through quad() and empty it through flush(),
 * which expects the program and stream_ to be bound already. init() has to succeed before either
 * is called. Both end with depth writes and culling on and the alpha blend function set, the state
 * later drawing starts from.
 */
#include "platform/render/effects_pass.h"

#include <cstddef>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/shaders.h"
#include "platform/render/vertex_layout.h"
#include "platform/scene/engine.h"

namespace rv {

bool EffectsPass::init(std::string& error) {
    static const VertexLayout layout(sizeof(Vertex), {{"aPosition", 0, 3, offsetof(Vertex, x)},
                                                      {"aUv", 1, 2, offsetof(Vertex, u)},
                                                      {"aColor", 2, 4, offsetof(Vertex, r)}});
    const std::string vertex = vertexSource({&layout}, shaders::kEffectVertex);
    if (!program_.build(vertex.c_str(), shaders::kEffectFragment, error)) return false;
    viewProjU_ = program_.uniform("uViewProj");
    stream_.init(layout);
    return true;
}

// With disc the uv runs from 0 to 1 across the quad; without it every corner gets (0.5, 0.5), so
// the fragment shader sees one constant point over the whole quad, as lines need.
void EffectsPass::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& col, bool disc) {
    // a bottom left, b top left, c top right, d bottom right.
    auto v = [&](const glm::vec3& p, float u, float w) {
        vertices_.push_back({p.x, p.y, p.z, disc ? u : 0.5f, disc ? w : 0.5f, col.r, col.g, col.b, col.a});
    };
    // Two triangles, a b c and a c d, written as six vertices because there is no index buffer.
    // Both callers turn culling off, so the winding does not matter.
    v(a, 0, 0);
    v(b, 0, 1);
    v(c, 1, 1);
    v(a, 0, 0);
    v(c, 1, 1);
    v(d, 1, 0);
}

// Draws the collected quads in one call and empties the list, so the next pass starts from
// nothing. An empty list makes no GL call and counts as 0.
int EffectsPass::flush(bool additive) {
    if (vertices_.empty()) return 0;
    stream_.upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    return 1;
}

void EffectsPass::prepare() {
    if (prepared_) return;
    prepared_ = true;
    program_.use();
    const glm::mat4 screen(1.f);  // the quad in clip space, over the whole screen
    glUniformMatrix4fv(viewProjU_, 1, GL_FALSE, glm::value_ptr(screen));
    stream_.bind();
    // The quads cover all of clip space; the scissor holds their effect to a single pixel.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const glm::vec4 clear(0.f);
    for (const bool additive : {false, true}) {
        quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, clear, true);
        flush(additive);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

int EffectsPass::draw(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj) {
    const auto& systems = world.particleSystems();
    const auto& lines = world.lineRenderers();
    if (systems.empty() && lines.empty()) return 0;
    const Transform& ct = camera.transform();
    const glm::vec3 right = ct.right(), up = ct.up(), eye = ct.position();
    const int mask = camera.cullingMask;

    program_.use();
    glUniformMatrix4fv(viewProjU_, 1, GL_FALSE, glm::value_ptr(viewProj));
    stream_.bind();
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    int calls = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const bool additive = pass == 1;
        for (size_t i = 0; i < systems.size(); ++i) {
            const ParticleSystem& ps = *systems[i];
            // The layer picks one bit of the mask: layer 3 is drawn when bit 3 (value 8) is set.
            if (ps.additive != additive || !((mask >> ps.object().layer()) & 1)) continue;
            for (const auto& p : ps.particles()) {
                // Share of the life used up, with a zero life treated as finished rather than
                // divided by. At age 1 of 2, sizes 0.2 to 0.6 give 0.4, so half is 0.2.
                const float t = p.life > 0 ? p.age / p.life : 1.f;
                const float half = 0.5f * (ps.startSize + (ps.endSize - ps.startSize) * t);
                const glm::vec4 col = ps.startColor + (ps.endColor - ps.startColor) * t;
                const glm::vec3 r = right * half, u = up * half;
                quad(p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u, col, true);
            }
        }
        if (!additive)
            for (size_t i = 0; i < lines.size(); ++i) {
                const LineRenderer& lr = *lines[i];
                const int n = lr.positionCount();
                if (n < 2 || !((mask >> lr.object().layer()) & 1)) continue;
                // Four points make three segments, or four when looped: the last then runs from
                // point 3 to (3 + 1) % 4 = 0.
                const int segments = lr.loop ? n : n - 1;
                for (int s = 0; s < segments; ++s) {
                    const glm::vec3 a = lr.worldPoint(s), b = lr.worldPoint((s + 1) % n);
                    // The cross product is at right angles to both the segment and the line to the
                    // eye, which turns the ribbon's flat side to the camera. It vanishes when the
                    // segment has no length or points straight at the eye; such a segment is
                    // skipped, as there is no direction to widen it in.
                    glm::vec3 side = glm::cross(b - a, eye - a);
                    const float len = glm::length(side);
                    if (len < 1e-8f) continue;
                    side *= 0.5f * lr.width / len;
                    quad(a - side, b - side, b + side, a + side, lr.color, false);
                }
            }
        calls += flush(additive);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    return calls;
}

}  // namespace rv
