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

// Shifts fold the high bits down and odd multipliers carry the low bits up. Each step can be
// undone, so two different inputs never give the same output; 0 stays 0.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

// A null material counts as not opaque, so its submesh casts nothing, and neither does one faded
// below 0.999 alpha.
bool opaque(const Material* m) { return m && !m->transparent() && m->color.a >= 0.999f; }

#ifdef __EMSCRIPTEN__
// OpenGL ES 3.0 has no border colour: the map's edge is clamped to instead, and the casters are
// drawn inside a one-texel frame left at the far depth, so beyond the map nothing is shadowed
// all the same. Its 24-bit depth is uploaded as unsigned integers.
constexpr bool kFramedMap = true;
using DepthTexel = std::uint32_t;
// Integer depth is normalised on upload, so all bits set means 1.0, the same far depth as the
// float below.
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
    squarePrint_ = print;
    seen_.clear();
    // A bounding sphere's texels in the map (the sun's view keeps lengths: a radius is the same
    // across it).
    auto texelsOf = [&](const glm::vec3& c, float rad) {
        const glm::vec4 p = clip * glm::vec4(c, 1.f);
        const float rx = rad * ortho[0][0], ry = rad * ortho[1][1];
        auto at = [&](float ndc) { return (ndc * 0.5f + 0.5f) * static_cast<float>(size_); };
        return Texels{static_cast<int>(std::floor(at(p.x - rx))) - 1, static_cast<int>(std::floor(at(p.y - ry))) - 1,
                      static_cast<int>(std::ceil(at(p.x + rx))) + 1, static_cast<int>(std::ceil(at(p.y + ry))) + 1};
    };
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
        const Texels texels = texelsOf(c, rad);
        const int subs = mr.mesh->submeshCount();
        std::uint64_t own = mix(reinterpret_cast<std::uintptr_t>(&mr) ^ (dc.poseVersion << 20));
        for (int sub = 0; sub < subs; ++sub) {
            const Material* m = mr.materialFor(sub);
            const SubMesh range = mr.mesh->submesh(sub);
            if (!opaque(m) || range.indexCount == 0) continue;
            own = mix(own + static_cast<std::uint64_t>(sub) + 1);
            Caster cs{gm, range.firstIndex, range.indexCount, {}, {}, texels};
            std::memcpy(cs.model, glm::value_ptr(dc.model), sizeof cs.model);
            std::memcpy(cs.normal, glm::value_ptr(dc.normal), sizeof cs.normal);
            casters_.push_back(cs);
        }
        seen_.push_back({&mr, own, texels});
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
    Texels part{};
    if (spread_.on) {
        render(maps_[1 - front_], casters_, clip, spread_.done, kSpreadFrames);
        if (++spread_.done < kSpreadFrames) return true;
        spread_.on = false;
        front_ = 1 - front_;
        ++spreads_;
    } else if (!oneStep && changedTexels(part)) {
        render(maps_[front_], casters_, clip, 0, 1, &part);
        ++partial_;
    } else {
        render(maps_[front_], casters_, clip, 0, 1);
    }
    remember();
    ++renders_;
    fingerprint_ = print;
    frontCentre_ = centre;
    frontLight_ = toLight;
    matrix_ = matrix;
    texelMetres_ = texelMetres;
    return true;
}

void ShadowPass::render(const Map& map, const std::vector<Caster>& casters, const glm::mat4& clip, int slice,
                        int slices, const Texels* part) {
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
    // Of those, what reaches the texels drawn again.
    auto reaches = [&](const Caster& c) {
        return !part || (c.texels[0] < (*part)[2] && (*part)[0] < c.texels[2] && c.texels[1] < (*part)[3] &&
                         (*part)[1] < c.texels[3]);
    };
    size_t n = 0;
    for (size_t i = begin; i < end; ++i)
        if (reaches(*order[i])) order[n++] = order[i];
    order.resize(n);
    upload_.clear();
    for (const Caster* c : order) {
        upload_.insert(upload_.end(), c->model, c->model + 16);
        upload_.insert(upload_.end(), c->normal, c->normal + 9);
    }

    GLint previousFbo = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo.id());
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    // The one-texel frame of a framed map stays at the far depth the whole clear gave it.
    const int edge = kFramedMap ? 1 : 0;
    if (part) {
        const int x0 = std::max((*part)[0], edge), y0 = std::max((*part)[1], edge);
        const int x1 = std::min((*part)[2], size_ - edge), y1 = std::min((*part)[3], size_ - edge);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        if (slice == 0) glClear(GL_DEPTH_BUFFER_BIT);
        if (kFramedMap) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(1, 1, size_ - 2, size_ - 2);
        }
    }
    if (!order.empty()) {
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
        const size_t stride = meshInstanceLayout().stride();
        size_t i = 0;
        while (i < order.size()) {
            size_t j = i + 1;
            while (j < order.size() && order[j]->mesh == order[i]->mesh && order[j]->first == order[i]->first) ++j;
            glBindVertexArray(order[i]->mesh->vao.id());
            glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
            meshInstanceLayout().point(i * stride);
            glDrawElementsInstanced(
                GL_TRIANGLES, static_cast<GLsizei>(order[i]->count), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<size_t>(order[i]->first) * sizeof(std::uint32_t)),
                static_cast<GLsizei>(j - i));
            ++lastDrawCalls_;
            lastTriangles_ += static_cast<long>(order[i]->count / 3) * static_cast<long>(j - i);
            i = j;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glBindVertexArray(0);
    }
    if (part || kFramedMap) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool ShadowPass::changedTexels(Texels& out) {
    if (fingerprint_ == 0 || squarePrint_ != shownSquare_) return false;
    ++mark_;
    Texels d{size_, size_, 0, 0};
    auto add = [&](const Texels& t) {
        d = {std::min(d[0], t[0]), std::min(d[1], t[1]), std::max(d[2], t[2]), std::max(d[3], t[3])};
    };
    for (const Seen& s : seen_) {
        auto it = shown_.find(s.renderer);
        if (it == shown_.end()) {
            add(s.texels);  // came into the square (or began to cast)
            continue;
        }
        it->second.mark = mark_;
        if (it->second.print != s.print) add(s.texels), add(it->second.texels);
    }
    for (const auto& [renderer, shown] : shown_)
        if (shown.mark != mark_) add(shown.texels);  // gone, or no longer casting
    d = {std::max(d[0], 0), std::max(d[1], 0), std::min(d[2], size_), std::min(d[3], size_)};
    if (d[0] >= d[2] || d[1] >= d[3]) return false;
    // Past half the map, drawing it all costs about the same.
    if (2L * (d[2] - d[0]) * (d[3] - d[1]) > static_cast<long>(size_) * size_) return false;
    out = d;
    return true;
}

void ShadowPass::remember() {
    shown_.clear();
    for (const Seen& s : seen_) shown_[s.renderer] = {s.print, s.texels, 0};
    shownSquare_ = squarePrint_;
}

}  // namespace rv
