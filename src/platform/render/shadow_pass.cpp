#include "platform/render/shadow_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/shaders.h"
#include "platform/scene/engine.h"

namespace rv {
namespace {

constexpr float kFloorOfArea = -1.f, kTopOfArea = 9.f;  // what can cast, in height

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

bool opaque(const Material* m) { return m && !m->transparent() && m->color.a >= 0.999f; }

#ifdef __EMSCRIPTEN__
// OpenGL ES 3.0 has no border colour: the map's edge is clamped to instead, and the casters are
// drawn inside a one-texel frame left at the far depth, so beyond the map nothing is shadowed
// all the same. Its 24-bit depth is uploaded as unsigned integers.
constexpr bool kFramedMap = true;
using DepthTexel = std::uint32_t;
constexpr DepthTexel kFarDepth = 0xffffffffu;
constexpr GLenum kDepthType = GL_UNSIGNED_INT;
#else
constexpr bool kFramedMap = false;
using DepthTexel = float;
constexpr DepthTexel kFarDepth = 1.f;
constexpr GLenum kDepthType = GL_FLOAT;
#endif

GlTexture depthTexture(int size, const DepthTexel* pixels) {
    GlTexture t;
    glBindTexture(GL_TEXTURE_2D, t.create());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, kDepthType, pixels);
    // Filtered comparison: each look-up blends four texels' answers, which softens the edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
#ifdef __EMSCRIPTEN__
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[] = {1.f, 1.f, 1.f, 1.f};  // beyond the map nothing is shadowed
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
#endif
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return t;
}

}  // namespace

