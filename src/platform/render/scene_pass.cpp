/*
 * Turns a RenderWorld and a Camera into OpenGL draws. draw drives it all: collect culls the
 * renderers and files their submeshes as Items in several lists, draw sorts two of these and
 * copies the instance data of all into one buffer, and the drawing methods then reach their own
 * slice through a start offset. Lists and buffer must therefore keep the same order once uploaded.
 * current_ and boundMaterial_ remember which program and material are set up, so code that binds
 * another program has to reset them. init has to succeed before the first draw, since it builds
 * the programs and buffers used here.
 */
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
#include "platform/render/visibility.h"
#include "platform/scene/engine.h"

namespace rv {
namespace {

// Decides the list an item goes to: an alpha of 0.99 blends, while 0.9995 still counts as opaque.
// A null material is not transparent.
bool isTransparent(const Material* m) { return m && (m->transparent() || m->color.a < 0.999f); }

// The highlight and the beacon are given as a root object, so the root's own renderer counts as
// well as those of its children.
bool under(const Object& o, const Object& root) { return &o == &root || o.isChildOf(root); }

}  // namespace

// The variant number is both the set of defines and the index into meshPrograms_: 11 (8 + 2 + 1)
// gets GLOW, PIXEL_LIT and TEXTURED. Stops at the first failure with error filled in; variants
// built before it stay usable.
bool ScenePass::buildMeshPrograms(std::initializer_list<int> variants, std::string& error) {
    for (const int variant : variants) {
        std::string defines;
        if (variant & 1) defines += "#define TEXTURED\n";
        if (variant & 2) defines += "#define PIXEL_LIT\n";
        if (variant & kFogBit) defines += "#define FOG\n";
        if (variant & kGlowBit) defines += "#define GLOW\n";
        const std::string vertex =
            vertexSource({&meshVertexLayout(), &meshInstanceLayout()}, shaders::kMeshVertex, defines);
        // GLSL wants the version line ahead of everything but comments and white space, so the
        // defines go between it and the shader body.
        const std::string fragment = "#version 330 core\n" + defines + shaders::kMeshFragment;
        MeshProgram& mp = meshPrograms_[variant];
        if (!mp.program.build(vertex.c_str(), fragment.c_str(), error)) return false;
        const GlProgram& p = mp.program;
        // Filled by position: the order here must match the fields of MeshProgram's u, or a
        // location silently lands in the wrong one. All are GLint, so the compiler cannot notice.
        mp.u = {
            p.uniform("uViewProj"),   p.uniform("uUvTransform"), p.uniform("uColor"),     p.uniform("uEmission"),
            p.uniform("uLit"),        p.uniform("uOpaque"),      p.uniform("uLightDir"),  p.uniform("uLightColor"),
            p.uniform("uSpecular"),   p.uniform("uAmbient"),     p.uniform("uCameraPos"), p.uniform("uFog"),
            p.uniform("uFogColor"),   p.uniform("uTexture"),     p.uniform("uShadowMap"), p.uniform("uShadowMatrix"),
            p.uniform("uShadowBias"), p.uniform("uShadowSoft"),  p.uniform("uGlow")};
    }
    return true;
}

// Builds everything a frame without fog needs and stops at the first failure. Uniform locations
// are looked up last because they exist only in a linked program.
bool ScenePass::init(std::string& error) {
    // Ids start at 1, which leaves 0 free to mean "prepared by no pass"; draw writes that 0 back
    // when it puts preparation off.
    static std::uint32_t passes = 0;
    passId_ = ++passes;
    // The four fogged variants are left to setupFrameUniforms. Fog and glow together are never
    // built, and bindMaterial never asks for that pair.
    if (!buildMeshPrograms({0, 1, 2, 3, kGlowBit, kGlowBit | 1, kGlowBit | 2, kGlowBit | 3}, error)) return false;
    if (!sky_.build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    const std::string glowVertex = vertexSource({&meshVertexLayout(), &meshInstanceLayout()}, shaders::kGlowVertex);
    if (!glow_.build(glowVertex.c_str(), shaders::kGlowFragment, error)) return false;
    if (!effects_.init(error) || !shadows_.init(error)) return false;
    skyU_ = {sky_.uniform("uInvViewProj"), sky_.uniform("uTop"), sky_.uniform("uHorizon"), sky_.uniform("uGround")};
    glowU_ = {glow_.uniform("uViewProj"),    glow_.uniform("uCameraPos"), glow_.uniform("uGlow"),
              glow_.uniform("uUvTransform"), glow_.uniform("uTexture"),   glow_.uniform("uCoverage")};
    instanceBuffer_.create();
    emptyVao_.create();
    return true;
}

// Sorts each renderer's submeshes into the item lists, in the order layer mask, mesh, preparation,
// room, view volume. Cell visibility has to be brought up to date first, as the loop reads
// cell->visible(). foldGlow_ must already hold this frame's value. The lists are appended to, so
// draw empties them beforehand.
void ScenePass::collect(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj) {
    const ViewVolume volume(viewProj);
    const glm::vec3 eye = camera.transform().position(), forward = camera.transform().forward();
    if (world.settings().cullRooms) CellVisibility::update(world, eye, volume);
    else CellVisibility::showAll(world);
    // What lies in another room (or outside) is seen only through an opening of the eye's
    // room, so behind that room's walls: it all goes after the room, its walls included, or
    // it would be shaded first and then covered.
    const RenderCell* eyeCell = CellVisibility::cellAt(world, eye);
    // Added to the sort distance only when the eye and the renderer both have a cell and the two
    // differ: a chair 3 units away in the next room sorts at 10003, after this room's far wall at
    // 12.
    constexpr float kBeyondTheRoom = 1e4f;
    const Object* glowing = world.highlight();
    const Object* beaconObj = world.beacon();
    const int mask = camera.cullingMask;
    const auto& renderers = world.meshRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& r = *renderers[i];
        if (!((mask >> r.object().layer()) & 1)) continue;
        const GpuMesh* gm = cache_.mesh(r.mesh);
        if (!gm) continue;
        const MeshRenderer::DrawCache& dc = r.drawCache();
        // Runs ahead of the culling below, so materials out of sight are prepared too. A material
        // shared by many renderers is queued once, and queued again if its main texture has
        // changed since.
        for (int s = 0, subs = r.mesh->submeshCount(); s < subs; ++s) {
            const Material* m = r.materialFor(s);
            if (!m || (m->preparedIn == passId_ && m->preparedTexture == m->mainTexture().get())) continue;
            m->preparedIn = passId_;
            m->preparedTexture = m->mainTexture().get();
            const SubMesh range = r.mesh->submesh(s);
            if (range.indexCount == 0) continue;
            Instance inst;
            std::memcpy(inst.model, glm::value_ptr(dc.model), sizeof inst.model);
            std::memcpy(inst.normal, glm::value_ptr(dc.normal), sizeof inst.normal);
            // Three indices, one triangle, are enough to exercise the material's textures and
            // shaders. The distance is unused, as this list is not sorted.
            unprepared_.push_back({0.f, {gm, m, s, dc.mirrored}, {range.firstIndex, 3}, inst});
        }
        // A beacon shows from rooms out of sight too, as its glow alone.
        const bool beacon = beaconObj && under(r.object(), *beaconObj);
        // A renderer without a cell is never hidden by room visibility; only the view volume can
        // drop it.
        const RenderCell* cell = dc.cell.get();
        const bool hidden = cell && !cell->visible();
        if (hidden && !beacon) {
            ++stats_.cellCulled;
            continue;
        }
        const glm::vec3 centre = glm::vec3(dc.model * glm::vec4(gm->center, 1.f));
        // The longest axis is used so that the sphere still encloses the mesh under uneven
        // scaling: with scales 1, 3 and 2, a radius of 0.5 becomes 1.5.
        const float scale = std::max({glm::length(glm::vec3(dc.model[0])), glm::length(glm::vec3(dc.model[1])),
                                      glm::length(glm::vec3(dc.model[2]))});
        const float radius = gm->radius * scale;
        if (!volume.sphereVisible(centre, radius)) {
            ++stats_.culled;
            continue;
        }
        // Near first. A shell around the eye (the room's walls, its floor) is what everything
        // else in the room stands in front of: it goes by its far side.
        float distance = glm::dot(centre - eye, forward);
        // With the eye inside the sphere, a room shell centred 1 ahead with radius 6 sorts at 7,
        // after a table at 3.
        if (glm::length(centre - eye) < radius) distance += radius;
        const float opaqueOrder = eyeCell && dc.cell && dc.cell.get() != eyeCell ? distance + kBeyondTheRoom : distance;
        Instance inst;
        std::memcpy(inst.model, glm::value_ptr(dc.model), sizeof inst.model);
        std::memcpy(inst.normal, glm::value_ptr(dc.normal), sizeof inst.normal);
        const bool glows = glowing && under(r.object(), *glowing);
        const int subs = r.mesh->submeshCount();
        // Only a beacon gets this far while hidden. It joins beaconing_ alone, so nothing of its
        // ordinary surface is drawn.
        if (hidden) {
            for (int s = 0; s < subs; ++s)
                if (const Material* m = r.materialFor(s); m && r.mesh->submesh(s).indexCount > 0)
                    beaconing_.push_back({distance, {gm, m, s, dc.mirrored}, r.mesh->submesh(s), inst});
            continue;
        }
        for (int s = 0; s < subs; ++s) {
            const Material* m = r.materialFor(s);
            if (!m) continue;
            const SubMesh range = r.mesh->submesh(s);
            if (range.indexCount == 0) continue;
            // The look target adds its own glow where it is drawn: no layer of glow over it.
            const Item item{distance, {gm, m, s, dc.mirrored}, range, inst, r.mesh.get(), glows && foldGlow_};
            // Blended items keep the plain distance; the offset for other rooms is meant for the
            // opaque front-to-back order only.
            if (isTransparent(m)) transparent_.push_back(item);
            else opaque_.push_back({opaqueOrder, item.key, range, inst, r.mesh.get(), item.glows});
            // With fog the glow cannot be folded into the item's own draw, so the item is queued a
            // second time for drawGlow.
            if (glows && !foldGlow_) glowing_.push_back(item);
            if (beacon) beaconing_.push_back(item);
        }
    }
}

// Clears only what the frame will not paint over itself. The depth clear obeys glDepthMask, so
// every step that turns depth writes off has to turn them on again before the next frame.
void ScenePass::clearBackground(const Camera& camera) {
    switch (camera.clearFlags) {
        case Camera::Clear::Sky:  // the sky is drawn after the opaque meshes, where they left room
        // The colour stays: for a depth-only camera that keeps what is already in the target,
        // drawn under the new meshes.
        case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::Clear::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                         camera.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Nothing: break;
    }
}

// Covers the screen with one triangle and no vertex data. Depth testing stays on, so pixels taken
// by opaque meshes are rejected, while depth writes are off so that the sky hides nothing drawn
// later.
void ScenePass::drawSky(const Camera& camera, const glm::mat4& viewProj) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.use();
    current_ = nullptr;
    glUniformMatrix4fv(skyU_.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
    glUniform3fv(skyU_.top, 1, glm::value_ptr(camera.skyTopColor));
    glUniform3fv(skyU_.horizon, 1, glm::value_ptr(camera.skyHorizonColor));
    glUniform3fv(skyU_.ground, 1, glm::value_ptr(camera.skyGroundColor));
    // A core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes.
    glBindVertexArray(emptyVao_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
}

// Sets what stays the same for the whole frame, in every mesh program built so far. It may also
// build the fogged programs and redraw the shadow map, so it runs before draw sets the viewport.
void ScenePass::setupFrameUniforms(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj) {
    glm::vec3 lightDir = glm::normalize(glm::vec3(0.35f, 1.f, -0.45f));  // from above, a little from the front
    glm::vec3 lightColor(1.f, 0.97f, 0.92f);
    float specular = 0.25f;
    if (const Light* l = world.mainLight()) {
        // lightDir points towards the light, against the direction it shines, like the default
        // above.
        lightDir = -l->transform().forward();
        lightColor = l->color * l->intensity;
        specular = l->specular;
    }
    const RenderSettings& s = world.settings();
    allPixelLit_ = s.pixelLighting;
    fogVariant_ = 0;
    if (s.fog && !meshPrograms_[kFogBit].program.id()) {
        std::string error;
        if (!buildMeshPrograms({kFogBit, kFogBit | 1, kFogBit | 2, kFogBit | 3}, error))
            world.engine().log().error("cannot build the fogged mesh shaders: " + error);
    }
    // Variant 7 is the last of the four to be built, so its presence proves the others. If
    // building failed, the frame is drawn with the unfogged programs.
    if (s.fog && meshPrograms_[kFogBit | 3].program.id()) fogVariant_ = kFogBit;
    stats_.shadowsOn = shadows_.update(world, camera, lightDir);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    // Unit 0 must be active again, since the code below binds material textures there; unit 1
    // keeps the shadow map.
    glActiveTexture(GL_TEXTURE0);
    const float shade = stats_.shadowsOn ? std::clamp(s.shadowShade, 0.f, 1.f) : 1.f;
    const glm::vec3 eye = camera.transform().position();
    // Uniform values belong to a program object, not to the context, so each built variant needs
    // its own copy. Unbuilt ones have id 0 and are passed over.
    for (const MeshProgram& mp : meshPrograms_) {
        if (!mp.program.id()) continue;
        mp.program.use();
        glUniformMatrix4fv(mp.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(mp.u.lightDir, 1, glm::value_ptr(lightDir));
        glUniform3fv(mp.u.lightColor, 1, glm::value_ptr(lightColor));
        glUniform1f(mp.u.specular, specular);
        glUniform3fv(mp.u.ambient, 1, glm::value_ptr(s.ambientColor));
        glUniform3fv(mp.u.cameraPos, 1, glm::value_ptr(eye));
        // The last value is the inverse length of the fog range: from 10 to 60 gives 0.02. The
        // floor of 0.001 avoids dividing by zero when start and end coincide.
        glUniform4f(mp.u.fog, s.fogStart, s.fogEnd, 1.f, 1.f / std::max(s.fogEnd - s.fogStart, 0.001f));
        glUniform3fv(mp.u.fogColor, 1, glm::value_ptr(glm::vec3(s.fogColor)));
        glUniform1i(mp.u.texture, 0);
        glUniform1i(mp.u.shadowMap, 1);
        glUniformMatrix4fv(mp.u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadows_.matrix()));
        glUniform1f(mp.u.shadowBias, shadows_.texelMetres() * 1.5f);
        glUniform2f(mp.u.shadowSoft, shade, shadows_.texel());
        if (mp.u.glow >= 0) glUniform4fv(mp.u.glow, 1, glm::value_ptr(s.highlightColor));
    }
    current_ = nullptr;
    boundMaterial_ = nullptr;
}

// Picks the variant and sets the material's uniforms. A textured, glowing material without
// per-pixel lighting uses variant 9 (1 + 8) in clear air and 5 (1 + 4) in fog, where the glow bit
// is dropped. m must not be null.
void ScenePass::bindMaterial(const Material* m, bool transparentPass, bool glowing) {
    const MeshProgram& mp = meshPrograms_[(m->mainTexture() ? 1 : 0) | (m->pixelLit || allPixelLit_ ? 2 : 0) |
                                          fogVariant_ | (glowing && !fogVariant_ ? kGlowBit : 0)];
    // transparentPass is not part of this test, so boundMaterial_ has to be reset between the
    // opaque and the transparent pass, or uOpaque would keep its old value.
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

// Draws count instances of one submesh, the first at index offset in the instance buffer. The
// order matters: attribute pointers are stored in the bound vertex array and capture the buffer
// bound at that moment.
void ScenePass::drawRun(const Key& key, SubMesh range, size_t offset, size_t count) {
    glBindVertexArray(key.mesh->vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    // The instance offset becomes bytes: an Instance is 25 floats, 100 bytes, so offset 40 starts
    // at byte 4000.
    meshInstanceLayout().point(offset * sizeof(Instance));
    // A mirrored model matrix reverses the winding on screen, so the front face is swapped with
    // it; otherwise culling would remove the visible side.
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<size_t>(range.firstIndex) * sizeof(std::uint32_t)),
        static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(count);
    // 36 indices drawn for 5 instances count as 60 triangles, before any clipping or culling.
    stats_.triangles += static_cast<long>(range.indexCount / 3) * static_cast<long>(count);
}

// Only neighbours are merged: keys A A B A make three draws, so the sorted order is kept. Item i
// must sit at start + i in the buffer. The first item's range serves the whole run, since equal
// keys mean the same mesh and submesh.
void ScenePass::drawItems(const std::vector<Item>& items, size_t start, bool transparentPass) {
    size_t i = 0;
    while (i < items.size()) {
        size_t j = i + 1;
        while (j < items.size() && items[j].key == items[i].key && items[j].glows == items[i].glows) ++j;
        const Material* m = items[i].key.material;
        const bool glows = items[i].glows;
        bindMaterial(m, transparentPass, glows);
        // Blended, its colour comes premultiplied with the glow added (the glow pass added it after).
        if (glows && transparentPass) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
        if (measure) beginSamples();
        drawRun(items[i].key, items[i].range, start + i, j - i);
        // Back to ordinary blending at once, as the next run may not glow.
        if (glows && transparentPass) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (glows) stats_.glowDraws += static_cast<int>(j - i);
        if (measure) {
            const long n = endSamples();
            (transparentPass ? stats_.blendedFragments
                             : (m->mainTexture() ? stats_.texturedFragments : stats_.plainFragments)) += n;
            for (size_t k = i; k < j; ++k) {
                const long front = frontTriangles(items[k], viewProj_);
                stats_.frontTriangles += front;
                if (m->mainTexture()) stats_.texturedFrontTriangles += front;
            }
        }
        i = j;
    }
}

// Adds light over what is already drawn, first for the highlight, then for the beacon. start is
// the buffer index of the first glowing_ item, and the beaconing_ items follow directly. Depth
// writes are off, and depth function, culling and blend function are put back at the end.
void ScenePass::drawGlow(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj, size_t start) {
    if (glowing_.empty() && beaconing_.empty()) return;
    glow_.use();
    current_ = nullptr;
    boundMaterial_ = nullptr;
    glUniformMatrix4fv(glowU_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(glowU_.cameraPos, 1, glm::value_ptr(camera.transform().position()));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    glUniform1i(glowU_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    auto run = [&](const std::vector<Item>& items, size_t from, const glm::vec4& colour) {
        glUniform4fv(glowU_.glow, 1, glm::value_ptr(colour));
        for (size_t i = 0; i < items.size(); ++i) {
            const Material* m = items[i].key.material;
            // Blended materials with a texture have it bound and coverage set to 1; the others
            // glow with coverage 0 and need no texture.
            const bool cover = isTransparent(m) && m->mainTexture();
            glUniform1f(glowU_.coverage, cover ? 1.f : 0.f);
            glUniform4f(glowU_.uvTransform, m->textureScale.x, m->textureScale.y, m->textureOffset.x,
                        m->textureOffset.y);
            if (cover) glBindTexture(GL_TEXTURE_2D, cache_.texture(m->mainTexture()));
            // One draw per item, without merging, because the uniforms above are set for each
            // item's material.
            drawRun(items[i].key, items[i].range, from + i, 1);
            ++stats_.glowDraws;
        }
    };
    run(glowing_, start, world.settings().highlightColor);
    if (!beaconing_.empty()) {
        // Through everything in front of it, from either side of a face.
        glDepthFunc(GL_ALWAYS);
        glDisable(GL_CULL_FACE);
        run(beaconing_, start + glowing_.size(), world.settings().beaconColor);
        glEnable(GL_CULL_FACE);
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws one camera's frame into the current target. The order is fixed: collect, sort, upload,
// frame uniforms, preparation, clear, then the visible passes.
void ScenePass::draw(const RenderWorld& world, const Camera& camera, glm::ivec2 viewport) {
    stats_ = {};
    const glm::mat4 viewProj = camera.viewProjection(viewport);
    viewProj_ = viewProj;

    opaque_.clear();
    transparent_.clear();
    glowing_.clear();
    beaconing_.clear();
    unprepared_.clear();
    // Set before collect, which uses it to choose between the item's own draw and the separate
    // glow layer.
    foldGlow_ = !world.settings().fog;
    collect(world, camera, viewProj);
    // Strictly near first: the depth test then spares the shading of what lies hidden behind,
    // and the fragment work is what costs on the software rasteriser. Equal keys next to each
    // other still share a draw.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Farthest first, so that nearer surfaces blend over those behind. The submeshes of one
    // renderer share a distance, and the stable sort keeps them in submesh order.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });

    // The lists are laid end to end: with 5 opaque, 2 transparent, 1 glowing and 3 beaconing
    // items, the slices start at 0, 5, 7 and 8, and the unprepared ones at 11.
    upload_.clear();
    for (const auto& t : opaque_) upload_.push_back(t.instance);
    const size_t transparentStart = upload_.size();
    for (const auto& t : transparent_) upload_.push_back(t.instance);
    const size_t glowStart = upload_.size();
    for (const auto& t : glowing_) upload_.push_back(t.instance);
    for (const auto& t : beaconing_) upload_.push_back(t.instance);
    const size_t prepareStart = upload_.size();
    for (const auto& t : unprepared_) upload_.push_back(t.instance);
    if (!upload_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
        const size_t bytes = upload_.size() * sizeof(Instance);
        if (bytes > instanceCapacity_) {
            // Grows with half as much again to spare: 1000 instances take 100000 bytes and reserve
            // 150000, so small increases later need no new storage.
            instanceCapacity_ = bytes + bytes / 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
    }

    // The shadow map (drawn in here when due) comes before this camera's target is touched.
    setupFrameUniforms(world, camera, viewProj);
    glViewport(0, 0, viewport.x, viewport.y);
    // Only under a camera that paints every pixel afresh (the sky or a colour): the pixel used
    // is drawn over.
    const ScenePassStats kept = stats_;
    if (camera.clearFlags == Camera::Clear::Sky || camera.clearFlags == Camera::Clear::SolidColor) {
        prepare(world, camera, viewProj, prepareStart);
        effects_.prepare();
    } else
        for (const Item& it : unprepared_) it.key.material->preparedIn = 0;  // a later camera does it
    // Preparation draws must not show up in the frame's figures. The copy was taken after
    // setupFrameUniforms, so shadowsOn survives.
    stats_ = kept;
    clearBackground(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    drawItems(opaque_, 0, false);
    if (camera.clearFlags == Camera::Clear::Sky) {
        if (measure) beginSamples();
        drawSky(camera, viewProj);
        // The sky is a single triangle, hence the one added.
        if (measure) stats_.otherFragments += endSamples(), ++stats_.frontTriangles;
    }

    if (!transparent_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but write none, so they
        // cannot cut holes in one another.
        glDepthMask(GL_FALSE);
        boundMaterial_ = nullptr;
        current_ = nullptr;
        drawItems(transparent_, transparentStart, true);
        glDepthMask(GL_TRUE);
    }
    if (measure) {
        // Queries of one target cannot be nested. drawGlow starts none, so one can surround it,
        // whereas drawItems runs its own around each draw.
        beginSamples();
        drawGlow(world, camera, viewProj, glowStart);
        stats_.glowFragments += endSamples();
        for (const Item& it : glowing_) stats_.frontTriangles += frontTriangles(it, viewProj);
    } else {
        drawGlow(world, camera, viewProj, glowStart);
    }
    // The last mesh drawn may have been a mirrored one, which leaves the winding reversed for the
    // effects.
    glFrontFace(GL_CW);
    if (measure) beginSamples();
    stats_.drawCalls += effects_.draw(world, camera, viewProj);
    if (measure) stats_.otherFragments += endSamples();
    glDisable(GL_BLEND);
    // The index buffer binding is part of the vertex array, so unbinding it keeps later buffer
    // code from altering a mesh's array.
    glBindVertexArray(0);
}

}  // namespace rv
