#include "platform/render/scene_pass.h"

#include <algorithm>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/shaders.h"
#include "platform/scene/engine.h"

namespace rv {
namespace {

// The six planes of the view volume, each (normal, distance) with the normal pointing in.
struct Frustum {
    glm::vec4 planes[6];
    explicit Frustum(const glm::mat4& m) {
        const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
            r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    bool sphereVisible(const glm::vec3& c, float r) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

bool isTransparent(const Material* m) { return m && (m->transparent() || m->color.a < 0.999f); }

}  // namespace

ScenePass::~ScenePass() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool ScenePass::init(std::string& error) {
    for (int textured = 0; textured < 2; ++textured) {
        const std::string fragment = std::string("#version 330 core\n") + (textured ? "#define TEXTURED\n" : "") + shaders::kMeshFragment;
        MeshProgram& mp = meshPrograms_[textured];
        if (!mp.program.build(shaders::kMeshVertex, fragment.c_str(), error)) return false;
        const GlProgram& p = mp.program;
        mp.u = {p.uniform("uViewProj"), p.uniform("uUvTransform"), p.uniform("uColor"),     p.uniform("uEmission"),
                p.uniform("uLit"),      p.uniform("uOpaque"),      p.uniform("uLightDir"),  p.uniform("uLightColor"),
                p.uniform("uSpecular"), p.uniform("uAmbient"),     p.uniform("uCameraPos"), p.uniform("uFog"),
                p.uniform("uFogColor"), p.uniform("uTexture")};
    }
    if (!sky_.build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    if (!effects_.init(error)) return false;
    skyU_ = {sky_.uniform("uInvViewProj"), sky_.uniform("uTop"), sky_.uniform("uHorizon"), sky_.uniform("uGround")};
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void ScenePass::collect(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj) {
    const Frustum frustum(viewProj);
    const glm::vec3 eye = camera.transform().position(), forward = camera.transform().forward();
    const int mask = camera.cullingMask;
    const auto& renderers = world.meshRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& r = *renderers[i];
        if (!((mask >> r.object().layer()) & 1)) continue;
        const GpuMesh* gm = cache_.mesh(r.mesh);
        if (!gm) continue;
        const MeshRenderer::DrawCache& dc = r.drawCache();
        const glm::vec3 centre = glm::vec3(dc.model * glm::vec4(gm->center, 1.f));
        const float scale = std::max({glm::length(glm::vec3(dc.model[0])), glm::length(glm::vec3(dc.model[1])),
                                      glm::length(glm::vec3(dc.model[2]))});
        if (!frustum.sphereVisible(centre, gm->radius * scale)) {
            ++stats_.culled;
            continue;
        }
        Instance inst;
        std::memcpy(inst.model, glm::value_ptr(dc.model), sizeof inst.model);
        std::memcpy(inst.normal, glm::value_ptr(dc.normal), sizeof inst.normal);
        const int subs = r.mesh->submeshCount();
        for (int s = 0; s < subs; ++s) {
            const Material* m = r.materialFor(s);
            if (!m) continue;
            const SubMesh range = r.mesh->submesh(s);
            if (range.indexCount == 0) continue;
            const Key key{gm, m, s, dc.mirrored};
            const float distance = glm::dot(centre - eye, forward);
            if (isTransparent(m)) {
                transparent_.push_back({distance, key, range, inst});
                continue;
            }
            auto it = batchIndex_.find(key);
            if (it == batchIndex_.end()) {
                it = batchIndex_.emplace(key, batches_.size()).first;
                batches_.emplace_back();
                batches_.back().key = key;
            }
            Batch& b = batches_[it->second];
            if (b.lastUsed != frame_) {
                b.lastUsed = frame_;
                b.range = range;
                b.instances.clear();
                b.distances.clear();
                b.nearest = distance;
            }
            b.instances.push_back(inst);
            b.distances.push_back(distance);
            b.nearest = std::min(b.nearest, distance);
        }
    }
    // Pointers into batches_ are stable only once collecting is done.
    used_.clear();
    for (auto& b : batches_)
        if (b.lastUsed == frame_) used_.push_back(&b);
}

void ScenePass::clearBackground(const Camera& camera) {
    switch (camera.clearFlags) {
    case Camera::Clear::Sky:  // the sky is drawn after the opaque meshes, where they left room
    case Camera::Clear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, camera.backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::Nothing:
        break;
    }
}

void ScenePass::drawSky(const Camera& camera, const glm::mat4& viewProj) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.use();
    current_ = nullptr;
    glUniformMatrix4fv(skyU_.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
    glUniform3fv(skyU_.top, 1, glm::value_ptr(camera.skyTopColor));
    glUniform3fv(skyU_.horizon, 1, glm::value_ptr(camera.skyHorizonColor));
    glUniform3fv(skyU_.ground, 1, glm::value_ptr(camera.skyGroundColor));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
}

void ScenePass::setupFrameUniforms(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj) {
    glm::vec3 lightDir = glm::normalize(glm::vec3(0.35f, 1.f, -0.45f));  // from above, a little from the front
    glm::vec3 lightColor(1.f, 0.97f, 0.92f);
    float specular = 0.25f;
    if (const Light* l = world.mainLight()) {
        lightDir = -l->transform().forward();
        lightColor = l->color * l->intensity;
        specular = l->specular;
    }
    const RenderSettings& s = world.settings();
    const glm::vec3 eye = camera.transform().position();
    for (const MeshProgram& mp : meshPrograms_) {
        mp.program.use();
        glUniformMatrix4fv(mp.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(mp.u.lightDir, 1, glm::value_ptr(lightDir));
        glUniform3fv(mp.u.lightColor, 1, glm::value_ptr(lightColor));
        glUniform1f(mp.u.specular, specular);
        glUniform3fv(mp.u.ambient, 1, glm::value_ptr(s.ambientColor));
        glUniform3fv(mp.u.cameraPos, 1, glm::value_ptr(eye));
        glUniform4f(mp.u.fog, s.fogStart, s.fogEnd, s.fog ? 1.f : 0.f, 0.f);
        glUniform3fv(mp.u.fogColor, 1, glm::value_ptr(glm::vec3(s.fogColor)));
        glUniform1i(mp.u.texture, 0);
    }
    current_ = nullptr;
    boundMaterial_ = nullptr;
}

void ScenePass::bindMaterial(const Material* m, bool transparentPass) {
    const MeshProgram& mp = meshPrograms_[m->mainTexture() ? 1 : 0];
    if (m == boundMaterial_ && &mp == current_) return;
    if (&mp != current_) {
        mp.program.use();
        current_ = &mp;
    }
    boundMaterial_ = m;
    glUniform4fv(mp.u.color, 1, glm::value_ptr(m->color));
    glUniform3fv(mp.u.emission, 1, glm::value_ptr(m->emission));
    glUniform1f(mp.u.lit, m->lit ? 1.f : 0.f);
    glUniform1f(mp.u.opaque, transparentPass ? 0.f : 1.f);
    glUniform4f(mp.u.uvTransform, m->textureScale.x, m->textureScale.y, m->textureOffset.x, m->textureOffset.y);
    if (m->mainTexture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache_.texture(m->mainTexture()));
    }
}

void ScenePass::drawRun(const Key& key, SubMesh range, size_t offset, size_t count) {
    glBindVertexArray(key.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = sizeof(Instance);
    const size_t base = offset * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + (16 + c * 3) * sizeof(float)));
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<size_t>(range.firstIndex) * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(count);
    stats_.triangles += static_cast<long>(range.indexCount / 3) * static_cast<long>(count);
}

void ScenePass::prune() {
    // Batches unused for a while go, so a changing scene does not grow the table for ever.
    const long horizon = frame_ - 120;
    auto dead = [&](const Batch& b) { return b.lastUsed < horizon; };
    if (std::none_of(batches_.begin(), batches_.end(), dead)) return;
    batches_.erase(std::remove_if(batches_.begin(), batches_.end(), dead), batches_.end());
    batchIndex_.clear();
    for (size_t i = 0; i < batches_.size(); ++i) batchIndex_.emplace(batches_[i].key, i);
}

void ScenePass::draw(const RenderWorld& world, const Camera& camera, glm::ivec2 viewport) {
    ++frame_;
    stats_ = {};
    if ((frame_ & 63) == 0) prune();
    const glm::mat4 viewProj = camera.viewProjection(viewport);
    glViewport(0, 0, viewport.x, viewport.y);
    clearBackground(camera);

    transparent_.clear();
    collect(world, camera, viewProj);
    // Near first, batches and the instances in them, so the depth test spares the shading of
    // what lies hidden behind: the fragment work is what costs on the software rasteriser.
    std::sort(used_.begin(), used_.end(), [](const Batch* a, const Batch* b) { return a->nearest < b->nearest; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });

    upload_.clear();
    for (Batch* b : used_) {
        b->offset = upload_.size();
        order_.resize(b->instances.size());
        for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
        std::sort(order_.begin(), order_.end(), [&](std::uint32_t x, std::uint32_t y) { return b->distances[x] < b->distances[y]; });
        for (std::uint32_t i : order_) upload_.push_back(b->instances[i]);
    }
    const size_t transparentStart = upload_.size();
    for (const auto& t : transparent_) upload_.push_back(t.instance);
    if (!upload_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const size_t bytes = upload_.size() * sizeof(Instance);
        if (bytes > instanceCapacity_) {
            instanceCapacity_ = bytes + bytes / 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    setupFrameUniforms(world, camera, viewProj);
    for (Batch* b : used_) {
        bindMaterial(b->key.material, false);
        drawRun(b->key, b->range, b->offset, b->instances.size());
    }
    if (camera.clearFlags == Camera::Clear::Sky) drawSky(camera, viewProj);

    if (!transparent_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        boundMaterial_ = nullptr;
        current_ = nullptr;
        size_t i = 0;
        while (i < transparent_.size()) {
            size_t j = i + 1;
            while (j < transparent_.size() && transparent_[j].key == transparent_[i].key) ++j;
            bindMaterial(transparent_[i].key.material, true);
            drawRun(transparent_[i].key, transparent_[i].range, transparentStart + i, j - i);
            i = j;
        }
        glDepthMask(GL_TRUE);
    }
    glFrontFace(GL_CW);
    stats_.drawCalls += effects_.draw(world, camera, viewProj);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace rv