bool ShadowPass::init(std::string& error) {
    const std::string vertex = vertexSource({&meshVertexLayout(), &meshInstanceLayout()}, shaders::kShadowVertex);
    if (!program_.build(vertex.c_str(), shaders::kShadowFragment, error)) return false;
    viewProjU_ = program_.uniform("uViewProj");
    const DepthTexel far = kFarDepth;
    unlit_ = depthTexture(1, &far);
    instances_.create();
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

bool ShadowPass::makeMap(Map& map) const {
    map.texture.reset();
    map.texture = depthTexture(size_, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo.create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return ok;
}

bool ShadowPass::ensureMap(int size) {
    if (maps_[front_].texture && size == size_) return true;
    size_ = size;
    fingerprint_ = 0;
    spread_.on = false;
    maps_[1 - front_] = {};  // the other one is made at its first use
    return makeMap(maps_[front_]);
}

bool ShadowPass::update(const RenderWorld& world, const Camera& camera, const glm::vec3& toLight) {
    const RenderSettings& s = world.settings();
    on_ = s.shadows && s.shadowDistance > 0.f && s.shadowMapSize > 0;
    if (!on_) return false;
    if (!ensureMap(std::clamp(s.shadowMapSize, 64, 4096))) {
        on_ = false;
        return false;
    }
    // The square about the camera, in steps of a quarter of its half-width.
    const float half = s.shadowDistance, step = half * 0.25f;
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 centre(std::round(eye.x / step) * step, 0.f, std::round(eye.z / step) * step);
    const glm::vec3 lo(centre.x - half, kFloorOfArea, centre.z - half),
        hi(centre.x + half, kTopOfArea, centre.z + half);

    // The sun's frame: f along the light's travel, r and u across it.
    const glm::vec3 f = -glm::normalize(toLight);
    const glm::vec3 up = std::abs(f.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 r = glm::normalize(glm::cross(up, f)), u = glm::cross(f, r);
    glm::vec3 mn(1e30f), mx(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec3 l(glm::dot(c, r), glm::dot(c, u), glm::dot(c, f));
        mn = glm::min(mn, l);
        mx = glm::max(mx, l);
    }
    mn.z -= 20.f;  // casters above the area (a tall tree) still cast into it
    glm::mat4 view(1.f);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = r[i];
        view[i][1] = u[i];
        view[i][2] = f[i];
    }
    const glm::vec3 ext = glm::max(mx - mn, glm::vec3(1e-3f));
    glm::mat4 ortho(1.f);
    ortho[0][0] = 2.f / ext.x;
    ortho[1][1] = 2.f / ext.y;
    ortho[2][2] = 2.f / ext.z;
    ortho[3] = glm::vec4(-(mx.x + mn.x) / ext.x, -(mx.y + mn.y) / ext.y, -(mx.z + mn.z) / ext.z, 1.f);
    const glm::mat4 clip = ortho * view;
    glm::mat4 bias(0.5f);
    bias[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.f);

    // What casts into the area, and whether any of it changed since the map was drawn.
    casters_.clear();
    std::uint64_t print = mix(static_cast<std::uint64_t>(size_));
    for (int i = 0; i < 16; ++i)
        print = mix(print ^ static_cast<std::uint64_t>(std::lround(glm::value_ptr(clip)[i] * 1e5f)));
    const int mask = camera.cullingMask;
    const auto& renderers = world.meshRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& mr = *renderers[i];
        if (!mr.castShadows || !((mask >> mr.object().layer()) & 1) || !mr.mesh) continue;
        const GpuMesh* gm = cache_.mesh(mr.mesh);
        if (!gm) continue;
        const MeshRenderer::DrawCache& dc = mr.drawCache();
        const glm::vec3 c = glm::vec3(dc.model * glm::vec4(gm->center, 1.f));
        const float rad =
            gm->radius * std::max({glm::length(glm::vec3(dc.model[0])), glm::length(glm::vec3(dc.model[1])),
                                   glm::length(glm::vec3(dc.model[2]))});
        if (c.x + rad < lo.x || c.x - rad > hi.x || c.z + rad < lo.z || c.z - rad > hi.z || c.y - rad > hi.y + 20.f)
            continue;
        const int subs = mr.mesh->submeshCount();
        std::uint64_t own = mix(reinterpret_cast<std::uintptr_t>(&mr) ^ (dc.poseVersion << 20));
        for (int sub = 0; sub < subs; ++sub) {
            const Material* m = mr.materialFor(sub);
            const SubMesh range = mr.mesh->submesh(sub);
            if (!opaque(m) || range.indexCount == 0) continue;
            own = mix(own + static_cast<std::uint64_t>(sub) + 1);
            Caster cs{gm, range.firstIndex, range.indexCount, {}, {}};
            std::memcpy(cs.model, glm::value_ptr(dc.model), sizeof cs.model);
            std::memcpy(cs.normal, glm::value_ptr(dc.normal), sizeof cs.normal);
            casters_.push_back(cs);
        }
        print += own;  // order-free: the list's order changes as renderers come and go
    }
    print = mix(print + casters_.size());
    if (print == fingerprint_) {
        spread_.on = false;  // back to what the map in use shows
        return true;
    }
    const glm::mat4 matrix = bias * clip;
    const float texelMetres = std::max(ext.x, ext.y) / static_cast<float>(size_);
    // One step on with nothing else changed since: the new square's map is drawn over a few
    // frames into the other texture. Anything more (a caster moved while it was being drawn,
    // the sun turned, the camera jumped) is drawn at once.
    const bool oneStep = fingerprint_ != 0 && toLight == frontLight_ && centre != frontCentre_ &&
                         std::abs(centre.x - frontCentre_.x) <= step * 1.01f &&
                         std::abs(centre.z - frontCentre_.z) <= step * 1.01f;
    if (spread_.on && spread_.print != print) spread_.on = false;
    else if (!spread_.on && oneStep) {
        Map& back = maps_[1 - front_];
        if (back.texture || makeMap(back)) spread_ = {true, 0, print};
    }
    if (spread_.on) {
        render(maps_[1 - front_], casters_, clip, spread_.done, kSpreadFrames);
        if (++spread_.done < kSpreadFrames) return true;
        spread_.on = false;
        front_ = 1 - front_;
    } else {
        render(maps_[front_], casters_, clip, 0, 1);
    }
    ++renders_;
    fingerprint_ = print;
    frontCentre_ = centre;
    frontLight_ = toLight;
    matrix_ = matrix;
    texelMetres_ = texelMetres;
    return true;
}

void ShadowPass::render(const Map& map, const std::vector<Caster>& casters, const glm::mat4& clip, int slice,
                        int slices) {
    lastDrawCalls_ = 0;
    lastTriangles_ = 0;
    std::vector<const Caster*>& order = order_;
    order.clear();
    for (const Caster& c : casters) order.push_back(&c);
    std::sort(order.begin(), order.end(), [](const Caster* a, const Caster* b) {
        return a->mesh != b->mesh ? a->mesh < b->mesh : a->first < b->first;
    });
    // This part's share of the triangles: [begin, end) of the order.
    long total = 0;
    for (const Caster* c : order) total += c->count;
    size_t begin = 0, end = order.size();
    if (slices > 1) {
        long seen = 0;
        begin = end = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const long share = seen * slices / std::max(total, 1L);  // the part this caster starts in
            seen += order[i]->count;
            if (share < slice) begin = end = i + 1;
            else if (share == slice) end = i + 1;
        }
    }
    upload_.clear();
    for (size_t i = begin; i < end; ++i) {
        upload_.insert(upload_.end(), order[i]->model, order[i]->model + 16);
        upload_.insert(upload_.end(), order[i]->normal, order[i]->normal + 9);
    }

    GLint previousFbo = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo.id());
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    if (slice == 0) glClear(GL_DEPTH_BUFFER_BIT);
    if (begin < end) {
        glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
        const size_t bytes = upload_.size() * sizeof(float);
        if (bytes > capacity_) {
            capacity_ = bytes + bytes / 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
        program_.use();
        glUniformMatrix4fv(viewProjU_, 1, GL_FALSE, glm::value_ptr(clip));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Both faces: the houses leave out faces nobody sees from inside, and light must not
        // leak through where they are missing.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.f);
        if (kFramedMap) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(1, 1, size_ - 2, size_ - 2);
        }
        const size_t stride = meshInstanceLayout().stride();
        size_t i = begin;
        while (i < end) {
            size_t j = i + 1;
            while (j < end && order[j]->mesh == order[i]->mesh && order[j]->first == order[i]->first) ++j;
            glBindVertexArray(order[i]->mesh->vao.id());
            glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
            meshInstanceLayout().point((i - begin) * stride);
            glDrawElementsInstanced(
                GL_TRIANGLES, static_cast<GLsizei>(order[i]->count), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<size_t>(order[i]->first) * sizeof(std::uint32_t)),
                static_cast<GLsizei>(j - i));
            ++lastDrawCalls_;
            lastTriangles_ += static_cast<long>(order[i]->count / 3) * static_cast<long>(j - i);
            i = j;
        }
        if (kFramedMap) glDisable(GL_SCISSOR_TEST);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glBindVertexArray(0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace rv
